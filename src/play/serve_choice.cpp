#include "play/serve_choice.h"

#include "text/app_texts.h"

namespace courtmark {

void ServeChoice::open(const std::string& team1, const std::string& team2) const {
    screen->show();
    names[0]->setText(team1);
    names[1]->setText(team2);
    firstServer->hide();
}

void ServeChoice::pick(std::size_t side, const std::string& server) const {
    for (std::size_t i = 0; i < 2; ++i) pictures[i]->setEnabled(i == side);
    firstServer->setText(Message(texts::kServesFirst, {server}));
    firstServer->show();
}

void ServeChoice::openToss(const std::string& team1, const std::string& team2) const {
    for (Element* side : sides) side->hide();
    tossScreen->show();
    open(team1, team2);
}

void ServeChoice::markEnd(std::size_t winner, int end) {
    for (std::size_t side = 0; side < 2; ++side) {
        endTaken[side]->setEnabled(side == winner);
        for (std::size_t e = 0; e < 2; ++e)
            ends[side][e]->setEnabled(side == winner && end == static_cast<int>(e) + 1);
    }
    tossEnd = end;
}

void ServeChoice::closeToss() const {
    tossScreen->hide();
    screen->hide();
    for (Element* side : sides) side->show();
}

}  // namespace courtmark
