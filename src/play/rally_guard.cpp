#include "play/rally_guard.h"

#include <string>

#include "play/game_play_manager.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "text/app_texts.h"

namespace courtmark {

const DelayedAction<rallyGuard> rallyGuard::kPresses[] = {
    {"undoClick", "waitForundoClick", kPressWait, &rallyGuard::waitForundoClick},
};

rallyGuard::rallyGuard() : Controller("rallyGuard") {
    for (const DelayedAction<rallyGuard>& press : kPresses) {
        std::function<void()> handler = pressOf(*this, press);
        handles(press.handler, [this, handler] {
            pressed_ = true;
            handler();
        });
    }
}

void rallyGuard::rallyCounted(rules::Side side) {
    const std::int64_t now = host().platform().clock.nowMillis();
    // A wall clock set back in between tells nothing of the gap: no offer then.
    const bool quick =
        last_ && last_->side == side && now >= last_->at && now - last_->at < kQuickMillis;
    last_ = Rally{side, now};
    const MatchSession& match = matchSession(host());
    const rules::SetState& state = match.state();
    if (!quick || state.winner || state.intervalDue) {
        dismiss();
        return;
    }
    undoTxt->setText(Message(texts::kQuickRallies, {board->sideName(side)}));
    rallies_ = match.rallies().size();
    shownUntil_ = host().time() + kShownFor;
    pressed_ = false;
    element().show();
}

// Two rallies either side of a take-back are no double tap.
void rallyGuard::tookBack() {
    last_.reset();
    dismiss();
}

// Nothing of the offer stays behind: a board taken up again after a kill is the same.
void rallyGuard::dismiss() {
    element().hide();
    undoTxt->setText("");
}

void rallyGuard::onFrame(float) {
    if (pressed_) return;
    const Micros left = shownUntil_ - host().time();
    if (left <= 0) {
        dismiss();
        return;
    }
    host().frameDueIn(left);
}

// The rally the bar came up for, if it is still the last.
void rallyGuard::waitForundoClick() {
    pressed_ = false;
    const MatchSession& match = matchSession(host());
    const auto last = match.state().lastWinner;
    if (last && last_ && *last == last_->side && match.rallies().size() == rallies_)
        board->takeBackRally(*last);
    dismiss();
}

}  // namespace courtmark
