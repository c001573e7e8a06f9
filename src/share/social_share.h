#pragma once

#include <string>

#include "platform/settings.h"
#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

// The links menu: shares the app through the app share panel and opens the store page, the
// store search and the four social pages. It keeps no state and touches no match record.
// Its seven buttons are delayed actions.
class socialShare : public Controller {
  public:
    socialShare();

    // Fields the layout fills.
    Element* btnClickSound = nullptr;
    // Carries `shareApp`: showing it is what starts the share.
    Element* shareImage = nullptr;

  private:
    // The work of each delayed action, named after the timed sequence that runs it.
    void waitForShareClick();
    void waitForRateClick();
    void waitForMoreGamesClick();
    void waitForfacebookClick();
    void waitForTwitterClick();
    void waitForGooglePlusClick();
    void waitForinstagramClick();

    // The link is handed on as it stands, network or not; the opener's result is of no use
    // here.
    void openLink(std::string Settings::*link);

    static const DelayedAction<socialShare> kPresses[];
};

}  // namespace courtmark
