#include "play/interval_script.h"

#include <cmath>

#include "play/number_text.h"
#include "record/match_record.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "text/app_texts.h"

namespace courtmark {

namespace {

// The interval panel answers its buttons sooner than the rest of the app.
constexpr double kIntervalPressWait = 0.3;

}  // namespace

const DelayedAction<intervalScript> intervalScript::kPresses[] = {
    {"intervalOkBtnClick", "waitForintervalOkBtnClick", kIntervalPressWait,
     &intervalScript::waitForintervalOkBtnClick},
    {"intervalCancelBtnClick", "waitForintervalCancelBtnClick", kIntervalPressWait,
     &intervalScript::waitForintervalCancelBtnClick},
    {"interchangeOkBtnClick", "waitForinterchangeOkBtnClick", kIntervalPressWait,
     &intervalScript::waitForinterchangeOkBtnClick},
};

intervalScript::intervalScript() : Controller("intervalScript"), timeOutTime(kBreakSeconds) {
    for (const DelayedAction<intervalScript>& press : kPresses)
        handles(press.handler, pressOf(*this, press));
}

// The label shows 59 first and 1 last: the break ends in the first frame with less than a
// second left.
void intervalScript::onFrame(float dt) {
    timeOutTime -= dt;
    const int left = static_cast<int>(timeOutTime) % 60;
    showNumber(*timeOutTxt, left);
    if (left <= 0) {
        okBtn->show();
        cancelBtn->hide();
        timeOutTxt->hide();
        // The back key takes the one way out there is.
        element().setBackButton(okBtn);
        return;
    }
    // The label turns once the count drops below its whole second.
    host().frameDueIn(toMicros(timeOutTime - std::floor(timeOutTime)) + 1);
}

void intervalScript::waitForintervalOkBtnClick() {
    breakOver();
}

void intervalScript::waitForintervalCancelBtnClick() {
    breakOver();
}

// The ends change at the interval of the deciding set only, when the leading score first reaches
// the format's interval point.
void intervalScript::breakOver() {
    if (interChangeScreen->shown()) return;
    const MatchSession& match = matchSession(host());
    const rules::Format format = match.format();
    if (!rules::decidingSet(format, host().record().get(key::currentSet))) {
        element().hide();
        return;
    }
    interChangeTxt->setText(Message(texts::kChangeEndsAt, {std::to_string(format.intervalAt)}));
    interChangeScreen->show();
}

void intervalScript::waitForinterchangeOkBtnClick() {
    interChangeScreen->hide();
    element().hide();
}

}  // namespace courtmark
