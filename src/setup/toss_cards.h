#pragma once

#include <array>
#include <string>

#include "scene/element.h"

namespace courtmark {

// The toss card: each side's button carries its mark (a radio choice of image toggles) and its
// name, or in a double match its two names; and its OK.
struct TossCard {
    Element* screen = nullptr;
    std::array<Element*, 2> names{};
    std::array<Element*, 2> marks{};
    // Shown once a side is marked, and never hidden again.
    Element* ok = nullptr;

    // The side (1 or 2) marked as the toss's winner.
    void mark(int side) const;
    // The side marked, or 0 while none is.
    int marked() const;
    void showOkOnceChosen() const;
};

// A card of a side's choice after the toss: serve, receive or court (a radio choice of image
// toggles) under a title that names the side, its OK, and the end a side that chose court
// takes, left or right of the umpire, on a panel of the card.
struct ChoiceCard {
    // An option of the second card: its name and its tick box, offered or withdrawn together.
    struct Offer {
        Element* name = nullptr;
        Element* tick = nullptr;
    };

    Element* screen = nullptr;
    Element* title = nullptr;
    Element* serve = nullptr;
    Element* receive = nullptr;
    Element* court = nullptr;
    // Shown once an option is chosen, and never hidden again.
    Element* ok = nullptr;
    Element* endScreen = nullptr;
    // Left and right of the umpire.
    std::array<Element*, 2> ends{};
    // Serve, receive and court on the second card, which offers what the first left; none on
    // the first, which offers all three.
    std::array<Offer, 3> offers{};

    // Marks the option (serve, receive or court) and clears the others.
    void choose(const Element& option) const;
    // The record's value of the choice marked ("choiceSelected"), or 0 while none is.
    int chosen() const;
    // Offers every option but the one the record's value names; nothing changes for a value
    // that names none. A mark from an earlier visit stays, even on an option withdrawn.
    void offerAllBut(int taken) const;
    // The end (left or right of the umpire) is marked.
    void markEnd(int end) const;
    void forgetEnd() const;
    // The OK once a choice is marked, the ends while court is the choice and on offer.
    void showChoice() const;
};

}  // namespace courtmark
