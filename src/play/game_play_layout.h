#pragma once

namespace courtmark {

class ScreenBuilder;

// The scoreboard screen "GamePlay".
void buildGamePlay(ScreenBuilder& b);

}  // namespace courtmark
