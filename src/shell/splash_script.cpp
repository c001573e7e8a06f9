#include "shell/splash_script.h"

#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {

Sequence SplashScript::waitForPreload() {
    co_await seconds(1.0);
    brought->show();
    co_await seconds(1.0);
    myCompany->show();
    splashSound->setEnabled(true);
    playSound(*splashSound);
    co_await seconds(0.8);
    myLogo->show();
    co_await seconds(1.8);
    develop->show();
    co_await seconds(1.5);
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
