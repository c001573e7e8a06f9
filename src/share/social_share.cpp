/*
 * Turns presses in the links menu into either a shown share panel or an opened web link. One table
 * ties each button's handler name to its work, and the constructor registers every row. The link
 * handlers differ only in which settings field they pass to a common opener.
 */
#include "share/social_share.h"

#include "shell/host.h"

namespace courtmark {

using S = socialShare;

// The first name in a row must match the one the layout gives its button in buildSocialLinks.
const DelayedAction<S> S::kPresses[] = {
    {"shareClick", "waitForShareClick", kPressWait, &S::waitForShareClick},
    {"OnRateClick", "waitForRateClick", kPressWait, &S::waitForRateClick},
    {"MoreGamesClick", "waitForMoreGamesClick", kPressWait, &S::waitForMoreGamesClick},
    {"facebookClick", "waitForfacebookClick", kPressWait, &S::waitForfacebookClick},
    {"TwitterClick", "waitForTwitterClick", kPressWait, &S::waitForTwitterClick},
    {"GooglePlusClick", "waitForGooglePlusClick", kPressWait, &S::waitForGooglePlusClick},
    {"instagramClick", "waitForinstagramClick", kPressWait, &S::waitForinstagramClick},
};

socialShare::socialShare() : Controller("socialShare") {
    for (const DelayedAction<S>& press : kPresses) handles(press.handler, pressOf(*this, press));
}

void socialShare::waitForShareClick() {
    // Already shown: nothing new happens, only a fresh showing starts a share.
    shareImage->show();
}

void socialShare::waitForRateClick() {
    openLink(&Settings::storePageLink);
}
void socialShare::waitForMoreGamesClick() {
    openLink(&Settings::storeSearchLink);
}
void socialShare::waitForfacebookClick() {
    openLink(&Settings::facebookLink);
}
void socialShare::waitForTwitterClick() {
    openLink(&Settings::twitterLink);
}
void socialShare::waitForGooglePlusClick() {
    openLink(&Settings::googlePlusLink);
}
void socialShare::waitForinstagramClick() {
    openLink(&Settings::instagramLink);
}

// Takes a pointer to member, so the address is read from the settings when the work runs:
// waitForRateClick ends up opening settings.storePageLink.
void socialShare::openLink(std::string Settings::*link) {
    Platform& platform = host().platform();
    platform.urls.open(platform.settings.*link);
}

}  // namespace courtmark
