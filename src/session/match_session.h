#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "i18n/texts.h"
#include "matchlog/match_log.h"
#include "record/match_record.h"
#include "rules/rules.h"

namespace courtmark {

// The match in play, as one truth: its set-up, its log and the state the laws derive from the
// log. Every change of the match goes through it (a rally, a take-back, a swap of partners, the
// serve choice, another number of points, the close-out of a set and the step to the next); each
// is logged and gives the new state, and the session writes the match record's keys from that
// state, so the record stays what every screen and script reads.
//
// A record written from elsewhere (a script's prepared position, a test) is noticed by the
// record's revision, not by comparing values every frame: the next time the session is asked to,
// a position that differs from its state is taken up, once, as the base the set goes on from.
class MatchSession {
  public:
    MatchSession(MatchLog& log, MatchRecord& record);
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // Counts the changes of the match (every entry logged, every state derived): whoever shows
    // the match looks again when it moved.
    std::uint64_t changes() const { return changes_; }
    // Counts the changes that can change the umpire's entries (a card given or taken back with
    // its point, an end, a resume): whoever shows the cards reads them again when it moved.
    std::uint64_t umpireChanges() const { return umpireChanges_; }
    const MatchRecord& record() const { return record_; }
    const MatchLog& log() const { return log_; }

    // ---- The set-up, as the record holds it.
    rules::Format format() const;
    int matchLength() const;
    // A one-set match or a best of three: any other length decides nothing.
    bool knownLength() const;
    // The number of the set in play, from 1 (a one-set match plays set 1).
    int setNumber() const;
    // The set slot whose records and point trails the set in play fills: 1 to 3, or 0.
    int trailSlot() const;
    // What the set-up decided, for the log.
    MatchSetup setup(std::int64_t startedAt) const;

    // ---- The set in play.
    // The scoreboard opens on the set in play. A set the log resumed (`takeUp`, once after the
    // resume) goes on as it stood (true); otherwise the record is where the set starts, and a
    // match without a rally yet begins anew in the log.
    bool open(Micros clock, std::int64_t now, bool takeUp = false);
    const rules::SetState& state() const { return state_; }
    // Rallies counted since the set's base: none before the first serve.
    std::span<const rules::Side> rallies() const { return log_.rallies(); }

    // A rally won, or a take-back by `side`; false when it changes nothing.
    bool rally(rules::Side side, Micros clock);
    bool takeBack(rules::Side side, Micros clock);
    // Before the first serve of a game, a side's two players change service courts.
    bool swapPlayers(rules::Side side, Micros clock);
    // The serve choice of a set begun afresh: the chosen side serves the first rally on a run of
    // one, as the first server of a match does, so that a take-back of its first point keeps the
    // serve where it is.
    void chooseFirstServer(rules::Side side, Micros clock);
    // The toss taken on the scoreboard, before the first rally: `winner` won it and made its
    // choice (the record's "choiceSelected": serve, receive or the court), and `server` serves
    // first. The record and the match's set-up in the log take the toss, and the first server
    // serves on a run of one.
    // `courtEnd` is the end the side that chose the court took (0 when none was named).
    void takeToss(rules::Side winner, int choice, rules::Side server, int courtEnd, Micros clock);
    // Another number of points per set: only before a point is played, since another target
    // could leave a side already past it.
    bool changePoints(int points);
    // Takes up a position written into the record from elsewhere since the session last wrote
    // it; true when the base changed.
    bool takeUpOutsideWrites(Micros clock);

    // ---- The game's clock, from the wall clock (milliseconds since 1970): it runs from the
    // game's first rally to its end, stands while play stands, never runs back, and a match
    // resumed after the app was killed counts the time it was away.
    Micros gameClock(std::int64_t now) const;
    bool clockRuns() const { return clockRuns_; }

    // ---- What the laws say of the state.
    bool takeBackOffered(rules::Side side) const { return rules::takeBackOffered(state_, side); }
    bool endsChanged() const { return rules::endsChanged(format(), setNumber(), state_); }
    // Team 2 stands at the umpire's left: the end chosen at the toss, and every change since.
    bool team2OnUmpiresLeft() const;
    bool atStart() const { return state_.score[0] == 0 && state_.score[1] == 0; }
    std::array<int, 2> setsWon() const;
    // The set in play is decided and its winner has then won the match.
    bool decidesMatch() const;
    // The match's games so far: the games each side has won, the set in play counted once it is
    // decided, and every game's score in order, as the log has them (the set in play's too once
    // a point stands).
    struct Games {
        std::array<int, 2> won{0, 0};
        std::vector<std::array<int, 2>> scores;
    };
    Games games() const;

