#pragma once

#include "shell/host.h"

namespace courtmark {

// The app's screens by name: "Splash" (the first), "MainMenu", "GamePlay" and "History".
ScreenRegistry appScreens();

inline constexpr const char* kFirstScreen = "Splash";

}  // namespace courtmark
