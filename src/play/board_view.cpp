#include "play/board_view.h"

#include <string>

namespace courtmark {

void BoardView::showScores(const rules::SetState& state) const {
    for (std::size_t i = 0; i < 2; ++i) sides[i].score->setText(std::to_string(state.score[i]));
}

void BoardView::showServe(const rules::SetState& state) const {
    if (!state.server) return;
    const bool left = state.serverOnLeft();
    for (std::size_t i = 0; i < 2; ++i) {
        const bool serves = *state.server == (i == 0 ? rules::Side::A : rules::Side::B);
        sides[i].serveMarker->setShown(serves);
        sides[i].leftArrow->setShown(serves && left);
        sides[i].rightArrow->setShown(serves && !left);
    }
}

void BoardView::showCourts(const rules::SetState& state) const {
    for (std::size_t i = 0; i < 2; ++i) {
        sides[i].nameLeft->setText(state.courts[i].left);
        sides[i].nameRight->setText(state.courts[i].right);
    }
}

void BoardView::showGamesWon(std::array<int, 2> won) const {
    for (std::size_t i = 0; i < 2; ++i) gamesWon[i]->setText(std::to_string(won[i]));
}

void BoardView::offerTakeBacks(bool team1, bool team2) const {
    sides[0].minus->setInteractable(team1);
    sides[1].minus->setInteractable(team2);
}

}  // namespace courtmark
