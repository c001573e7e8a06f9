#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <utility>
#include <vector>
#include "i18n/texts.h"

#include "rules/rules.h"

struct sqlite3;
struct sqlite3_stmt;

namespace courtmark {

using Micros = std::int64_t;

// What the set-up decided: everything of a match that is not a rally.
struct MatchSetup {
    int kind = 0;                        // 1 single, 2 double
    int sets = 0;                        // 1 or 3
    int points = 0;                      // points per set when the match began
    std::array<std::string, 2> name;     // the first-named player of each side
    std::array<std::string, 2> partner;  // double match: the second player
    int toss = 0;                        // 1 or 2
    int choice = 0;                      // 1 serve, 2 receive, 3 court
    std::array<int, 2> position{0, 0};   // double match: 1 first-named left, 2 right
    int firstServer = 0;                 // 1 or 2
    std::int64_t startedAt = 0;          // milliseconds since 1970, UTC
    int courtEnd = 0;  // the end the side that chose "court" took: 1 left of the umpire, 2 right
};

enum class MatchOutcome : int { InPlay = 0, Finished = 1, Abandoned = 2 };

// What a match's score sheet says beyond the set-up, as the umpire wrote it; all optional.
struct MatchDetails {
    std::string event;
    std::string court;
    std::string umpire;
    std::string serviceJudge;
    bool operator==(const MatchDetails&) const = default;
};

// One row of a match's log, in order: a set begun (its start position, the format then in
// force and the set clock's reading), a rally won, a take-back, the interval's break begun
// and over, and what the umpire records besides: cards, the ways a match ends without being
// played out, play standing for an injury or a suspension and going on, a new shuttle, and
// the umpire's other marks.
struct LogEntry {
    enum class Kind : int {
        SetStart = 0,
        Rally = 1,
        TakeBack = 2,
        Break = 3,
        BreakOver = 4,
        Warning = 5,     // a yellow card: W
        Fault = 6,       // a red card: F, a point to the other side
        Disqualify = 7,  // a black card, the referee's: R; the other side wins
        Retire = 8,      // the side retires; the other wins
        Walkover = 9,    // the side did not appear; the other wins without play
        Injury = 10,     // play stands for a player's injury: I
        Suspend = 11,    // play is suspended: S
        PlayOn = 12,     // play goes on after an injury or a suspension
        Shuttle = 13,    // a new shuttle
        Mark = 14,       // one of the umpire's other marks (`detail`), with its note
    };
    // The umpire's other marks.
    enum Detail : int {
        ServiceJudgeFault = 1,  // a service fault called by the service judge
        Overruled = 2,          // O
        RefereeCalled = 3,      // R
        Correction = 4,         // C
    };
    Kind kind = Kind::Rally;
    int set = 1;                        // the set number, from 1
    rules::Side side = rules::Side::A;  // rally, take-back and the umpire's entries: whose
    Micros clock = 0;                   // set clock reading, whole microseconds
    std::int64_t at = 0;                // wall-clock time, milliseconds since 1970
    int points = 0;                     // set start: the points per set then in force
    std::array<int, 2> setsWon{0, 0};   // set start: sets won before it
    int player = 0;                     // the umpire's entries: 0 the first-named, 1 the partner
    int detail = 0;                     // a mark: which (Detail)
    std::string note{};                 // the umpire's entries: what the umpire wrote
    rules::SetStart start{};            // set start: the position rallies apply to
};

// Whether the entry is one of the umpire's, kept with its player, detail and note.
bool umpireEntry(LogEntry::Kind kind);

// One set as the history list shows it: its score, how long it took, who won it.
struct SetSummary {
    int number = 1;
    std::array<int, 2> score{0, 0};
    Micros duration = 0;  // the set clock at its last entry
    std::optional<rules::Side> winner;
    bool operator==(const SetSummary&) const = default;
};
// A match the umpire ended without its last rally: how (a retirement, a walkover, a
// disqualification: the kind of the entry that ended it) and who won by it.
struct MatchEnding {
    LogEntry::Kind kind = LogEntry::Kind::Retire;
    rules::Side winner = rules::Side::A;
    bool operator==(const MatchEnding&) const = default;
};
struct MatchSummary {
    std::vector<SetSummary> sets;
    std::array<int, 2> setsWon{0, 0};
    Micros duration = 0;  // the sets' durations together
    std::optional<MatchEnding> ending;
    bool operator==(const MatchSummary&) const = default;
};

// Shared by the rally log and its readers: what happened to a piece of work that runs off
// the UI thread (an export, an import), and the user's wish to stop it. Written by the
// worker, read by the screen; `cancel` the other way round.
struct WorkProgress {
    std::atomic<double> done{0};  // 0 to 1
    std::atomic<bool> cancel{false};
    bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
};

// The rally log: every match's set-up, and every set start, rally, take-back and entry of the
// umpire's as they happen, in an SQLite database with a write-ahead log. Each entry is one
// small transaction, so a kill at any instant keeps every entry that was appended. Beside the
// log, one summary row per match (its set scores, durations, sets won and how the umpire
// ended it, if the umpire did), written with each entry, is what the history list reads. It also
// holds the set in play in memory: its start and the rallies that count, which the scoreboard
// derives its state from.
//
// Opening tells a damaged file from one that is only busy, read-only or newer. Only a file
// that SQLite finds is no database, or malformed, or that fails its check, is moved aside
// (under a name of its own, never over another) and a new one started. A busy or locked one
// is waited for, then shown read-only (or, when even reading is refused, not at all); so is
// one that cannot be written, or that a newer version wrote. problem() says which, once.
//
// A write that fails (a full disk, an I/O error) is kept in memory, in order, and tried again
// with the next one or by retry(); unsaved() says so until one succeeds.
class MatchLog {
  public:
    enum class Access {
        Writable,  // on disk, or ":memory:" as asked
        ReadOnly,  // the history is read; nothing is written
        InMemory,  // the file could not be used at all: this run's matches live in memory
    };

