#include "setup/main_menu_layout.h"

#include "shell/screen_builder.h"

namespace courtmark {

// Until the wizard arrives the set-up screen carries the music keeper and nothing else.
void buildMainMenu(ScreenBuilder& b) { b.musicKeeper(); }

}  // namespace courtmark
