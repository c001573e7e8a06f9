#pragma once

#include <QSoundEffect>

#include "clip_player.h"

namespace courtmark {

// The click, the splash chime and the background music, from the app's own synthesised WAV
// files. Without an audio device every effect stays silent and nothing fails.
class QtSoundPlayer final : public ClipPlayer {
  public:
    QtSoundPlayer();

    void playClick() override;
    void playSplash() override;
    void startMusic() override;
    void stopMusic() override;
    bool ready() const override;

  private:
    QSoundEffect click_;
    QSoundEffect splash_;
    QSoundEffect music_;
};

}  // namespace courtmark
