#pragma once

#include "scene/controller.h"

namespace courtmark {

// Keeps the background music playing across screen switches. The first keeper a layout
// brings in a run is kept for good; later copies remove themselves (Host::bringMusicKeeper).
class MusicPlayer : public Controller {
  public:
    MusicPlayer() : Controller("MusicPlayer") {}
};

}  // namespace courtmark
