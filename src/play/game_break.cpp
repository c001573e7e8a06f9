#include "play/game_break.h"

#include "play/game_play_manager.h"
#include "play/number_text.h"
#include "record/match_record.h"
#include "shell/host.h"

namespace courtmark {

const DelayedAction<gameBreak> gameBreak::kPresses[] = {
    {"swapTeam1Click", "waitForswapTeam1Click", kPressWait, &gameBreak::waitForswapTeam1Click},
    {"swapTeam2Click", "waitForswapTeam2Click", kPressWait, &gameBreak::waitForswapTeam2Click},
    {"startGameClick", "waitForstartGameClick", kPressWait, &gameBreak::waitForstartGameClick},
};

gameBreak::gameBreak() : Controller("gameBreak") {
    for (const DelayedAction<gameBreak>& press : kPresses)
        handles(press.handler, pressOf(*this, press));
}

// Only a double side has two players to swap.
void gameBreak::onActivate() {
    const bool doubles = host().record().get(key::match) == value::kDoubleMatch;
    team1Swap->setShown(doubles);
    team2Swap->setShown(doubles);
}

// The whole seconds left, rounded up: 120 first, 1 last; the break is over at 0.
void gameBreak::onFrame(float dt) {
    // Counted in whole microseconds, so that the seconds turn over when they should.
    elapsed += toMicros(dt);
    const Micros left = (toMicros(kBreakSeconds) - elapsed + 999999) / 1000000;
    secondsLeft_ = left > 0 ? static_cast<int>(left) : 0;
    showNumber(*timeLeftTxt, secondsLeft_);
    if (left <= 0) {
        element().hide();
        return;
    }
    const Micros intoSecond = (toMicros(kBreakSeconds) - elapsed) % 1000000;
    host().frameDueIn(intoSecond > 0 ? intoSecond : 1000000);
}

void gameBreak::waitForswapTeam1Click() {
    board->swapPlayers(gamePlayManager::Side::Team1);
}

void gameBreak::waitForswapTeam2Click() {
    board->swapPlayers(gamePlayManager::Side::Team2);
}

void gameBreak::waitForstartGameClick() {
    element().hide();
}

}  // namespace courtmark
