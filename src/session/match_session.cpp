/*
 * Runs a match between two stores: the log, which takes the rallies and the umpire's entries, and
 * the record, whose keyed values hold the set-up, the score and the sets won. A point goes into
 * the log first; settle() then reads the state back and writes score, service runs and server into
 * the record. Values written to the record from elsewhere come in through takeUpOutsideWrites(),
 * which begins the set anew in the log from them. open() starts a set or resumes a match,
 * closeSet() and toNextSet() follow a decided set, and won() or endBy() ends the match.
 */
#include "session/match_session.h"

#include <algorithm>
#include <string>
#include <utility>

#include "text/clock_text.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

int sideValue(rules::Side side) {
    return side == rules::Side::A ? value::kTeam1 : value::kTeam2;
}

std::string number(int value) {
    return std::to_string(value);
}

// A game with a point, or decided: one the result names.
bool played(const rules::SetState& state) {
    return state.winner || state.score != std::array<int, 2>{0, 0};
}

}  // namespace

MatchSession::MatchSession(MatchLog& log, MatchRecord& record) : log_(log), record_(record) {
    // What the record holds by now counts as known; only later writes are looked at as outside
    // ones.
    markSeen();
}

// ---- The set-up.

rules::Format MatchSession::format() const {
    return rules::playableFormat(record_.get(key::noOfPoints), record_.get(key::set));
}

int MatchSession::matchLength() const {
    return record_.get(key::set);
}

bool MatchSession::knownLength() const {
    const int length = matchLength();
    return length == value::kOneSet || length == value::kThreeSets;
}

// A one-set match is at set 1 whatever currentSet holds.
int MatchSession::setNumber() const {
    return matchLength() == value::kOneSet ? 1 : record_.get(key::currentSet);
}

// Slot 0 means that no trail slot belongs to the set: the length is neither of the known ones, or
// currentSet lies outside 1 to 3. With three sets and currentSet 2 the slot is 2.
int MatchSession::trailSlot() const {
    const int length = matchLength();
    if (length == value::kOneSet) return 1;
    if (length != value::kThreeSets) return 0;
    const int current = record_.get(key::currentSet);
    return current >= 1 && current <= 3 ? current : 0;
}

MatchSetup MatchSession::setup(std::int64_t startedAt) const {
    MatchSetup setup;
    setup.kind = record_.get(key::match);
    setup.sets = record_.get(key::set);
    setup.points = record_.get(key::noOfPoints);
    setup.name = {record_.get(key::team1Name), record_.get(key::team2Name)};
    setup.partner = {record_.get(key::teamd1Name), record_.get(key::teamd2Name)};
    setup.toss = record_.get(key::toss);
    setup.choice = record_.get(key::choiceSelected);
    setup.position = {record_.get(key::positionTeam1), record_.get(key::positionTeam2)};
    setup.firstServer = record_.get(key::serve);
    setup.startedAt = startedAt;
    setup.courtEnd = record_.get(key::courtEnd);
    return setup;
}

std::string MatchSession::sideName(rules::Side side) const {
    const bool team1 = side == rules::Side::A;
    return courtmark::sideName(record_.get(key::match),
                               record_.get(team1 ? key::team1Name : key::team2Name),
                               record_.get(team1 ? key::teamd1Name : key::teamd2Name));
}

std::string MatchSession::serverName() const {
    if (!state_.server) return {};
    // In doubles the state may name the very player who serves; while it has no name, the whole
    // side's name stands in.
    if (record_.get(key::match) == value::kDoubleMatch && !state_.serverName().empty())
        return state_.serverName();
    return sideName(*state_.server);
}

Message MatchSession::endSentence() const {
    if (!end_) return {};
    const int kind = record_.get(key::match);
    const std::string winner = sideName(end_->winner);
    if (end_->how == Ending::Won) return resultMessage(kind, winner, true);
    const EndedBy how = end_->how == Ending::Retired    ? EndedBy::Retirement
                        : end_->how == Ending::Walkover ? EndedBy::Walkover
                                                        : EndedBy::Disqualification;
    // The end keeps only the winner, so the loser is worked out as the other side.
    return endedMessage(kind, winner, sideName(rules::otherSide(end_->winner)), how);
}

