#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QThread>
#include <QTimer>
#include <memory>
#include <mutex>
#include <vector>

#include "clip_mixer.h"
#include "clip_player.h"

namespace courtmark {

// The mixer as the app and the audio thread share it: the app asks for sounds, the audio
// thread takes samples; each holds the lock only for that.
struct SharedMixer {
    std::mutex lock;
    ClipMixer mixer;
};

// The mixer's stream as the audio stack pulls it: as many samples as it asks for, always.
class MixerStream final : public QIODevice {
  public:
    explicit MixerStream(SharedMixer& shared) : shared_(shared) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    SharedMixer& shared_;
    std::vector<std::int16_t> block_;
};

// The audio output and the stream it pulls, on the audio thread: started with the first
// sound, resting a while after the last has ended, woken by the next. An output whose sound
// server went away is let go, and the next sound makes a new one.
class SoundOutput final : public QObject {
  public:
    SoundOutput(SharedMixer& shared, QAudioDevice device) : shared_(shared), device_(device) {}
    ~SoundOutput() override;
    // Has the stream sound (starting or waking it). On the audio thread.
    void wake();

  private:
    void restIfIdle();
    bool lost() const;
    void drop();

    SharedMixer& shared_;
    const QAudioDevice device_;
    std::unique_ptr<MixerStream> stream_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QTimer> rest_;
};

// The click, the splash chime and the background music, from the app's own synthesised WAV
// files, mixed into one stream to the default audio output. The clips are read where the
// module keeps them, never decoded into copies. The stream is fed on a thread of its own, so a
// busy moment of the app (a screen being built) never leaves a gap in the music. Without an
// audio device everything stays silent and nothing fails.
class QtSoundPlayer final : public ClipPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void playClick() override;
    void playSplash() override;
    void startMusic() override;
    void stopMusic() override;
    // Every clip was read from the module.
    bool ready() const override { return clipsRead_; }

  private:
    // Asks the audio thread to have the stream sound.
    void sound();

    SharedMixer shared_;
    // Copies of any clip the build stored compressed (none, as the build stores them).
    std::vector<QByteArray> inflated_;
    bool clipsRead_ = false;
    QThread thread_;
    // Lives on the audio thread; null without an audio device.
    SoundOutput* output_ = nullptr;
};

}  // namespace courtmark
