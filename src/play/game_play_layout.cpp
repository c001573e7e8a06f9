#include "play/game_play_layout.h"

#include "shell/screen_builder.h"

namespace courtmark {

void buildGamePlay(ScreenBuilder& b) { (void)b; }

}  // namespace courtmark
