#pragma once

#include <array>

#include "scene/element.h"
#include "setup/setup_rules.h"

namespace courtmark {

// The match card: single or double (a radio choice of image toggles), the sets and the points
// (option buttons: the chosen one takes no press and is outlined black, the others are free),
// and its OK.
struct FormatCard {
    // What the option buttons store under "Set" and "noOfPoints", in the order they stand.
    static constexpr std::array<int, 2> kSets{setup::kOneSet, setup::kThreeSets};
    static constexpr std::array<int, 3> kPoints{setup::kElevenPoints, setup::kTwentyOnePoints,
                                                setup::kFifteenPoints};

    Element* screen = nullptr;
    Element* single = nullptr;
    Element* doubles = nullptr;
    std::array<Element*, kSets.size()> sets{};
    std::array<Element*, kPoints.size()> points{};
    // Shown once single or double is chosen, and never hidden again.
    Element* ok = nullptr;
    // The outline of an option that is not chosen.
    Colour freeOutline;
    // The sets or points were chosen on this screen.
    bool formatChosen = false;

    void chooseKind(bool isDouble) const;
    // The options look chosen where they offer this value, free otherwise.
    void showSets(int value) const;
    void showPoints(int value) const;
    void showOkOnceChosen() const;
};

}  // namespace courtmark