    // ":memory:" keeps everything in memory. With `readOnlyBecause`, the database is opened
    // for reading only and that is the problem told (another instance writes it).
    explicit MatchLog(const std::string& path, Message readOnlyBecause = {});
    // Where the wall-clock time of each entry comes from (milliseconds since 1970).
    void setWallClock(std::function<std::int64_t()> now) { wallClock_ = std::move(now); }
    // The wall clock's time now, as entries are stamped with it.
    std::int64_t now() const { return wallClock_ ? wallClock_() : 0; }
    MatchLog(const MatchLog&) = delete;
    MatchLog& operator=(const MatchLog&) = delete;
    ~MatchLog();

    // Why the database at the path could not be used, if it could not; empty otherwise (the
    // host's Navigation keeps whether the user has been told, and a file set aside later in
    // the run asks for it to be told again).
    // In English, as a log or a test reads it; problemMessage() is for the user.
    std::string problem() const { return englishTexts()(problem_); }
    const Message& problemMessage() const { return problem_; }
    // Rallies are kept in a file that outlives the run.
    bool durable() const { return access_ == Access::Writable && path_ != ":memory:"; }
    Access access() const { return access_; }
    bool writable() const { return access_ != Access::ReadOnly; }
    const std::string& path() const { return path_; }

    // Something played is not kept: a write failed and waits for its retry, or the history
    // cannot be written at all (read-only, or only in memory when a file was wanted).
    bool unsaved() const { return (access_ != Access::Writable) || !pending_.empty(); }
    std::size_t pendingWrites() const { return pending_.size(); }
    // Why the last write failed ("the disk is full"), while one waits.
    std::string writeError() const { return writeError_.source ? writeError_.source : ""; }
    // The same, as the user reads it; none while no write waits.
    std::optional<Message> writeErrorMessage() const {
        if (writeError_.source == nullptr) return std::nullopt;
        return Message(writeError_);
    }
    // Writes what waits; true when nothing is left waiting.
    bool retry();

    // The last run did not close the log (it was killed, or the device lost power): its
    // check is due. checkFile() runs it on a connection of its own, on any thread; a file
    // that fails it is set aside with setAsideDamaged(), on the log's own thread.
    bool checkDue() const { return checkDue_; }
    static bool checkFile(const std::string& path);
    void setAsideDamaged();

