#include "play/interval_script.h"

#include "play/number_text.h"
#include "record/match_record.h"
#include "shell/host.h"

namespace courtmark {

namespace {

constexpr double kPressWait = 0.3;

}  // namespace

intervalScript::intervalScript() : Controller("intervalScript") {
    handles("intervalOkBtnClick", &intervalScript::intervalOkBtnClick);
    handles("intervalCancelBtnClick", &intervalScript::intervalCancelBtnClick);
    handles("interchangeOkBtnClick", &intervalScript::interchangeOkBtnClick);
}

// The label shows 59 first and 1 last: the break ends in the first frame with less than a
// second left.
void intervalScript::onFrame(float dt) {
    timeOutTime -= dt;
    const int left = static_cast<int>(timeOutTime) % 60;
    showNumber(*timeOutTxt, left);
    if (left <= 0) {
        okBtn->show();
        timeOutTxt->hide();
    }
}

void intervalScript::intervalOkBtnClick() {
    playSound(*btnClickSound);
    waitForintervalOkBtnClick();
}

void intervalScript::intervalCancelBtnClick() {
    playSound(*btnClickSound);
    waitForintervalCancelBtnClick();
}

void intervalScript::interchangeOkBtnClick() {
    playSound(*btnClickSound);
    waitForinterchangeOkBtnClick();
}

// The ends change at the interval of the deciding set only.
Sequence intervalScript::waitForintervalOkBtnClick() {
    co_await seconds(kPressWait);
    const MatchRecord& record = host().record();
    if (record.get(key::currentSet) == record.get(key::set))
        interChangeScreen->show();
    else
        element().hide();
}

Sequence intervalScript::waitForintervalCancelBtnClick() {
    co_await seconds(kPressWait);
    element().hide();
}

Sequence intervalScript::waitForinterchangeOkBtnClick() {
    co_await seconds(kPressWait);
    interChangeScreen->hide();
    element().hide();
}

}  // namespace courtmark
