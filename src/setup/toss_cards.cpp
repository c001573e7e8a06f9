#include "setup/toss_cards.h"

#include "setup/setup_rules.h"

namespace courtmark {

using namespace setup;

void TossCard::mark(int side) const {
    marks[0]->setEnabled(side == kTeam1);
    marks[1]->setEnabled(side == kTeam2);
}

int TossCard::marked() const {
    return marks[0]->enabled() ? kTeam1 : marks[1]->enabled() ? kTeam2 : 0;
}

void TossCard::showOkOnceChosen() const {
    if (marks[0]->enabled() || marks[1]->enabled()) ok->show();
}

void ChoiceCard::choose(const Element& option) const {
    for (Element* toggle : {serve, receive, court}) toggle->setEnabled(toggle == &option);
}

int ChoiceCard::chosen() const {
    return serve->enabled()     ? kChoseServe
           : receive->enabled() ? kChoseReceive
           : court->enabled()   ? kChoseCourt
                                : 0;
}

void ChoiceCard::offerAllBut(int taken) const {
    if (taken < kChoseServe || taken > kChoseCourt) return;
    const int choices[] = {kChoseServe, kChoseReceive, kChoseCourt};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i].name->setShown(taken != choices[i]);
        offers[i].tick->setShown(taken != choices[i]);
    }
}

void ChoiceCard::markEnd(int end) const {
    ends[0]->setEnabled(end == kLeftOfUmpire);
    ends[1]->setEnabled(end == kRightOfUmpire);
}

void ChoiceCard::forgetEnd() const {
    for (Element* mark : ends) mark->setEnabled(false);
}

void ChoiceCard::showChoice() const {
    if (chosen() != 0) ok->show();
    const bool courtOffered = offers[2].tick == nullptr || offers[2].tick->shown();
    endScreen->setShown(court->enabled() && courtOffered);
}

}  // namespace courtmark
