#pragma once

namespace courtmark {

class ScreenBuilder;

// The set-up screen "MainMenu".
void buildMainMenu(ScreenBuilder& b);

}  // namespace courtmark
