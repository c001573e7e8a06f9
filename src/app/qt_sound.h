#pragma once

#include <QSoundEffect>
#include <memory>

#include "clip_player.h"

namespace courtmark {

// The click, the splash chime and the background music, from the app's own synthesised WAV
// files. Without an audio device every effect stays silent and nothing fails. A clip is read
// and decoded when it is first played: the music at once (the splash asks for it), the chime
// and the click only when they are heard, so neither is held in memory before then.
class QtSoundPlayer final : public ClipPlayer {
  public:
    QtSoundPlayer();

    void playClick() override;
    void playSplash() override;
    void startMusic() override;
    void stopMusic() override;
    // Every clip played so far is decoded.
    bool ready() const override;

  private:
    std::unique_ptr<QSoundEffect> click_;
    std::unique_ptr<QSoundEffect> splash_;
    std::unique_ptr<QSoundEffect> music_;
};

}  // namespace courtmark
