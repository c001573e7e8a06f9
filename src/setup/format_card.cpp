/*
 * Puts the match card's choices on its buttons from values the caller passes in; the single and
 * double toggles themselves hold the kind, which the OK step reads back.
 */
#include "setup/format_card.h"

#include <cstddef>
#include <span>

namespace courtmark {

namespace {

// Button and value pair up by index, and the shared N stops rows of different length from
// compiling. A value not on offer leaves every option free.
template <std::size_t N>
void showChosen(std::span<Element* const, N> options, std::span<const int, N> values, int value,
                const Colour& freeOutline) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool chosen = values[i] == value;
        options[i]->setInteractable(!chosen);
        options[i]->setOutline(chosen ? kOpaqueBlack : freeOutline);
    }
}

}  // namespace

void FormatCard::chooseKind(bool isDouble) const {
    single->setEnabled(!isDouble);
    doubles->setEnabled(isDouble);
}

void FormatCard::showSets(int value) const {
    // The spans are spelled out because N can't be deduced from a std::array.
    showChosen(std::span(sets), std::span(kSets), value, freeOutline);
}

void FormatCard::showPoints(int value) const {
    showChosen(std::span(points), std::span(kPoints), value, freeOutline);
}

void FormatCard::showOkOnceChosen() const {
    // With neither toggle enabled, OK stays as it was.
    if (single->enabled() || doubles->enabled()) ok->show();
}

}  // namespace courtmark
