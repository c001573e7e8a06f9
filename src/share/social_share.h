#pragma once

#include <string>

#include "platform/settings.h"
#include "scene/controller.h"
#include "shell/sequence.h"

namespace courtmark {

// The links menu: shares the app through the app share panel and opens the store page, the
// store search and the four social pages. It keeps no state and touches no match record.
class socialShare : public Controller {
  public:
    socialShare();

    void shareClick();
    void OnRateClick();
    void MoreGamesClick();
    void facebookClick();
    void TwitterClick();
    void GooglePlusClick();
    void instagramClick();

    Element* btnClickSound = nullptr;
    // Carries `shareApp`: showing it is what starts the share.
    Element* shareImage = nullptr;

  private:
    Sequence waitForShareClick();
    Sequence waitForRateClick();
    Sequence waitForMoreGamesClick();
    Sequence waitForfacebookClick();
    Sequence waitForTwitterClick();
    Sequence waitForGooglePlusClick();
    Sequence waitForinstagramClick();

    // The delayed work of every link button: the link is handed on as it stands, network or
    // not; the opener's result is of no use here.
    Sequence openLinkAfterClick(std::string Settings::*link);
};

}  // namespace courtmark
