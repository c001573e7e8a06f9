#include "setup/position_card.h"

#include "setup/setup_rules.h"

namespace courtmark {

using namespace setup;

void PositionCard::place(int position) const {
    left->setEnabled(position == kLeft);
    right->setEnabled(position == kRight);
}

int PositionCard::placed(int otherwise) const {
    return left->enabled() ? kLeft : right->enabled() ? kRight : otherwise;
}

void PositionCard::showOkOnceChosen() const {
    if (left->enabled() || right->enabled()) ok->show();
}

}  // namespace courtmark