    // ---- The match in play in this run.
    bool inMatch() const { return match_ != 0 && !ended_; }
    // The match has ended (by its last rally, a retirement, a walkover, a disqualification)
    // and is still the one on screen: the umpire's marks are kept with it until it is left.
    bool ended() const { return match_ != 0 && ended_; }
    // A rally has been logged in the match in play (a match without one is only set up).
    bool playedAny() const { return playedAny_; }
    std::int64_t matchId() const { return match_; }
    // Begins a match; one in play here that has no rally yet is replaced (its set-up changed
    // before any play).
    void beginMatch(const MatchSetup& setup);
    // The toss of the match in play, taken after the match began (on the scoreboard): its
    // winner, the winner's choice and the first server join its set-up.
    void takeToss(int toss, int choice, int firstServer, int courtEnd);
    // The match is no longer the one in play here (nor a rematch asked); the database keeps its
    // outcome as it is.
    void forget();
    // The match ends with this outcome. A finished match stays the one on screen, taking the
    // umpire's marks, until it is forgotten; an abandoned one is forgotten at once.
    void endMatch(MatchOutcome outcome, std::int64_t endedAt);
    // The deciding rally was taken back: the match is in play again.
    void reopenMatch();

    // A set begins, or its position is set anew from outside the rules: the base that the
    // following rallies apply to.
    void beginSet(int set, const rules::SetStart& start, int points, std::array<int, 2> setsWon,
                  Micros clock);
    bool inSet() const { return set_ != 0; }
    int set() const { return set_; }
    const rules::SetStart& setStart() const { return start_; }
    // The rallies that count in the set in play, beyond its start.
    std::span<const rules::Side> rallies() const { return rallies_; }
    // A rally won, counted unless the set is already decided under `format`.
    bool rally(const rules::Format& format, rules::Side side, Micros clock);
    // A take-back by `side`: removes the last point if that side won it. False when nothing
    // was taken back.
    bool takeBack(rules::Side side, Micros clock);
    // A fault for misconduct against `entry.side`: a point to the other side, unless the set is
    // decided or it is the match's first and none stands yet. True when it gave the point.
    bool fault(const rules::Format& format, const LogEntry& entry, Micros clock);
    // A fault given between a decided game and the next: kept with the next game, whose first
    // point it gives once it begins.
    void faultBeforeNextSet(const LogEntry& entry, Micros clock);
    // Any other entry of the umpire's, kept as it is.
    void umpire(const LogEntry& entry, Micros clock);
    // Whether the last point of the set in play came from a fault.
    bool lastPointByFault() const { return !byFault_.empty() && byFault_.back(); }
    // The state of the set in play.
    const rules::SetState& state(const rules::Format& format) const;
    // The set clock at the last entry of the set in play.
    Micros lastClock() const { return lastClock_; }
    // The interval's break began, or ended, in the set in play.
    void breakBegun(Micros clock);
    void breakOver(Micros clock);

    // ---- A match left in play by an earlier run, found when the log was opened.
    std::optional<std::int64_t> resumable() const { return resumable_; }
    struct Replayed;
    // What its log tells of it.
    std::optional<Replayed> replayResumable() const;
    // Makes it the match in play here again, at the last set start of its log, with the
    // rallies that count since; gives what its log told. A set not yet decided is then taken
    // up where the log left it (see setGoesOn).
    std::optional<Replayed> resume();
    std::optional<std::int64_t> breakOn() const { return breakOn_; }
    // When the set in play first began, wall clock (the break between games is counted from
    // it).
    std::int64_t setBegunAt() const { return setBegunAt_; }
    // It will not be resumed: kept as abandoned.
    void abandonResumable(std::int64_t endedAt);

    // ---- What the database holds.
    struct StoredMatch {
        std::int64_t id = 0;
        MatchSetup setup;
        MatchOutcome outcome = MatchOutcome::InPlay;
        std::int64_t endedAt = 0;
    };
    // Every match, newest first.
    std::vector<StoredMatch> matches() const;
    std::optional<StoredMatch> match(std::int64_t id) const;
    // Matches with their summary rows, newest first: one row a match, `count` of them from
    // the `from`th; with `keptOnly`, none in play.
    struct Listed {
        StoredMatch match;
        MatchSummary summary;
    };
    struct ListPage {
        std::int64_t from = 0;
        std::int64_t count = -1;  // all
        bool keptOnly = false;
    };
    std::vector<Listed> listed(const ListPage& page) const;
    std::vector<Listed> listed() const { return listed(ListPage{}); }
    // A match's log, entry by entry, without holding it whole.
    void eachEntry(std::int64_t match, const std::function<void(const LogEntry&)>& each) const;
    std::vector<LogEntry> entries(std::int64_t match) const;
    std::int64_t entryCount() const;
    // Every match with its whole log, newest first, read in two queries.
    struct StoredLog {
        StoredMatch match;
        std::vector<LogEntry> entries;
    };
    std::vector<StoredLog> everything() const;
    // Adds matches with their logs, all in one transaction: all of them or none.
    bool insert(std::span<const StoredLog> logs);
    void remove(std::int64_t match);

