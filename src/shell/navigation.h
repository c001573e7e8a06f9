#pragma once

#include <utility>

namespace courtmark {

// What a screen leaves for the screen it switches to. The screen an intent is for takes it
// once (`take`), so a later visit does not see it again.
struct Navigation {
    // The next game's scoreboard opens with the break between games.
    bool gameBreak = false;
    // The set-up opens at the toss, with the sides of the match just played, each time it shows
    // until the scoreboard opens on a match again.
    bool rematch = false;
    // The scoreboard takes up the set a resume restored, where its log left it, instead of
    // starting it afresh.
    bool takeUpSet = false;
    // The history's problem has been told in this run.
    bool problemTold = false;

    static bool take(bool& intent) { return std::exchange(intent, false); }
};

}  // namespace courtmark
