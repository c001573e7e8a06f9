#pragma once

#include "scene/element.h"

namespace courtmark {

// One side's card in a double match: where its first-named player starts, left or right (a
// radio choice of image toggles), under a title that names the player, and its OK.
struct PositionCard {
    Element* screen = nullptr;
    Element* title = nullptr;
    Element* left = nullptr;
    Element* right = nullptr;
    // Shown once a place is chosen, and never hidden again.
    Element* ok = nullptr;

    // Marks the place the record's value names ("positionTeam1", "positionTeam2"); none for
    // another value.
    void place(int position) const;
    // The place marked, or `otherwise` while none is.
    int placed(int otherwise) const;
    void showOkOnceChosen() const;
};

}  // namespace courtmark
