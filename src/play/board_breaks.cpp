#include "play/board_breaks.h"

#include "play/game_break.h"
#include "play/interval_script.h"

namespace courtmark {

void BoardBreaks::showInterval(double secondsLeft) const {
    interval->show();
    for (Controller* c : interval->controllers())
        if (auto* script = dynamic_cast<intervalScript*>(c))
            script->takeUp(static_cast<float>(secondsLeft));
}

void BoardBreaks::beginGameBreak(double secondsLeft) {
    betweenGames->show();
    for (Controller* c : betweenGames->controllers())
        if (auto* brk = dynamic_cast<gameBreak*>(c)) brk->takeUp(static_cast<float>(secondsLeft));
    beforeGame = true;
}

void BoardBreaks::endGameBreak() {
    if (!beforeGame) return;
    beforeGame = false;
    betweenGames->hide();
}

}  // namespace courtmark