bool MatchSession::team2OnUmpiresLeft() const {
    const bool startsLeft =
        sideOnUmpiresLeft(record_.get(key::toss), record_.get(key::choiceSelected),
                          record_.get(key::courtEnd)) == value::kTeam2;
    // A change of ends flips the starting side: team 2 starting on the left (true) with the ends
    // changed (true) gives false.
    return startsLeft != endsChanged();
}

std::array<int, 2> MatchSession::setsWon() const {
    return {record_.get(key::ownTeamA), record_.get(key::ownTeamB)};
}

bool MatchSession::decidesMatch() const {
    return state_.winner && knownLength() &&
           rules::decidesMatch(format(), setsWon(), *state_.winner);
}

MatchSession::Games MatchSession::games() const {
    Games games;
    games.won = setsWon();
    // Until closeSet() has added the decided set to the record it is counted here; afterwards
    // setsWon() already holds it. With 1:0 in the record and side A winning the open set, the
    // result is 2:0.
    if (state_.winner && !closed_) ++games.won[rules::index(*state_.winner)];
    if (log_.matchId() != 0) {
        // Scores of earlier sets come from a replay of the log. The set in play is left out of
        // that loop and added from state_ below, so that it is not listed twice.
        const MatchReplay play = replay(setup(0), log_.entries(log_.matchId()));
        for (const SetReplay& set : play.sets)
            if (set.number < log_.set() && played(set.state))
                games.scores.push_back(set.state.score);
    }
    if (played(state_)) games.scores.push_back(state_.score);
    return games;
}

// ---- The set in play.

std::array<rules::Courts, 2> MatchSession::startingCourts() const {
    std::array<rules::Courts, 2> courts;
    if (record_.get(key::match) != value::kDoubleMatch) return courts;
    const TextKey first[] = {key::team1Name, key::team2Name};
    const TextKey partner[] = {key::teamd1Name, key::teamd2Name};
    const IntKey position[] = {key::positionTeam1, key::positionTeam2};
    for (int i = 0; i < 2; ++i) {
        const int where = record_.get(position[i]);
        // The position tells where the first-named player stands, and Courts takes the left player
        // first: left gives {first, partner}, right gives {partner, first}. Any other value leaves
        // that side's courts without names.
        if (where == value::kLeft) courts[i] = {record_.get(first[i]), record_.get(partner[i])};
        if (where == value::kRight) courts[i] = {record_.get(partner[i]), record_.get(first[i])};
    }
    return courts;
}

// Courts and trail are handed in, not read from the record, because callers in mid-set keep those
// of state_, while open() builds them from the set-up.
rules::SetStart MatchSession::positionInRecord(const std::array<rules::Courts, 2>& courts,
                                               const std::array<std::string, 2>& trail) const {
    rules::SetStart start;
    start.score = {record_.get(key::teamAScore), record_.get(key::teamBScore)};
    const int serve = record_.get(key::serve);
    // A serve value that is neither team leaves the start's server untouched.
    if (serve == value::kTeam1 || serve == value::kTeam2)
        start.server = serve == value::kTeam1 ? rules::Side::A : rules::Side::B;
    start.run = {record_.get(key::trackServeA), record_.get(key::trackServeB)};
    start.firstName = {record_.get(key::team1Name), record_.get(key::team2Name)};
    start.partnerName = {record_.get(key::teamd1Name), record_.get(key::teamd2Name)};
    start.courts = courts;
    start.trail = trail;
    return start;
}

// Begins the current set again in the log from the given start and reads the state back. The score
// is not written to the record here, so the start has to agree with the record already, as one
// made by positionInRecord() does.
void MatchSession::rebase(const rules::SetStart& start, Micros clock) {
    log_.beginSet(record_.get(key::currentSet), start, record_.get(key::noOfPoints), setsWon(),
                  clock);
    ++changes_;
    ++umpireChanges_;
    state_ = log_.state(format());
    markSeen();
}

