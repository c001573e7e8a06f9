#include "shell/splash_script.h"

#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {

namespace {

// Each panel appears this long after the one before; the screen moves on after the last
// pause, 6.1 s after the splash began.
constexpr double kBroughtAfter = 1.0;
constexpr double kCompanyAfter = 1.0;
constexpr double kLogoAfter = 0.8;
constexpr double kDevelopAfter = 1.8;
constexpr double kLeaveAfter = 1.5;

}  // namespace

Sequence SplashScript::waitForPreload() {
    co_await seconds(kBroughtAfter);
    brought->show();
    co_await seconds(kCompanyAfter);
    myCompany->show();
    splashSound->setEnabled(true);
    playSound(*splashSound);
    co_await seconds(kLogoAfter);
    myLogo->show();
    co_await seconds(kDevelopAfter);
    develop->show();
    co_await seconds(kLeaveAfter);
    host().record().reset();
    host().requestSwitch("MainMenu");
}

void buildSplash(ScreenBuilder& b) {
    Element& root = b.root();
    b.musicKeeper();
    auto& splash = b.controller<SplashScript>(root);
    CM_FIELD(splash, myCompany, b.panel(root, false));
    CM_FIELD(splash, myLogo, b.panel(root, false));
    CM_FIELD(splash, develop, b.panel(root, false));
    CM_FIELD(splash, brought, b.panel(root, false));
    CM_FIELD(splash, splashSound, b.sound(root, "splash"));
    splash.splashSound->setEnabled(false);
}

}  // namespace courtmark
