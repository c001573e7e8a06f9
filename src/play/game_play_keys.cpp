// The scoreboard's keys: a keyboard's arrows and page keys, a presenter's clicker, a media
// remote's track keys and, when the user asks for it, a phone's volume keys. A key presses the
// button a finger would, with the same checks: a key for a rally does nothing while a panel
// is up, as a tap beside the panel would.

#include "platform/user_preferences.h"
#include "play/board_keys.h"
#include "play/game_play_manager.h"

namespace courtmark {

bool gamePlayManager::pressKey(Key key) {
    const auto action = keyAction(key, UserPreferences(host().platform().preferences).volumeKeys());
    if (!action) return false;
    if (*action == KeyAction::TakeBack) {
        takeBackByKey();
        return true;
    }
    // The drawing shows at its left the side at the umpire's left.
    const bool team2Left = session().team2OnUmpiresLeft();
    const bool team1 = (*action == KeyAction::RallyLeft) != team2Left;
    host().tap(*field(team1 ? "team1Plus" : "team2Plus"));
    return true;
}

// The rally that a panel came up for is taken back from that panel; otherwise, with no panel
// up, the last rally, as its side's minus takes it back. The minus buttons offer themselves a
// frame after a rally; the key asks the match at once.
void gamePlayManager::takeBackByKey() {
    if (resultDisplay->visible()) {
        host().tap(*field("resultTakeBack"));
        return;
    }
    if (breaks.interval->visible()) {
        host().tap(*field("intervalTakeBack"));
        return;
    }
    const auto last = session().state().lastWinner;
    if (!last || host().scene().topModal() != nullptr || !session().takeBackOffered(*last)) return;
    host().call(*this, *last == rules::Side::A ? "lessTeam1" : "lessTeam2");
}

}  // namespace courtmark
