#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace courtmark::ui {

// A stretch of a recording: its loudest sample, how many samples sound at all, and the longest
// run of samples that are nothing at all (what a server plays when a stream runs dry).
struct Stretch {
    int peak = 0;
    int sounding = 0;
    qint64 longestNothing = 0;
};

// A PulseAudio daemon of a test's own with one null output, and a recording of what that output
// plays (its monitor), for tests that listen to the app's sounds. Starting it points this
// process's sound client at it; it can be stopped and started again on the same address, as a
// server that goes away and comes back.
class SoundServer {
  public:
    static constexpr int kRate = 44100;

    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty when the server runs and the recording has begun; otherwise what went wrong.
    QString start();
    // The server and the recording end.
    void stop();

    // Samples recorded since the last start.
    qint64 recorded() const { return recording_.size() / 2; }
    Stretch stretch(qint64 from, qint64 to) const;

  private:
    QTemporaryDir home_;
    QString socket_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
};

}  // namespace courtmark::ui