    // Matches added in one transaction, a log entry at a time: all of them, once commit()
    // succeeds, or none. Nothing else writes the log while it is open.
    class Bulk {
      public:
        explicit Bulk(MatchLog& log);
        Bulk(const Bulk&) = delete;
        Bulk& operator=(const Bulk&) = delete;
        ~Bulk();
        bool ok() const { return ok_; }
        // A match whose set-up is filled in later by finishMatch(); 0 when it failed.
        std::int64_t beginMatch();
        bool entry(std::int64_t match, const LogEntry& entry);
        bool finishMatch(std::int64_t id, const StoredMatch& match, const MatchSummary& summary);
        bool commit();

      private:
        // In SQLite's form: negative, in kibibytes.
        static constexpr int kBulkCacheKiB = -16384;
        // Entries without rows of their own elsewhere (a rally, a fault...) go in together,
        // this many to a statement, in their order.
        static constexpr int kBatch = 64;
        struct Plain {
            std::int64_t match, set, kind, side, clock, at;
        };
        // Writes the entries waiting; false when they could not be.
        bool flush();

        MatchLog& log_;
        bool ok_ = false;
        bool open_ = false;
        std::optional<std::int64_t> cacheSize_;
        sqlite3_stmt* batch_ = nullptr;
        std::array<Plain, kBatch> waiting_{};
        int waitingCount_ = 0;
        // The waiting entries with rows beside their own, by their place among them.
        std::vector<std::pair<int, LogEntry>> detailed_;
    };

    // ---- A match's score sheet details, kept beside it (match_details.cpp); nothing when none
    // were kept. They go with the match when it is removed. Kept as every write is: waiting
    // with the others when one fails; false for a match the log does not have, or when the
    // history cannot be written.
    std::optional<MatchDetails> details(std::int64_t match) const;
    bool keepDetails(std::int64_t match, const MatchDetails& details);

