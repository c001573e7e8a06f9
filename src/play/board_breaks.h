#pragma once

#include "scene/element.h"

namespace courtmark {

// The scoreboard's two breaks: the interval within a game (its panel carries
// `intervalScript`) and the break between games (its panel carries `gameBreak`), each able to
// go on with what is left of it after the app was stopped.
struct BoardBreaks {
    Element* interval = nullptr;
    Element* betweenGames = nullptr;
    // The interval panel is shown and the log knows the break began.
    bool intervalLogged = false;
    // The break between games is on: the game has not begun.
    bool beforeGame = false;

    void showInterval(double secondsLeft) const;
    void beginGameBreak(double secondsLeft);
    // Ended by the first rally, its own button or its time: the game's clock starts.
    void endGameBreak();
};

}  // namespace courtmark