// Returns true when a match was resumed from its log, false when a set was started. The clock
// fields are cleared first, so a new set begins with a stopped clock at 0.
bool MatchSession::open(Micros clock, std::int64_t now, bool takeUp) {
    ++changes_;
    ++umpireChanges_;
    closed_ = false;
    clockBase_ = 0;
    clockRuns_ = false;
    gameBegun_ = false;
    if (takeUp) {
        // A match resumed: what stands, the shuttles and the marks come from its log, and the
        // game's clock goes on from its last entry, counting the time the app was away.
        const MatchReplay play = replay(setup(now), log_.entries(log_.matchId()));
        standing_ = play.standing;
        shuttles_ = play.shuttles;
        end_.reset();
        state_ = log_.state(format());
        if (!play.sets.empty()) {
            const SetReplay& last = play.sets.back();
            clockBase_ = last.clock;
            // A wall clock set back while the app was away counts from now: never back.
            clockFrom_ = std::min(last.lastAt, now);
            gameBegun_ = last.clock > 0 || !last.rallies.empty();
            // Worked out here and not through settleClock(), because runClock() would set
            // clockFrom_ to the present and lose the time the app was away.
            clockRuns_ = gameBegun_ && !standing_ && !state_.winner;
            lastReading_ = clockBase_;
        }
        markSeen();
        return true;
    }
    // Only a log without a match, or with nothing played in it, begins a new match. Otherwise this
    // is a further set of the same one, and its shuttle count and any interruption carry over.
    if (!log_.inMatch() || !log_.playedAny()) {
        log_.beginMatch(setup(now));
        ++changes_;
        ++umpireChanges_;
        end_.reset();
        standing_.reset();
        shuttles_ = 0;
    }
    // Uses recordTrail() and not trail(), which would answer from state_ while that still holds
    // what stood before the rebase.
    rebase(positionInRecord(startingCourts(), recordTrail(trailSlot())), clock);
    // Faults given between the games are this game's first points.
    if (!log_.rallies().empty()) settle();
    return false;
}

// Turns wall time in milliseconds into game time in microseconds: with clockBase_ 5000000,
// clockFrom_ 1000 and now 3500 the reading is 5000000 + 2500 * 1000 = 7500000. Though const, a
// call on a running clock raises lastReading_, the floor for later calls.
Micros MatchSession::gameClock(std::int64_t now) const {
    if (!clockRuns_) return clockBase_;
    // A wall clock set back while the game runs holds the reading where it was.
    lastReading_ =
        std::max(lastReading_, clockBase_ + std::max<std::int64_t>(0, now - clockFrom_) * 1000);
    return lastReading_;
}

void MatchSession::runClock() {
    // A running clock is left alone: setting clockFrom_ again would drop the time since it was
    // started.
    if (clockRuns_) return;
    clockFrom_ = now();
    lastReading_ = clockBase_;
    clockRuns_ = true;
}

void MatchSession::stopClock() {
    if (!clockRuns_) return;
    // The reading has to be taken before clockRuns_ is cleared, since a stopped clock answers with
    // the old clockBase_.
    clockBase_ = gameClock(now());
    clockRuns_ = false;
}

// Brings the clock in line with the state, so callers change the state first. When a deciding
// point is taken back the clock starts again from where it stopped, and the time in between is not
// counted.
void MatchSession::settleClock() {
    if (gameBegun_ && !state_.winner && !end_ && !standing_)
        runClock();
    else
        stopClock();
}

// Called once the log holds the new point or has lost one. It moves changes_ alone; umpireChanges_
// is raised separately where the log gets more than a rally, such as a card or a new start of the
// set.
void MatchSession::settle() {
    ++changes_;
    state_ = log_.state(format());
    record_.set(key::teamAScore, state_.score[0]);
    record_.set(key::teamBScore, state_.score[1]);
    record_.set(key::trackServeA, state_.run[0]);
    record_.set(key::trackServeB, state_.run[1]);
    // A state without a server leaves the record's serve value as it is.
    if (state_.server) record_.set(key::serve, sideValue(*state_.server));
    settleClock();
    // The writes above are the session's own and must not pass for outside ones at the next
    // takeUpOutsideWrites().
    markSeen();
}

