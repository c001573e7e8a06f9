#pragma once

#include <QLibrary>
#include <memory>

#include "platform/services.h"

namespace courtmark {

class ClipPlayer;

// The app's sounds, loaded once the first frame is on screen. The audio stack (Qt Multimedia,
// the sound server's client and its codecs) sits in a module of its own, so none of it is
// mapped, let alone started, before then. Until it is loaded the requests are counted, and the
// music, which the splash asks for at once, starts as soon as the module is there; a click or
// a chime asked for earlier is not played late.
class DeferredSoundPlayer final : public SoundPlayer {
  public:
    DeferredSoundPlayer();
    DeferredSoundPlayer(const DeferredSoundPlayer&) = delete;
    DeferredSoundPlayer& operator=(const DeferredSoundPlayer&) = delete;
    ~DeferredSoundPlayer() override;

    void playClick() override;
    void playSplash() override;
    void startMusic() override;
    void stopMusic() override;

    // Loads the module (and the music, when it is wanted); false when the module is missing or
    // broken (the app then stays silent). Later calls do nothing.
    bool load();
    bool loaded() const { return player_ != nullptr; }
    // The module is loaded and every clip was read from it.
    bool ready() const;

    // How often each was asked for in this run, loaded or not (UI tests look at these).
    int clicks() const { return clicks_; }
    int splashes() const { return splashes_; }
    int musicStarts() const { return musicStarts_; }
    int musicStops() const { return musicStops_; }

  private:
    // Declared first: the module stays mapped until the player it made is gone.
    QLibrary module_;
    std::unique_ptr<ClipPlayer> player_;
    bool tried_ = false;
    bool musicWanted_ = false;
    int clicks_ = 0;
    int splashes_ = 0;
    int musicStarts_ = 0;
    int musicStops_ = 0;
};

}  // namespace courtmark
