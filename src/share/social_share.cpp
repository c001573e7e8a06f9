#include "share/social_share.h"

#include "shell/host.h"

namespace courtmark {

socialShare::socialShare() : Controller("socialShare") {
    handles("shareClick", &socialShare::shareClick);
    handles("OnRateClick", &socialShare::OnRateClick);
    handles("MoreGamesClick", &socialShare::MoreGamesClick);
    handles("facebookClick", &socialShare::facebookClick);
    handles("TwitterClick", &socialShare::TwitterClick);
    handles("GooglePlusClick", &socialShare::GooglePlusClick);
    handles("instagramClick", &socialShare::instagramClick);
}

void socialShare::shareClick() {
    playSound(*btnClickSound);
    waitForShareClick();
}
void socialShare::OnRateClick() {
    playSound(*btnClickSound);
    waitForRateClick();
}
void socialShare::MoreGamesClick() {
    playSound(*btnClickSound);
    waitForMoreGamesClick();
}
void socialShare::facebookClick() {
    playSound(*btnClickSound);
    waitForfacebookClick();
}
void socialShare::TwitterClick() {
    playSound(*btnClickSound);
    waitForTwitterClick();
}
void socialShare::GooglePlusClick() {
    playSound(*btnClickSound);
    waitForGooglePlusClick();
}
void socialShare::instagramClick() {
    playSound(*btnClickSound);
    waitForinstagramClick();
}

Sequence socialShare::waitForShareClick() {
    co_await seconds(0.5);
    // Already shown: nothing new happens, only a fresh showing starts a share.
    shareImage->show();
}

Sequence socialShare::waitForRateClick() {
    return openLinkAfterClick(&Settings::storePageLink);
}
Sequence socialShare::waitForMoreGamesClick() {
    return openLinkAfterClick(&Settings::storeSearchLink);
}
Sequence socialShare::waitForfacebookClick() {
    return openLinkAfterClick(&Settings::facebookLink);
}
Sequence socialShare::waitForTwitterClick() {
    return openLinkAfterClick(&Settings::twitterLink);
}
Sequence socialShare::waitForGooglePlusClick() {
    return openLinkAfterClick(&Settings::googlePlusLink);
}
Sequence socialShare::waitForinstagramClick() {
    return openLinkAfterClick(&Settings::instagramLink);
}

Sequence socialShare::openLinkAfterClick(std::string Settings::*link) {
    co_await seconds(0.5);
    Platform& platform = host().platform();
    platform.urls.open(platform.settings.*link);
}

}  // namespace courtmark