bool MatchSession::rally(rules::Side side, Micros clock) {
    // An ended match takes no more points.
    if (end_ || !log_.rally(format(), side, clock)) return false;
    // Set before settle(), which starts the clock only in a game that has begun.
    gameBegun_ = true;
    settle();
    return true;
}

bool MatchSession::takeBack(rules::Side side, Micros clock) {
    // Asked before the log drops the point; afterwards the last point would be a different one.
    const bool card = log_.lastPointByFault();
    if (end_ || !log_.takeBack(side, clock)) return false;
    // The point of a fault goes with its card.
    if (card) ++umpireChanges_;
    settle();
    return true;
}

bool MatchSession::swapPlayers(rules::Side side, Micros clock) {
    // The swap goes in as a new start of the set, so it is refused once the set has a rally.
    if (!log_.rallies().empty()) return false;
    std::array<rules::Courts, 2> courts = state_.courts;
    rules::Courts& c = courts[rules::index(side)];
    std::swap(c.left, c.right);
    rebase(positionInRecord(courts, state_.trail), clock);
    return true;
}

// Writes the choice into the record and then takes it up like an outside write: the set is rebased
// with the new server. If score, runs and server already agreed with the state, the log gets no
// new start.
void MatchSession::chooseFirstServer(rules::Side side, Micros clock) {
    record_.set(key::serve, sideValue(side));
    record_.set(side == rules::Side::A ? key::trackServeA : key::trackServeB, 1);
    record_.set(side == rules::Side::A ? key::trackServeB : key::trackServeA, 0);
    takeUpOutsideWrites(clock);
}

void MatchSession::takeToss(rules::Side winner, int choice, rules::Side server, int courtEnd,
                            Micros clock) {
    record_.set(key::toss, sideValue(winner));
    record_.set(key::choiceSelected, choice);
    // An end of 0 keeps the one in the record, while the log below is still given the 0.
    if (courtEnd != 0) record_.set(key::courtEnd, courtEnd);
    log_.takeToss(sideValue(winner), choice, sideValue(server), courtEnd);
    chooseFirstServer(server, clock);
}

bool MatchSession::changePoints(int points) {
    if (!atStart()) return false;
    record_.set(key::noOfPoints, points);
    // format() reads the points from the record, so the state has to be worked out again after the
    // write.
    state_ = log_.state(format());
    markSeen();
    return true;
}

bool MatchSession::takeUpOutsideWrites(Micros clock) {
    // An unchanged revision means that nobody wrote since the last markSeen(), and the comparison
    // below can be skipped.
    if (record_.revision() == seen_) return false;
    markSeen();
    // The points per set may be among what was written: the rallies count under the new ones.
    state_ = log_.state(format());
    const int serve = record_.get(key::serve);
    const int stateServe = state_.server ? sideValue(*state_.server) : 0;
    // The record agrees when score, runs and server match the state. With no server in the state,
    // a serve value that is neither team counts as a match, since both say that nobody serves yet.
    const bool same = log_.inSet() && record_.get(key::teamAScore) == state_.score[0] &&
                      record_.get(key::teamBScore) == state_.score[1] &&
                      record_.get(key::trackServeA) == state_.run[0] &&
                      record_.get(key::trackServeB) == state_.run[1] &&
                      (serve == stateServe ||
                       (stateServe == 0 && serve != value::kTeam1 && serve != value::kTeam2));
    // Returning here keeps the set's rallies in the log as they are; a rebase would begin the set
    // anew.
    if (same) return false;
    // Courts and trail are not compared above; they carry over from the state into the new start.
    rebase(positionInRecord(state_.courts, state_.trail), clock);
    return true;
}

// ---- The end of a set.

