#include "matchlog/match_log.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <utility>

namespace courtmark {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS matches(
  id INTEGER PRIMARY KEY,
  started_at INTEGER NOT NULL,
  ended_at INTEGER NOT NULL DEFAULT 0,
  outcome INTEGER NOT NULL DEFAULT 0,
  kind INTEGER NOT NULL, sets INTEGER NOT NULL, points INTEGER NOT NULL,
  name1 TEXT NOT NULL, partner1 TEXT NOT NULL, name2 TEXT NOT NULL, partner2 TEXT NOT NULL,
  toss INTEGER NOT NULL, choice INTEGER NOT NULL,
  position1 INTEGER NOT NULL, position2 INTEGER NOT NULL, first_server INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS entries(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
  set_no INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  side INTEGER NOT NULL,
  clock_us INTEGER NOT NULL,
  at_ms INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS entries_of_match ON entries(match, id);
CREATE TABLE IF NOT EXISTS set_starts(
  entry INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,
  points INTEGER NOT NULL, won1 INTEGER NOT NULL, won2 INTEGER NOT NULL,
  score1 INTEGER NOT NULL, score2 INTEGER NOT NULL, server INTEGER NOT NULL,
  run1 INTEGER NOT NULL, run2 INTEGER NOT NULL,
  first1 TEXT NOT NULL, partner1 TEXT NOT NULL, left1 TEXT NOT NULL, right1 TEXT NOT NULL,
  first2 TEXT NOT NULL, partner2 TEXT NOT NULL, left2 TEXT NOT NULL, right2 TEXT NOT NULL,
  trail1 TEXT NOT NULL, trail2 TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS umpire_entries(
  entry INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,
  player INTEGER NOT NULL, detail INTEGER NOT NULL, note TEXT NOT NULL);
)sql";

int sideNumber(rules::Side side) {
    return side == rules::Side::A ? 1 : 2;
}
rules::Side sideOf(int number) {
    return number == 2 ? rules::Side::B : rules::Side::A;
}

// A statement bound by position from 1 and stepped: prepared for one use and finalised, or
// one prepared earlier, made ready for its next use afterwards.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : owned_(true) {
        sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    explicit Statement(sqlite3_stmt* prepared) : stmt_(prepared) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() {
        if (owned_) {
            sqlite3_finalize(stmt_);
        } else if (stmt_ != nullptr) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(std::int64_t value) {
        sqlite3_bind_int64(stmt_, ++bound_, value);
        return *this;
    }
    Statement& bind(const std::string& text) {
        sqlite3_bind_text(stmt_, ++bound_, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there.
    bool step() { return stmt_ != nullptr && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool run() { return stmt_ != nullptr && sqlite3_step(stmt_) == SQLITE_DONE; }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    int number(int column) const { return sqlite3_column_int(stmt_, column); }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    bool owned_ = false;
    int bound_ = 0;
};

constexpr const char* kInsertEntry =
    "INSERT INTO entries(match, set_no, kind, side, clock_us, at_ms) VALUES(?,?,?,?,?,?)";
constexpr const char* kInsertStart =
    "INSERT INTO set_starts VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kInsertUmpire = "INSERT INTO umpire_entries VALUES(?,?,?,?)";

// Entries that name a side: whose rally, take-back, card, retirement or injury.
bool namesSide(LogEntry::Kind kind) {
    return kind == LogEntry::Kind::Rally || kind == LogEntry::Kind::TakeBack || umpireEntry(kind);
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The toss's end came after the first databases were made: theirs gain it, as none.
bool addCourtEnd(sqlite3* db) {
    Statement columns(db, "PRAGMA table_info(matches)");
    while (columns.step())
        if (columns.text(1) == "court_end") return true;
    return exec(db, "ALTER TABLE matches ADD COLUMN court_end INTEGER NOT NULL DEFAULT 0");
}

std::string datedName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "-unreadable-" + stamp + p.extension().string()))
        .string();
}

}  // namespace

struct MatchLog::Statements {
    Statements(sqlite3* db) {
        sqlite3_prepare_v2(db, kInsertEntry, -1, &insertEntry, nullptr);
        sqlite3_prepare_v2(db, kInsertStart, -1, &insertStart, nullptr);
        sqlite3_prepare_v2(db, kInsertUmpire, -1, &insertUmpire, nullptr);
    }
    ~Statements() {
        sqlite3_finalize(insertEntry);
        sqlite3_finalize(insertStart);
        sqlite3_finalize(insertUmpire);
    }
    sqlite3_stmt* insertEntry = nullptr;
    sqlite3_stmt* insertStart = nullptr;
    sqlite3_stmt* insertUmpire = nullptr;
};

MatchLog::MatchLog(const std::string& path) {
    if (path == ":memory:") {
        openAt(path);
        return;
    }
    if (openAt(path)) {
        durable_ = true;
        return;
    }
    // Keep the bad file for whoever wants to look at it, and start afresh beside it.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const std::string aside = datedName(path);
        std::filesystem::rename(path, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
        problem_ = "The match history could not be read; it was moved aside as " +
                   std::filesystem::path(aside).filename().string() + ".";
        if (openAt(path)) {
            durable_ = true;
            return;
        }
    } else {
        problem_ = "The match history cannot be kept in its folder.";
    }
    openAt(":memory:");
}

MatchLog::~MatchLog() {
    statements_.reset();
    sqlite3_close(db_);
}

bool MatchLog::openAt(const std::string& path) {
    statements_.reset();
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Committed entries survive a kill of the app with NORMAL; only a power loss may take the
    // last ones, and no commit waits for the disk.
    bool ok = exec(db_, "PRAGMA journal_mode=WAL") && exec(db_, "PRAGMA synchronous=NORMAL") &&
              exec(db_, "PRAGMA foreign_keys=ON") && exec(db_, kSchema);
    if (ok) ok = addCourtEnd(db_);
    if (ok) {
        Statement check(db_, "PRAGMA quick_check");
        ok = check.step() && check.text(0) == "ok";
    }
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    statements_ = std::make_unique<Statements>(db_);
    Statement inPlay(db_, "SELECT id FROM matches WHERE outcome = 0 ORDER BY id DESC LIMIT 1");
    if (inPlay.step()) resumable_ = inPlay.integer(0);
    return true;
}

void MatchLog::beginMatch(const MatchSetup& s) {
    // A new match supersedes one left in play by an earlier run.
    if (resumable_) abandonResumable(s.startedAt);
    if (match_ != 0 && !playedAny_) remove(match_);
    forget();
    match_ = insertMatch(s, MatchOutcome::InPlay, 0);
}

void MatchLog::takeToss(int toss, int choice, int firstServer, int courtEnd) {
    if (match_ == 0) return;
    Statement update(db_,
                     "UPDATE matches SET toss = ?, choice = ?, first_server = ?, court_end = ? "
                     "WHERE id = ?");
    update.bind(toss).bind(choice).bind(firstServer).bind(courtEnd).bind(match_).run();
}

void MatchLog::forget() {
    match_ = 0;
    ended_ = false;
    byFault_.clear();
    carried_.clear();
    set_ = 0;
    start_ = {};
    rallies_.clear();
    derivedFor_.reset();
    playedAny_ = false;
    breakOn_.reset();
}

void MatchLog::endMatch(MatchOutcome outcome, std::int64_t endedAt) {
    if (match_ == 0) return;
    Statement update(db_, "UPDATE matches SET outcome = ?, ended_at = ? WHERE id = ?");
    update.bind(static_cast<int>(outcome)).bind(endedAt).bind(match_).run();
    if (outcome == MatchOutcome::Abandoned) {
        forget();
        return;
    }
    ended_ = true;
}

void MatchLog::reopenMatch() {
    if (!ended()) return;
    Statement update(db_, "UPDATE matches SET outcome = 0, ended_at = 0 WHERE id = ?");
    update.bind(match_).run();
    ended_ = false;
}

void MatchLog::beginSet(int set, const rules::SetStart& start, int points,
                        std::array<int, 2> setsWon, Micros clock) {
    if (set != set_) setBegunAt_ = wallClock_ ? wallClock_() : 0;
    const bool nextSet = set != set_;
    set_ = set;
    start_ = start;
    rallies_.clear();
    byFault_.clear();
    derivedFor_.reset();
    breakOn_.reset();
    append({.kind = LogEntry::Kind::SetStart,
            .set = set,
            .clock = clock,
            .points = points,
            .setsWon = setsWon,
            .start = start});
    // Faults given while the game before was decided are this game's first points; their
    // entries are in the log already.
    if (nextSet) {
        for (rules::Side against : carried_) {
            rallies_.push_back(rules::otherSide(against));
            byFault_.push_back(true);
            playedAny_ = true;
        }
    }
    carried_.clear();
}

void MatchLog::breakBegun(Micros clock) {
    breakOn_ = wallClock_ ? wallClock_() : 0;
    append({.kind = LogEntry::Kind::Break, .set = set_, .clock = clock, .start = {}});
}

void MatchLog::breakOver(Micros clock) {
    breakOn_.reset();
    append({.kind = LogEntry::Kind::BreakOver, .set = set_, .clock = clock, .start = {}});
}

bool MatchLog::rally(const rules::Format& format, rules::Side side, Micros clock) {
    rules::SetState& s = derived(format);
    if (s.winner) return false;
    rallies_.push_back(side);
    byFault_.push_back(false);
    rules::playRally(format, start_, s, side);
    playedAny_ = true;
    append({.kind = LogEntry::Kind::Rally, .set = set_, .side = side, .clock = clock, .start = {}});
    return true;
}

bool MatchLog::takeBack(rules::Side side, Micros clock) {
    if (rallies_.empty() || rallies_.back() != side) return false;
    rallies_.pop_back();
    if (!byFault_.empty()) byFault_.pop_back();
    derivedFor_.reset();
    append(
        {.kind = LogEntry::Kind::TakeBack, .set = set_, .side = side, .clock = clock, .start = {}});
    return true;
}

bool MatchLog::fault(const rules::Format& format, const LogEntry& entry, Micros clock) {
    rules::SetState& s = derived(format);
    const bool scores =
        !s.winner && rules::faultScores(start_, rallies_.size(), {.firstSet = set_ == 1});
    umpire(entry, clock);
    if (!scores) return false;
    const rules::Side winner = rules::otherSide(entry.side);
    rallies_.push_back(winner);
    byFault_.push_back(true);
    rules::playRally(format, start_, s, winner);
    playedAny_ = true;
    return true;
}

void MatchLog::faultBeforeNextSet(const LogEntry& entry, Micros clock) {
    LogEntry next = entry;
    next.kind = LogEntry::Kind::Fault;
    next.set = set_ + 1;
    next.clock = clock;
    append(next);
    carried_.push_back(entry.side);
}

void MatchLog::umpire(const LogEntry& entry, Micros clock) {
    LogEntry e = entry;
    e.set = set_;
    e.clock = clock;
    append(e);
}

const rules::SetState& MatchLog::state(const rules::Format& format) const {
    return derived(format);
}

rules::SetState& MatchLog::derived(const rules::Format& format) const {
    if (derivedFor_ != format) {
        derived_ = rules::playSet(format, start_, rallies_);
        derivedFor_ = format;
    }
    return derived_;
}

void MatchLog::append(const LogEntry& e) {
    lastClock_ = e.clock;
    if (match_ == 0) return;
    LogEntry stamped = e;
    stamped.at = wallClock_ ? wallClock_() : 0;
    // One transaction an entry: the set start's two rows land together or not at all.
    exec(db_, "BEGIN");
    exec(db_, insertEntry(match_, stamped) ? "COMMIT" : "ROLLBACK");
}

bool MatchLog::insertEntry(std::int64_t match, const LogEntry& e) {
    Statement insert(statements_->insertEntry);
    insert.bind(match).bind(e.set).bind(static_cast<int>(e.kind));
    insert.bind(namesSide(e.kind) ? sideNumber(e.side) : 0);
    insert.bind(e.clock).bind(e.at);
    if (!insert.run()) return false;
    if (umpireEntry(e.kind)) {
        Statement details(statements_->insertUmpire);
        details.bind(sqlite3_last_insert_rowid(db_)).bind(e.player).bind(e.detail).bind(e.note);
        return details.run();
    }
    if (e.kind != LogEntry::Kind::SetStart) return true;
    const rules::SetStart& s = e.start;
    Statement start(statements_->insertStart);
    start.bind(sqlite3_last_insert_rowid(db_)).bind(e.points).bind(e.setsWon[0]);
    start.bind(e.setsWon[1]).bind(s.score[0]).bind(s.score[1]);
    start.bind(s.server ? sideNumber(*s.server) : 0).bind(s.run[0]).bind(s.run[1]);
    for (int i = 0; i < 2; ++i) {
        start.bind(s.firstName[i]).bind(s.partnerName[i]);
        start.bind(s.courts[i].left).bind(s.courts[i].right);
    }
    start.bind(s.trail[0]).bind(s.trail[1]);
    return start.run();
}

std::int64_t MatchLog::insertMatch(const MatchSetup& s, MatchOutcome outcome,
                                   std::int64_t endedAt) {
    Statement insert(db_,
                     "INSERT INTO matches(started_at, kind, sets, points, name1, partner1, name2, "
                     "partner2, toss, choice, position1, position2, first_server, outcome, "
                     "ended_at, court_end) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    insert.bind(s.startedAt).bind(s.kind).bind(s.sets).bind(s.points);
    insert.bind(s.name[0]).bind(s.partner[0]).bind(s.name[1]).bind(s.partner[1]);
    insert.bind(s.toss).bind(s.choice).bind(s.position[0]).bind(s.position[1]).bind(s.firstServer);
    insert.bind(static_cast<int>(outcome)).bind(endedAt).bind(s.courtEnd);
    return insert.run() ? sqlite3_last_insert_rowid(db_) : 0;
}

bool MatchLog::insert(std::span<const StoredLog> logs) {
    if (!exec(db_, "BEGIN")) return false;
    bool ok = true;
    for (const StoredLog& log : logs) {
        const std::int64_t id = insertMatch(log.match.setup, log.match.outcome, log.match.endedAt);
        ok = id != 0;
        for (std::size_t i = 0; ok && i < log.entries.size(); ++i)
            ok = insertEntry(id, log.entries[i]);
        if (!ok) break;
    }
    exec(db_, ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

void MatchLog::remove(std::int64_t match) {
    if (match == match_) forget();
    if (resumable_ == match) resumable_.reset();
    Statement(db_, "DELETE FROM matches WHERE id = ?").bind(match).run();
}

std::optional<MatchLog::Replayed> MatchLog::replayResumable() const {
    if (!resumable_) return std::nullopt;
    for (StoredMatch& m : matches()) {
        if (m.id != *resumable_) continue;
        MatchReplay played = replay(m.setup, entries(m.id));
        return Replayed{std::move(m), std::move(played)};
    }
    return std::nullopt;
}

std::optional<MatchLog::Replayed> MatchLog::resume() {
    std::optional<Replayed> found = replayResumable();
    resumable_.reset();
    if (!found) return found;
    forget();
    match_ = found->match.id;
    playedAny_ = true;
    if (found->play.sets.empty()) return found;
    const SetReplay& last = found->play.sets.back();
    set_ = last.number;
    start_ = last.start;
    rallies_ = last.rallies;
    lastClock_ = last.clock;
    setBegunAt_ = last.begunAt;
    breakOn_ = last.breakAt;
    return found;
}

void MatchLog::abandonResumable(std::int64_t endedAt) {
    if (!resumable_) return;
    Statement update(db_, "UPDATE matches SET outcome = ?, ended_at = ? WHERE id = ?");
    update.bind(static_cast<int>(MatchOutcome::Abandoned)).bind(endedAt).bind(*resumable_).run();
    resumable_.reset();
}

MatchReplay replay(const MatchSetup& setup, std::span<const LogEntry> entries) {
    MatchReplay out;
    // The strokes of the set in play, each with the position of its entry among the marks.
    std::vector<rules::Stroke> strokes;
    std::vector<std::optional<std::size_t>> markOf;
    std::vector<std::size_t> entryOf;    // the stroke's entry's position in the log
    std::vector<std::size_t> takenBack;  // marks whose point was taken back with its card
    const auto settle = [&] {
        if (out.sets.empty()) return;
        SetReplay& set = out.sets.back();
        const rules::Format format = rules::playableFormat(set.points, setup.sets);
        const rules::Opening opening{.firstSet = out.sets.size() == 1};
        std::vector<std::size_t> removed;
        const std::vector<std::size_t> counting =
            rules::countingStrokes(format, set.start, strokes, opening, &removed);
        set.rallies.clear();
        set.byFault.clear();
        set.entries.clear();
        for (std::size_t i : counting) {
            set.rallies.push_back(rules::pointTo(strokes[i]));
            set.entries.push_back(entryOf[i]);
            set.byFault.push_back(strokes[i].kind == rules::Stroke::Kind::Fault);
        }
        for (std::size_t i : removed)
            if (markOf[i]) takenBack.push_back(*markOf[i]);
        set.state = rules::playSet(format, set.start, set.rallies);
    };
    const auto addStroke = [&](rules::Stroke stroke, std::optional<std::size_t> mark,
                               std::size_t entry) {
        strokes.push_back(stroke);
        markOf.push_back(mark);
        entryOf.push_back(entry);
    };
    for (const LogEntry& e : entries) {
        const auto at = static_cast<std::size_t>(&e - entries.data());
        if (!out.sets.empty() && e.set == out.sets.back().number) {
            out.sets.back().clock = e.clock;
            out.sets.back().lastAt = e.at;
        }
        switch (e.kind) {
            case LogEntry::Kind::SetStart: {
                settle();
                // A set started anew keeps its place: it replaces the one of the same number,
                // and keeps when it first began.
                std::int64_t begunAt = e.at;
                std::vector<SetReplay::Stretch> before;
                const bool again = !out.sets.empty() && out.sets.back().number == e.set;
                if (again) {
                    SetReplay& old = out.sets.back();
                    begunAt = old.begunAt;
                    before = std::move(old.before);
                    before.push_back({std::move(old.start), std::move(old.rallies),
                                      std::move(old.entries), old.startEntry,
                                      std::move(old.byFault)});
                    out.sets.pop_back();
                }
                SetReplay set;
                set.startEntry = at;
                set.before = std::move(before);
                set.begunAt = begunAt;
                set.number = e.set;
                set.points = e.points;
                set.setsWonBefore = e.setsWon;
                set.start = e.start;
                set.clock = e.clock;
                set.lastAt = e.at;
                out.sets.push_back(std::move(set));
                strokes.clear();
                markOf.clear();
                entryOf.clear();
                // Faults given before this set began give its first points.
                if (!again) {
                    for (const auto& [against, mark] : std::exchange(out.carriedMarks, {}))
                        addStroke({rules::Stroke::Kind::Fault, against}, mark,
                                  out.markEntries[mark]);
                    out.carried.clear();
                }
                break;
            }
            case LogEntry::Kind::Rally:
            case LogEntry::Kind::TakeBack:
                if (out.sets.empty()) break;
                addStroke({e.kind == LogEntry::Kind::Rally ? rules::Stroke::Kind::Rally
                                                           : rules::Stroke::Kind::TakeBack,
                           e.side},
                          std::nullopt, at);
                break;
            case LogEntry::Kind::Break:
                if (!out.sets.empty()) out.sets.back().breakAt = e.at;
                break;
            case LogEntry::Kind::BreakOver:
                if (!out.sets.empty()) out.sets.back().breakAt.reset();
                break;
            default:
                out.marks.push_back(e);
                out.markEntries.push_back(at);
                if (e.kind == LogEntry::Kind::Injury || e.kind == LogEntry::Kind::Suspend)
                    out.standing = e;
                if (e.kind == LogEntry::Kind::PlayOn) out.standing.reset();
                if (e.kind == LogEntry::Kind::Shuttle) ++out.shuttles;
                // After the match's end a fault only marks.
                if (e.kind != LogEntry::Kind::Fault || out.ending) {
                    if (e.kind == LogEntry::Kind::Retire || e.kind == LogEntry::Kind::Walkover ||
                        e.kind == LogEntry::Kind::Disqualify)
                        out.ending = e;
                    break;
                }
                if (!out.sets.empty() && e.set > out.sets.back().number) {
                    out.carriedMarks.push_back({e.side, out.marks.size() - 1});
                    out.carried.push_back(e.side);
                } else if (!out.sets.empty()) {
                    addStroke({rules::Stroke::Kind::Fault, e.side}, out.marks.size() - 1, at);
                }
                break;
        }
    }
    settle();
    // A card whose point was taken back is gone with it.
    std::sort(takenBack.begin(), takenBack.end());
    for (auto it = takenBack.rbegin(); it != takenBack.rend(); ++it) {
        out.marks.erase(out.marks.begin() + static_cast<std::ptrdiff_t>(*it));
        out.markEntries.erase(out.markEntries.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return out;
}

bool umpireEntry(LogEntry::Kind kind) {
    return static_cast<int>(kind) >= static_cast<int>(LogEntry::Kind::Warning) &&
           static_cast<int>(kind) <= static_cast<int>(LogEntry::Kind::Mark);
}

std::vector<MatchLog::StoredMatch> MatchLog::matches() const {
    std::vector<StoredMatch> out;
    Statement q(db_,
                "SELECT id, started_at, ended_at, outcome, kind, sets, points, name1, partner1, "
                "name2, partner2, toss, choice, position1, position2, first_server, court_end "
                "FROM matches ORDER BY started_at DESC, id DESC");
    while (q.step()) {
        StoredMatch m;
        m.id = q.integer(0);
        m.setup.startedAt = q.integer(1);
        m.endedAt = q.integer(2);
        m.outcome = static_cast<MatchOutcome>(q.number(3));
        m.setup.kind = q.number(4);
        m.setup.sets = q.number(5);
        m.setup.points = q.number(6);
        m.setup.name = {q.text(7), q.text(9)};
        m.setup.partner = {q.text(8), q.text(10)};
        m.setup.toss = q.number(11);
        m.setup.choice = q.number(12);
        m.setup.position = {q.number(13), q.number(14)};
        m.setup.firstServer = q.number(15);
        m.setup.courtEnd = q.number(16);
        out.push_back(std::move(m));
    }
    return out;
}

// Three queries: the set starts and the umpire's entries (few, with their texts), then the
// entries (many, numbers only), each of the few put in its place; a join would carry their
// columns on every row. One match's entries are found through the index on the match, all of
// them in one pass over the table.
void MatchLog::readEntries(std::optional<std::int64_t> match,
                           const std::function<void(std::int64_t, LogEntry)>& each) const {
    const std::string which = match ? " WHERE e.match = ?1" : "";
    const auto query = [&](const std::string& sql, const char* order = "") {
        auto q = std::make_unique<Statement>(db_, (sql + which + order).c_str());
        if (match) q->bind(*match);
        return q;
    };
    std::map<std::int64_t, LogEntry> details;
    const auto s = query(
        "SELECT s.entry, s.points, s.won1, s.won2, s.score1, s.score2, s.server, s.run1, "
        "s.run2, s.first1, s.partner1, s.left1, s.right1, s.first2, s.partner2, s.left2, "
        "s.right2, s.trail1, s.trail2 FROM set_starts s JOIN entries e ON e.id = s.entry");
    while (s->step()) {
        LogEntry& e = details[s->integer(0)];
        e.points = s->number(1);
        e.setsWon = {s->number(2), s->number(3)};
        rules::SetStart& start = e.start;
        start.score = {s->number(4), s->number(5)};
        if (const int server = s->number(6)) start.server = sideOf(server);
        start.run = {s->number(7), s->number(8)};
        for (int i = 0; i < 2; ++i) {
            start.firstName[i] = s->text(9 + 4 * i);
            start.partnerName[i] = s->text(10 + 4 * i);
            start.courts[i] = {s->text(11 + 4 * i), s->text(12 + 4 * i)};
        }
        start.trail = {s->text(17), s->text(18)};
    }
    const auto u = query(
        "SELECT u.entry, u.player, u.detail, u.note FROM umpire_entries u JOIN entries e "
        "ON e.id = u.entry");
    while (u->step()) {
        LogEntry& e = details[u->integer(0)];
        e.player = u->number(1);
        e.detail = u->number(2);
        e.note = u->text(3);
    }
    const auto q =
        query("SELECT e.id, e.match, e.set_no, e.kind, e.side, e.clock_us, e.at_ms FROM entries e",
              " ORDER BY e.id");
    while (q->step()) {
        LogEntry e;
        const auto detail = details.find(q->integer(0));
        if (detail != details.end()) e = std::move(detail->second);
        e.set = q->number(2);
        e.kind = static_cast<LogEntry::Kind>(q->number(3));
        e.side = sideOf(q->number(4));
        e.clock = q->integer(5);
        e.at = q->integer(6);
        each(q->integer(1), std::move(e));
    }
}

std::vector<LogEntry> MatchLog::entries(std::int64_t match) const {
    std::vector<LogEntry> out;
    readEntries(match, [&](std::int64_t, LogEntry e) { out.push_back(std::move(e)); });
    return out;
}

std::vector<MatchLog::StoredLog> MatchLog::everything() const {
    std::vector<StoredLog> out;
    for (StoredMatch& m : matches()) out.push_back({std::move(m), {}});
    std::map<std::int64_t, std::size_t> at;
    for (std::size_t i = 0; i < out.size(); ++i) at[out[i].match.id] = i;
    Statement counts(db_, "SELECT match, count(*) FROM entries GROUP BY match");
    while (counts.step()) {
        if (const auto it = at.find(counts.integer(0)); it != at.end())
            out[it->second].entries.reserve(static_cast<std::size_t>(counts.integer(1)));
    }
    readEntries(std::nullopt, [&](std::int64_t match, LogEntry e) {
        if (const auto it = at.find(match); it != at.end())
            out[it->second].entries.push_back(std::move(e));
    });
    return out;
}

std::int64_t MatchLog::entryCount() const {
    Statement q(db_, "SELECT count(*) FROM entries");
    return q.step() ? q.integer(0) : 0;
}

}  // namespace courtmark
