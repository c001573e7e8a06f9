#include "setup/resume_card.h"

#include <array>
#include <string>

#include "history/history_texts.h"
#include "rules/rules.h"
#include "text/app_texts.h"
#include "text/summary_texts.h"

namespace courtmark {

void ResumeCard::tell(const MatchSetup& setup, const MatchReplay& play) const {
    names->setText(sidesText(setup));
    const int points = play.sets.empty() ? setup.points : play.sets.back().points;
    // As the summary has it: "Double Match · 3 Sets of 21 points."
    format->setText(matchFormat(setup.kind, setup.sets, points));
    const std::array<int, 2> won = play.setsWon();
    if (!play.sets.empty()) {
        const SetReplay& last = play.sets.back();
        score->setText(Message(texts::kResumeScore,
                               {std::to_string(last.number), std::to_string(last.state.score[0]),
                                std::to_string(last.state.score[1])}));
    }
    sets->setText(Message(texts::kResumeSetsWon, {std::to_string(won[0]), std::to_string(won[1])}));
}

}  // namespace courtmark
