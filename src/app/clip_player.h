#pragma once

#include "platform/services.h"

namespace courtmark {

// The clips as the audio stack plays them. The one implementation (QtSoundPlayer) is the only
// part of the app that needs Qt Multimedia, and it is built as a module of its own that the app
// loads once it is on screen (DeferredSoundPlayer): the app reaches it through this interface
// and the module's factory, never by a symbol it links.
class ClipPlayer : public SoundPlayer {
  public:
    // Every clip was read from the module (a clip that could not be read stays silent).
    virtual bool ready() const = 0;
};

}  // namespace courtmark

// The module's one entry point: a new player, owned by the caller. The app finds it in the
// loaded module by name, or links it where the player is linked in.
extern "C" courtmark::ClipPlayer* courtmark_create_clip_player();
using CourtmarkCreateClipPlayer = courtmark::ClipPlayer* (*)();