void MatchSession::closeSet(Micros duration) {
    // closed_ lets a set be closed out once only: a second pass would count it twice for its
    // winner.
    if (!knownLength() || closed_) return;
    closed_ = true;
    const int length = matchLength();
    const int n = setNumber();
    // The time keys below are dereferenced without a check of their own, so they must exist for
    // each length and set that has a score key.
    if (const auto scoreKey = key::setScore(length, n)) {
        record_.set(*scoreKey, number(state_.score[0]) + " : " + number(state_.score[1]));
        const ClockText clock = clockText(duration);
        record_.set(*key::setHours(length, n), clock.hours);
        record_.set(*key::setMinutes(length, n), clock.minutes);
        record_.set(*key::setSeconds(length, n), clock.seconds);
    }
    record_.add(rules::closeOutWinner(state_) == rules::Side::A ? key::ownTeamA : key::ownTeamB, 1);
    ++changes_;
    ++umpireChanges_;
    markSeen();
}

void MatchSession::toNextSet() {
    // Has to run before currentSet moves on, because trail() picks the slot in play by it. With
    // three sets and currentSet 2, slot 2 takes the trail from state_, and the other four are
    // written back as the record had them.
    for (int slot = 1; slot <= 5; ++slot) {
        const std::array<std::string, 2> t = trail(slot);
        record_.set(*key::pointTrail(slot, key::Trail::A), t[0]);
        record_.set(*key::pointTrail(slot, key::Trail::B), t[1]);
    }
    record_.set(key::teamAScore, 0);
    record_.set(key::teamBScore, 0);
    record_.add(key::currentSet, 1);
    ++changes_;
    ++umpireChanges_;
    // state_ still holds the finished set while the record's score is already 0:0. Marking the
    // writes as seen keeps takeUpOutsideWrites() from taking the zeros for a correction; open()
    // reads them for the next set.
    markSeen();
}

std::array<std::string, 2> MatchSession::trail(int slot) const {
    // Slot 0 is ruled out first, since trailSlot() also answers 0 when no slot is in play.
    if (slot != 0 && slot == trailSlot()) return state_.trail;
    return recordTrail(slot);
}

std::array<std::string, 2> MatchSession::recordTrail(int slot) const {
    const auto a = key::pointTrail(slot, key::Trail::A);
    const auto b = key::pointTrail(slot, key::Trail::B);
    // A slot without keys gives two empty trails.
    if (!a || !b) return {};
    return {record_.get(*a), record_.get(*b)};
}

}  // namespace courtmark

