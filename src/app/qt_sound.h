#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QTimer>
#include <memory>
#include <vector>

#include "clip_mixer.h"
#include "clip_player.h"

namespace courtmark {

// The mixer's stream as the audio stack pulls it: as many samples as it asks for, always.
class MixerStream final : public QIODevice {
  public:
    explicit MixerStream(ClipMixer& mixer) : mixer_(mixer) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    ClipMixer& mixer_;
    std::vector<std::int16_t> block_;
};

// The click, the splash chime and the background music, from the app's own synthesised WAV
// files, mixed into one stream to the default audio output. The clips are read where the
// module keeps them, never decoded into copies. The stream starts with the first sound and
// rests a while after the last has ended. Without an audio device everything stays silent and
// nothing fails.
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
    // Has the stream sound (starting or waking it); false without an audio device.
    void sound();
    void restIfIdle();

    ClipMixer mixer_;
    MixerStream stream_{mixer_};
    std::unique_ptr<QAudioSink> sink_;
    QTimer rest_;
    // Copies of any clip the build stored compressed (none, as the build stores them).
    std::vector<QByteArray> inflated_;
    bool clipsRead_ = false;
};

}  // namespace courtmark