  private:
    void open(bool afterSetAside);
    void openReadOnly(const Message& why);
    void openInMemory(const Message& why);
    // Moves the file aside: it could not be read, or it was found damaged.
    void setAside(bool damaged);
    bool prepare();
    void close();
    void append(const LogEntry& entry);
    void write(std::function<bool()> step);
    void keepSummary();
    bool insertEntry(std::int64_t match, const LogEntry& entry);
    // The rows an entry has beside its own (a set's start, an umpire's call), if any.
    bool insertDetails(std::int64_t entry, const LogEntry& e);
    bool insertMatch(std::int64_t id, const MatchSetup& setup, MatchOutcome outcome,
                     std::int64_t endedAt);
    bool writeSummary(std::int64_t match, const MatchSummary& summary);
    void readEntries(std::optional<std::int64_t> match,
                     const std::function<void(std::int64_t, LogEntry)>& each) const;
    rules::SetState& derived(const rules::Format& format) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    Access access_ = Access::Writable;
    Message problem_;
    bool checkDue_ = false;
    bool marked_ = false;  // this run's marker of an open log is down
    std::int64_t nextId_ = 1;
    // Writes that failed, in order, with those made since: tried again together.
    std::vector<std::function<bool()>> pending_;
    TextId writeError_;
    // The match in play's summary, grown with each entry, and the format of its last point.
    MatchSummary summary_;
    std::optional<rules::Format> format_;
    std::function<std::int64_t()> wallClock_;
    std::optional<std::int64_t> resumable_;
    Micros lastClock_ = 0;
    bool playedAny_ = false;
    bool ended_ = false;
    // Per point counted in the set in play: whether a fault gave it.
    std::vector<bool> byFault_;
    // Faults given before the next set begins, against these sides.
    std::vector<rules::Side> carried_;
    std::int64_t setBegunAt_ = 0;
    std::optional<std::int64_t> breakOn_;
    std::int64_t match_ = 0;
    int set_ = 0;
    rules::SetStart start_;
    std::vector<rules::Side> rallies_;
    // The state derived last, and under which format: a rally extends it, a take-back or
    // another format derives it again.
    mutable std::optional<rules::Format> derivedFor_;
    mutable rules::SetState derived_;
    // Whether the database has the umpire's table, once asked (a database read as it stands
    // may be of a version without it).
    mutable std::optional<bool> umpireTable_;
    // Prepared once: the statements of every rally.
    struct Statements;
    std::unique_ptr<Statements> statements_;
};

// A match as its log tells it: each set's last start, the rallies that count since, the
// state they give, the set clock and where the break stands.
struct SetReplay {
    int number = 1;
    int points = 0;
    std::array<int, 2> setsWonBefore{0, 0};
    rules::SetStart start;
    std::vector<rules::Side> rallies;
    std::vector<bool> byFault;         // per rally counted: whether a fault gave it
    std::vector<std::size_t> entries;  // per rally counted: its entry's position in the log
    rules::SetState state;
    Micros clock = 0;                     // the game's clock at the set's last entry
    std::int64_t lastAt = 0;              // wall clock at the set's last entry
    std::int64_t begunAt = 0;             // wall clock when the set first began
    std::optional<std::int64_t> breakAt;  // the break is on: it began then (wall clock)
    std::size_t startEntry = 0;           // the position of its (last) start in the log
    // A set started anew (a service court error corrected, the score set from outside the
    // rules) counts from there; what was played before each of its later starts is kept
    // here, oldest first.
    struct Stretch {
        rules::SetStart start;
        std::vector<rules::Side> rallies;
        std::vector<std::size_t> entries;
        std::size_t startEntry = 0;
        std::vector<bool> byFault;
    };
    std::vector<Stretch> before;
};
struct MatchReplay {
    std::vector<SetReplay> sets;  // in order; the last is the set in play or the last played
    // Faults given after the last set was decided, against these sides: the next set's first
    // points.
    std::vector<rules::Side> carried;
    // The same, each with the position of its card among the marks.
    std::vector<std::pair<rules::Side, std::size_t>> carriedMarks;
    // The umpire's entries, in order, but those whose point was taken back with its card.
    std::vector<LogEntry> marks;
    std::vector<std::size_t> markEntries;  // per mark: its entry's position in the log
    // The entry that ended the match without its last rally (retirement, walkover,
    // disqualification), if one did.
    std::optional<LogEntry> ending;
    // Play stands since this injury or suspension, if it still does.
    std::optional<LogEntry> standing;
    int shuttles = 0;

    // The sets each side has won so far.
    std::array<int, 2> setsWon() const {
        std::array<int, 2> won{0, 0};
        for (const SetReplay& set : sets)
            if (set.state.winner) ++won[rules::index(*set.state.winner)];
        return won;
    }
};
MatchReplay replay(const MatchSetup& setup, std::span<const LogEntry> entries);
// Whether a resumed match's last set goes on where its log left it: a decided set is not taken
// up, the next one begins.
inline bool setGoesOn(const MatchReplay& play) {
    return !play.sets.empty() && !play.sets.back().state.winner;
}

// The same, entry by entry, holding only the set in play's strokes.
class Replayer {
  public:
    explicit Replayer(const MatchSetup& setup) : sets_(setup.sets) {}
    void add(const LogEntry& entry);
    MatchReplay finish();

  private:
    void settle();
    void addStroke(rules::Stroke stroke, std::optional<std::size_t> mark, std::size_t entry);
    int sets_;
    MatchReplay out_;
    std::size_t at_ = 0;  // the position in the log of the entry being added
    // The strokes of the set in play, each with the position of its entry among the marks and
    // in the log.
    std::vector<rules::Stroke> strokes_;
    std::vector<std::optional<std::size_t>> markOf_;
    std::vector<std::size_t> entryOf_;
    // Marks whose point was taken back with its card.
    std::vector<std::size_t> takenBack_;
};

// What the history list shows of a replayed match.
MatchSummary summaryOf(const MatchReplay& play);

struct MatchLog::Replayed {
    StoredMatch match;
    MatchReplay play;
};

}  // namespace courtmark
