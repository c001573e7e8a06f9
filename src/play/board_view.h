#pragma once

#include <array>

#include "rules/rules.h"
#include "scene/element.h"

namespace courtmark {

// One side on the scoreboard: its score, its plus and minus, the serve marker, in a double
// match the names on its left and right service courts, and the arrows of those courts.
struct BoardSide {
    Element* score = nullptr;
    Element* plus = nullptr;
    Element* minus = nullptr;
    Element* serveMarker = nullptr;
    Element* nameLeft = nullptr;
    Element* nameRight = nullptr;
    Element* leftArrow = nullptr;
    Element* rightArrow = nullptr;
};

// The board as the match's state shows it: scores, serve, service courts, the games won, the
// set slots and the call of a game point. The scoreboard fills it from the match session.
struct BoardView {
    std::array<BoardSide, 2> sides;
    // The format in words, singles or doubles, the game in play and today's date.
    Element* description = nullptr;
    Element* matchKind = nullptr;
    Element* currentSet = nullptr;
    Element* date = nullptr;
    std::array<Element*, 2> gamesWon{};
    // A slot per game: its caption and its score.
    std::array<Element*, 3> setSlots{};
    // "game point" or "match point" with the side, while one stands.
    Element* pointCall = nullptr;
    // Shown while the sides stand at the ends they changed to (the court drawing turns round).
    Element* endsSwapped = nullptr;
    // The point trails of games 4 and 5: kept like the others, but no game fills them.
    std::array<Element*, 4> laterTrails{};

    void showScores(const rules::SetState& state) const;
    // The serve marker and the service court the server stands in, as the laws place them; a
    // state with nobody to serve leaves them as they are.
    void showServe(const rules::SetState& state) const;
    void showCourts(const rules::SetState& state) const;
    void showGamesWon(std::array<int, 2> won) const;
    // The minus buttons, offered while a side's last rally may be taken back.
    void offerTakeBacks(bool team1, bool team2) const;

    static Element& slotCaption(Element& slot) { return *slot.child(0)->child(0); }
    static Element& slotScore(Element& slot) { return *slot.child(1); }
};

}  // namespace courtmark
