#include "history/history_link.h"

#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {

historyLink::historyLink() : Controller("historyLink") {
    handles("HistoryClick", &historyLink::HistoryClick);
}

void historyLink::HistoryClick() {
    playSound(*btnClickSound);
    waitForHistoryClick();
}

Sequence historyLink::waitForHistoryClick() {
    co_await seconds(0.5);
    host().requestSwitch("History");
}

void attachHistoryLink(ScreenBuilder& b, Element& menu) {
    auto& link = b.controller<historyLink>(menu);
    CM_FIELD(link, btnClickSound, b.sound(menu));
    link.expose("historyButton", b.button(menu, link, "HistoryClick"));
}

}  // namespace courtmark
