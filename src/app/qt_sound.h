#pragma once

#include <QSoundEffect>

#include "platform/services.h"

namespace courtmark {

// The click, the splash chime and the background music, from the app's own synthesised WAV
// files. Without an audio device every effect stays silent and nothing fails.
class QtSoundPlayer final : public SoundPlayer {
  public:
    QtSoundPlayer();

    void playClick() override;
    void playSplash() override;
    void startMusic() override;
    void stopMusic() override;

    // Every clip is decoded and ready to play (loading runs in the background at start).
    bool ready() const;

    // How often each was asked for in this run (UI tests look at these).
    int clicks() const { return clicks_; }
    int splashes() const { return splashes_; }
    int musicStarts() const { return musicStarts_; }
    int musicStops() const { return musicStops_; }

  private:
    QSoundEffect click_;
    QSoundEffect splash_;
    QSoundEffect music_;
    int clicks_ = 0;
    int splashes_ = 0;
    int musicStarts_ = 0;
    int musicStops_ = 0;
};

}  // namespace courtmark
