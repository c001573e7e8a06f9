#pragma once

#include "scene/controller.h"
#include "shell/sequence.h"

namespace courtmark {

class ScreenBuilder;

// The splash screen: reveals its four panels over 6.1 s, resets the match record and moves on
// to the set-up screen.
class SplashScript : public Controller {
  public:
    SplashScript() : Controller("SplashScript") {}

    void onActivate() override { waitForPreload(); }

    // Panels, revealed in the order brought, myCompany, myLogo, develop.
    Element* myCompany = nullptr;
    Element* myLogo = nullptr;
    Element* develop = nullptr;
    Element* brought = nullptr;
    // The sound source on the controller's own object, left disabled by the layout.
    Element* splashSound = nullptr;

  private:
    Sequence waitForPreload();
};

void buildSplash(ScreenBuilder& b);

}  // namespace courtmark
