/*
 * Ties each screen name to the function that builds that screen.
 */
#include "screens/app_screens.h"

#include "history/history_layout.h"
#include "play/game_play_layout.h"
#include "setup/main_menu_layout.h"
#include "shell/splash_script.h"

namespace courtmark {

// The set-up controller passes "GamePlay" and "MainMenu" to requestSwitch as literals, so rename
// them together.
ScreenRegistry appScreens() {
    return {
        {kFirstScreen, buildSplash},
        {"MainMenu", buildMainMenu},
        {"GamePlay", buildGamePlay},
        {"History", buildHistory},
    };
}

}  // namespace courtmark
