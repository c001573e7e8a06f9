#pragma once

#include "shell/host.h"

namespace courtmark {

// The app's screens by name, put together above every screen's layer (the app and the
// script tool start their host with them): "Splash" (the first), "MainMenu", "GamePlay" and
// "History".
ScreenRegistry appScreens();

inline constexpr const char* kFirstScreen = "Splash";

}  // namespace courtmark
