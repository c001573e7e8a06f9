#include "matchlog/match_restore.h"

#include "text/clock_text.h"

#include <string>

namespace courtmark {

namespace {

int sideValue(rules::Side side) {
    return side == rules::Side::A ? 1 : 2;
}

// The set's slot of point trails: the set's number in a three-set match, 1 in a one-set one.
int trailSlot(int matchLength, int set) {
    return matchLength == 1 ? 1 : set;
}

}  // namespace

void writeSides(MatchRecord& record, const MatchSetup& setup) {
    record.set(key::match, setup.kind);
    record.set(key::set, setup.sets);
    record.set(key::noOfPoints, setup.points);
    record.set(key::team1Name, setup.name[0]);
    record.set(key::team2Name, setup.name[1]);
    record.set(key::teamd1Name, setup.partner[0]);
    record.set(key::teamd2Name, setup.partner[1]);
    record.set(key::positionTeam1, setup.position[0]);
    record.set(key::positionTeam2, setup.position[1]);
}

void prepareRematch(MatchRecord& record, const MatchSetup& setup) {
    record.reset();
    writeSides(record, setup);
}

void restoreRecord(MatchRecord& record, const MatchSetup& setup, const MatchReplay& play) {
    record.reset();
    writeSides(record, setup);
    record.set(key::toss, setup.toss);
    record.set(key::choiceSelected, setup.choice);
    // Only a set-up that chose an end wrote the key.
    if (setup.courtEnd != 0) record.set(key::courtEnd, setup.courtEnd);
    record.set(key::serve, setup.firstServer);
    // A match started from the names card and left before its toss: the scoreboard asks it.
    if (setup.toss == 0 && setup.firstServer == 0) record.set(key::tossOnBoard, 1);
    if (play.sets.empty()) return;

    const std::array<int, 2> won = play.setsWon();
    for (const SetReplay& set : play.sets) {
        if (!set.state.winner) continue;
        const int n = set.number;
        if (const auto k = key::setScore(setup.sets, n))
            record.set(*k, std::to_string(set.state.score[0]) + " : " +
                               std::to_string(set.state.score[1]));
        const ClockText clock = clockText(set.clock);
        if (const auto k = key::setHours(setup.sets, n)) record.set(*k, clock.hours);
        if (const auto k = key::setMinutes(setup.sets, n)) record.set(*k, clock.minutes);
        if (const auto k = key::setSeconds(setup.sets, n)) record.set(*k, clock.seconds);
        const int slot = trailSlot(setup.sets, n);
        if (const auto k = key::pointTrail(slot, key::Trail::A)) record.set(*k, set.state.trail[0]);
        if (const auto k = key::pointTrail(slot, key::Trail::B)) record.set(*k, set.state.trail[1]);
    }
    record.set(key::ownTeamA, won[0]);
    record.set(key::ownTeamB, won[1]);

    const SetReplay& last = play.sets.back();
    record.set(key::noOfPoints, last.points);
    record.set(key::trackServeA, last.state.run[0]);
    record.set(key::trackServeB, last.state.run[1]);
    if (last.state.server) record.set(key::serve, sideValue(*last.state.server));
    if (last.state.winner) {
        // The result panel's OK had not been pressed: the next set begins.
        record.set(key::currentSet, last.number + 1);
        return;
    }
    record.set(key::currentSet, last.number);
    record.set(key::teamAScore, last.state.score[0]);
    record.set(key::teamBScore, last.state.score[1]);
}

}  // namespace courtmark
