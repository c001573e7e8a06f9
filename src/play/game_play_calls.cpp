// The scoreboard's spoken calls: what landed is described to the umpire's words and handed
// to the speech service.

#include "platform/user_preferences.h"
#include "play/game_play_manager.h"
#include "play/score_call.h"
#include "record/match_record.h"

namespace courtmark {

void gamePlayManager::announce(const rules::SetState& before, const rules::SetState& now,
                               const rules::Stroke* stroke) {
    Platform& platform = host().platform();
    if (!UserPreferences(platform.preferences).scoreCalls()) return;
    const MatchRecord& record = host().record();

    CallSituation s;
    if (stroke == nullptr) {
        // Only a set that has not begun is called before its first serve.
        if (now.score[0] != 0 || now.score[1] != 0) return;
        s.event = CallSituation::Event::FirstServe;
    } else {
        s.event = stroke->kind == rules::Stroke::Kind::TakeBack ? CallSituation::Event::TakeBack
                                                                : CallSituation::Event::Rally;
    }
    s.format = session().format();
    s.setNumber = record.get(key::set) == 1 ? 1 : record.get(key::currentSet);
    s.setsWon = {record.get(key::ownTeamA), record.get(key::ownTeamB)};
    s.score = now.score;
    s.server = now.server;
    s.previousServer = before.server;
    s.intervalDue = now.intervalDue;
    s.setWinner = now.winner;
    if (now.winner) s.matchWon = rules::decidesMatch(s.format, s.setsWon, *now.winner);
    s.names = {record.get(key::team1Name), record.get(key::team2Name)};
    if (record.get(key::match) == value::kDoubleMatch)
        s.partners = {record.get(key::teamd1Name), record.get(key::teamd2Name)};
    platform.speech.say(scoreCall(s));
}

}  // namespace courtmark