    // ---- The umpire's record. Each is a log entry of its own; `player` is 0 for a side's
    // first-named player, 1 for the partner.
    enum class Card { Warning, Fault, Disqualification };
    // A card against `side`'s player. A fault is a point to the other side, a rally won by it in
    // every respect; before the match's first point and after the match's end it only marks,
    // and between a decided game and the next it is the next game's first point. A
    // disqualification ends the match: the other side wins and the scores stay.
    // True when the card gave a point now.
    bool card(Card card, rules::Side side, int player, Micros clock);
    // The side retires (in play or between games), or did not appear (before the first
    // rally only): the other side wins, the scores stay. False when that is not possible now.
    bool retire(rules::Side side, Micros clock);
    bool walkover(rules::Side side, Micros clock);
    // Whether a walkover may still be given: nothing has been played.
    bool beforePlay() const;
    // Play stands for a player's injury, or is suspended; it goes on again. While it stands,
    // the game's time does not run.
    void injury(rules::Side side, int player, Micros clock);
    void suspend(Micros clock);
    bool playOn(Micros clock);
    bool standing() const { return standing_.has_value(); }
    // What stands, and since when (wall clock, milliseconds since 1970).
    const std::optional<LogEntry>& stand() const { return standing_; }
    void newShuttle(Micros clock);
    int shuttles() const { return shuttles_; }
    // A service court error corrected: `side` serves, in a double match its `player`, from the
    // service court the score gives; kept as a correction. False once the game is decided.
    bool correctService(rules::Side side, int player, Micros clock);
    // One of the umpire's other marks, with its note.
    void mark(LogEntry::Detail detail, rules::Side side, std::string note, Micros clock);

    // How the match ended, once it has.
    enum class Ending { Won, Retired, Walkover, Disqualified };
    struct End {
        Ending how = Ending::Won;
        rules::Side winner = rules::Side::A;
    };
    const std::optional<End>& ended() const { return end_; }
    // The sentence of the match's end: the winner's, and what became of the other side when the
    // match ended without its last rally. Empty while the match goes on.
    Message endSentence() const;
    // A side's name as the summary writes it ("LEE", "LEE / PARK").
    std::string sideName(rules::Side side) const;
    // The player who serves the next rally: in a double match the one the laws put in the
    // service court the score gives, otherwise the side's name; empty while nobody serves.
    std::string serverName() const;
    // The match ended with the set in play decided: its last rally won it.
    void won(rules::Side winner, std::int64_t now);
    // The deciding rally is taken back: the set, and the match, go on as they stood before it.
    bool takeBackDecision(Micros clock);
    // The match's ending from the log of a match resumed or kept (none while it goes on).
    static std::optional<End> endingOf(const MatchReplay& play);

    // ---- The end of a set.
    // Its close-out: its score and its time into its records, the set counted for its winner.
    void closeSet(Micros duration);
    // The step to the next set: the set's trails kept, the scores back to 0, one set more.
    void toNextSet();
    // The point trails of slot 1 to 5, A's and B's: the set in play's from its state, the others
    // as the record keeps them.
    std::array<std::string, 2> trail(int slot) const;

  private:
    // The record's position with the given players' places and trails: the base of a set.
    rules::SetStart positionInRecord(const std::array<rules::Courts, 2>& courts,
                                     const std::array<std::string, 2>& trail) const;
    // The trails of a slot as the record keeps them; none for slot 0.
    std::array<std::string, 2> recordTrail(int slot) const;
    // Where each side's players stand when a set begins, by the set-up's positions.
    std::array<rules::Courts, 2> startingCourts() const;
    void rebase(const rules::SetStart& start, Micros clock);
    // The state after a change: derived, written into the record, and the record's revision
    // remembered as the session's own.
    void settle();
    void markSeen() { seen_ = record_.revision(); }

    // A match end without its last rally: the log knows how, the match is kept as finished, and
    // the set in play keeps its score in its records.
    void endBy(LogEntry::Kind kind, Ending how, rules::Side loser, int player, Micros clock);
    LogEntry entry(LogEntry::Kind kind, rules::Side side, int player = 0) const;
    std::int64_t now() const;

    MatchLog& log_;
    MatchRecord& record_;
    rules::SetState state_;
    std::uint64_t seen_ = 0;
    std::uint64_t changes_ = 0;
    std::uint64_t umpireChanges_ = 0;
    std::optional<End> end_;
    std::optional<LogEntry> standing_;
    int shuttles_ = 0;
    // The set in play was closed out (its records written, counted for its winner).
    bool closed_ = false;
    // The game's clock: its reading `clockBase_` when it last stood, and, while it runs, the
    // wall clock it has run from since.
    void runClock();
    void stopClock();
    // After a change: the clock runs once the game has begun, until it is decided, the match
    // has ended or play stands.
    void settleClock();
    Micros clockBase_ = 0;
    std::int64_t clockFrom_ = 0;
    bool clockRuns_ = false;
    bool gameBegun_ = false;
    mutable Micros lastReading_ = 0;
};

}  // namespace courtmark
