#pragma once

#include "scene/controller.h"
#include "scene/element.h"
#include "shell/sequence.h"

namespace courtmark {

// Asks the screen's ads component for an interstitial.
void showInterstitial(const Element& inter);

// The ad wait: after `delay` seconds, ask `inter` for an interstitial. It belongs to `owner`
// and is dropped with its screen. Controllers call it from their `waitforShow`.
Sequence adWait(Controller& owner, const Element* inter, double delay);

}  // namespace courtmark
