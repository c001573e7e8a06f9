#include "share/share_layout.h"

#include "share/share_app.h"
#include "share/share_app_score.h"
#include "share/social_share.h"
#include "shell/screen_builder.h"
#include "text/app_texts.h"

namespace courtmark {

namespace {

// The share panel's notice of a picture that could not be saved, hidden until then.
void addSaveFailed(ScreenBuilder& b, ScreenshotShare& share, Element& panel) {
    CM_FIELD(share, saveFailed, b.label(panel, texts::kSaveFailed));
    share.saveFailed->hide();
}

}  // namespace

void attachShareAppScore(ScreenBuilder& b, Element& shareDetails, Element& mainMenuBtn,
                         Element& shareBtn) {
    auto& share = b.controller<shareAppScore>(shareDetails);
    CM_FIELD(share, mainMenuBtn, &mainMenuBtn);
    CM_FIELD(share, shareBtn, &shareBtn);
    addSaveFailed(b, share, shareDetails);
}

void buildSocialLinks(ScreenBuilder& b, Element& parent) {
    auto& links = b.controller<socialShare>(parent);
    CM_FIELD(links, btnClickSound, b.sound(parent));
    // The buttons in the menu's order; the views and scripts reach them by these names.
    links.expose("shareButton", b.button(parent, links, "shareClick"));
    links.expose("rateButton", b.button(parent, links, "OnRateClick"));
    links.expose("moreAppsButton", b.button(parent, links, "MoreGamesClick"));
    links.expose("facebookButton", b.button(parent, links, "facebookClick"));
    links.expose("twitterButton", b.button(parent, links, "TwitterClick"));
    links.expose("googlePlusButton", b.button(parent, links, "GooglePlusClick"));
    links.expose("instagramButton", b.button(parent, links, "instagramClick"));
    // Hidden until the share button shows it: its showing is what starts a share.
    CM_FIELD(links, shareImage, b.panel(parent, false));
    addSaveFailed(b, b.controller<shareApp>(*links.shareImage), *links.shareImage);
}

}  // namespace courtmark