namespace courtmark {

// ---- The umpire's record.

std::int64_t MatchSession::now() const {
    return log_.now();
}

LogEntry MatchSession::entry(LogEntry::Kind kind, rules::Side side, int player) const {
    LogEntry e;
    e.kind = kind;
    e.side = side;
    e.player = player;
    // The entry carries the wall time; the game's clock goes to the log separately, beside the
    // entry.
    e.at = now();
    return e;
}

// Returns true only when the card gave a point in the set in play. A warning is only noted, a
// disqualification ends a match that has not ended, and what a fault does depends on where the
// match stands.
bool MatchSession::card(Card card, rules::Side side, int player, Micros clock) {
    if (card == Card::Warning) {
        log_.umpire(entry(LogEntry::Kind::Warning, side, player), clock);
        ++changes_;
        ++umpireChanges_;
        return false;
    }
    if (card == Card::Disqualification) {
        if (end_) return false;
        endBy(LogEntry::Kind::Disqualify, Ending::Disqualified, side, player, clock);
        return false;
    }
    const LogEntry fault = entry(LogEntry::Kind::Fault, side, player);
    // After the end a fault is still noted but can no longer score.
    if (end_) {
        log_.umpire(fault, clock);
        ++changes_;
        ++umpireChanges_;
        return false;
    }
    // The set is already decided, so the fault is kept for the next one, where open() settles it.
    if (state_.winner) {
        log_.faultBeforeNextSet(fault, clock);
        ++changes_;
        ++umpireChanges_;
        return false;
    }
    const bool scored = log_.fault(format(), fault, clock);
    ++umpireChanges_;
    if (!scored) {
        // Before the match's first point it only marks.
        ++changes_;
        return false;
    }
    gameBegun_ = true;
    settle();
    return true;
}

// An ended match no longer counts as before play, even if no point was played, so a second
// walkover is refused.
bool MatchSession::beforePlay() const {
    return !log_.playedAny() && !end_;
}

bool MatchSession::retire(rules::Side side, Micros clock) {
    if (end_) return false;
    endBy(LogEntry::Kind::Retire, Ending::Retired, side, 0, clock);
    return true;
}

bool MatchSession::walkover(rules::Side side, Micros clock) {
    if (!beforePlay()) return false;
    endBy(LogEntry::Kind::Walkover, Ending::Walkover, side, 0, clock);
    return true;
}

// Takes the losing side, whereas the end it stores names the winner. The entry goes into the log
// before endMatch(), and endingOf() gets kind and loser back from such an entry in a replay.
void MatchSession::endBy(LogEntry::Kind kind, Ending how, rules::Side loser, int player,
                         Micros clock) {
    log_.umpire(entry(kind, loser, player), clock);
    ++changes_;
    ++umpireChanges_;
    // The set in play keeps the score it stood at; a set decided and closed out has its own.
    if (!closed_ && !atStart() && knownLength()) {
        const int length = matchLength();
        const int n = setNumber();
        if (const auto scoreKey = key::setScore(length, n)) {
            record_.set(*scoreKey, number(state_.score[0]) + " : " + number(state_.score[1]));
            const ClockText time = clockText(clock);
            record_.set(*key::setHours(length, n), time.hours);
            record_.set(*key::setMinutes(length, n), time.minutes);
            record_.set(*key::setSeconds(length, n), time.seconds);
        }
        // Closed without adding to either side's sets: the score is kept, and a later closeSet()
        // does nothing.
        closed_ = true;
    }
    // An interruption ends with the match, so playOn() finds nothing to resume.
    standing_.reset();
    end_ = End{how, rules::otherSide(loser)};
    stopClock();
    log_.endMatch(MatchOutcome::Finished, now());
    ++changes_;
    ++umpireChanges_;
    markSeen();
}

// Unlike endBy(), a win by play puts no umpire's entry in the log, and it leaves storing the score
// to closeSet().
void MatchSession::won(rules::Side winner, std::int64_t when) {
    end_ = End{Ending::Won, winner};
    stopClock();
    log_.endMatch(MatchOutcome::Finished, when);
    ++changes_;
    ++umpireChanges_;
}

// Undoes the steps that followed the deciding point, latest effects first, and then takes back the
// point itself. It has to come before toNextSet(): once currentSet has moved on, setNumber() would
// name the next set's records.
bool MatchSession::takeBackDecision(Micros clock) {
    if (!state_.winner || !state_.lastWinner) return false;
    // Only an end won by play can be undone here; a retirement, walkover or disqualification
    // stands.
    if (end_ && end_->how != Ending::Won) return false;
    const rules::Side winner = *state_.winner;
    if (closed_) {
        // The close-out is undone: the set is no longer counted, its records are blank again.
        const int length = matchLength();
        const int n = setNumber();
        record_.add(winner == rules::Side::A ? key::ownTeamA : key::ownTeamB, -1);
        if (const auto scoreKey = key::setScore(length, n)) {
            record_.set(*scoreKey, "");
            record_.set(*key::setHours(length, n), "");
            record_.set(*key::setMinutes(length, n), "");
            record_.set(*key::setSeconds(length, n), "");
        }
        closed_ = false;
    }
    if (end_) {
        log_.reopenMatch();
        ++changes_;
        ++umpireChanges_;
        // takeBack() refuses while an end is set, so this has to be cleared before the call below.
        end_.reset();
    }
    return takeBack(*state_.lastWinner, clock);
}

void MatchSession::injury(rules::Side side, int player, Micros clock) {
    // One interruption stands at a time; a second is ignored until playOn() clears the first.
    if (standing_ || end_) return;
    standing_ = entry(LogEntry::Kind::Injury, side, player);
    log_.umpire(*standing_, clock);
    ++changes_;
    ++umpireChanges_;
    stopClock();
}

void MatchSession::suspend(Micros clock) {
    if (standing_ || end_) return;
    // A suspension belongs to neither side; A merely fills the entry's side, and playOn() repeats
    // it.
    standing_ = entry(LogEntry::Kind::Suspend, rules::Side::A);
    log_.umpire(*standing_, clock);
    ++changes_;
    ++umpireChanges_;
    stopClock();
}

bool MatchSession::playOn(Micros clock) {
    if (!standing_) return false;
    log_.umpire(entry(LogEntry::Kind::PlayOn, standing_->side), clock);
    ++changes_;
    ++umpireChanges_;
    // Cleared only after its side went into the entry above, and before settleClock(), which keeps
    // the clock stopped while an interruption stands.
    standing_.reset();
    settleClock();
    return true;
}

void MatchSession::newShuttle(Micros clock) {
    log_.umpire(entry(LogEntry::Kind::Shuttle, rules::Side::A), clock);
    ++changes_;
    ++umpireChanges_;
    ++shuttles_;
}

bool MatchSession::correctService(rules::Side side, int player, Micros clock) {
    // A correction concerns the service still to come, so there is none in a decided set or an
    // ended match.
    if (state_.winner || end_) return false;
    std::array<rules::Courts, 2> courts = state_.courts;
    if (record_.get(key::match) == value::kDoubleMatch) {
        const bool team1 = side == rules::Side::A;
        const std::string first = record_.get(team1 ? key::team1Name : key::team2Name);
        const std::string partner = record_.get(team1 ? key::teamd1Name : key::teamd2Name);
        // Player 1 is the partner; any other number means the first-named player.
        const std::string& server = player == 1 ? partner : first;
        const std::string& other = player == 1 ? first : partner;
        // Where the laws put the server at this score.
        rules::SetState serving = state_;
        // Set on a copy, because state_ still names the old server and serverOnLeft() has to
        // answer for the corrected one.
        serving.server = side;
        rules::Courts& c = courts[rules::index(side)];
        // Puts the named server into the serving court and the other player beside it. If player 1
        // serves and the court is the right one, the side becomes {first, partner}.
        c = serving.serverOnLeft() ? rules::Courts{server, other} : rules::Courts{other, server};
    }
    LogEntry correction = entry(LogEntry::Kind::Mark, side, player);
    correction.detail = LogEntry::Correction;
    log_.umpire(correction, clock);
    ++changes_;
    ++umpireChanges_;
    // Written before the rebase, since positionInRecord() reads the server from the record. Score
    // and service runs stay as they were.
    record_.set(key::serve, sideValue(side));
    rebase(positionInRecord(courts, state_.trail), clock);
    return true;
}

void MatchSession::mark(LogEntry::Detail detail, rules::Side side, std::string note, Micros clock) {
    LogEntry e = entry(LogEntry::Kind::Mark, side);
    e.detail = detail;
    e.note = std::move(note);
    log_.umpire(e, clock);
    ++changes_;
    ++umpireChanges_;
}

// The entry names the side that lost and the result names the winner: a Retire entry for side A
// gives Retired with B as winner. An ending that is neither Retire nor Walkover is read as a
// disqualification, and a replay without an ending gives nothing.
std::optional<MatchSession::End> MatchSession::endingOf(const MatchReplay& play) {
    if (const auto& e = play.ending) {
        const rules::Side winner = rules::otherSide(e->side);
        if (e->kind == LogEntry::Kind::Retire) return End{Ending::Retired, winner};
        if (e->kind == LogEntry::Kind::Walkover) return End{Ending::Walkover, winner};
        return End{Ending::Disqualified, winner};
    }
    return std::nullopt;
}

}  // namespace courtmark
