#include "matchlog/match_log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <utility>

namespace courtmark {

namespace {

// The schema's versions, each a step from the one before, kept in PRAGMA user_version:
// 0  the log's own tables (a database from before the versions);
// 1  the summary rows beside the log, and the indexes the history list reads by;
// 2  the umpire's entries (cards, endings, play standing, shuttles, marks) with their player,
//    detail and note, and in the summary rows how the umpire ended a match;
// 3  the end of the court the toss's winner chose, with the match's set-up;
// 4  the score sheet's details of a match (event, court, umpire, service judge).
// A database of an earlier version is brought up to this one in one transaction.
constexpr int kSchemaVersion = 4;

constexpr const char* kLogTables = R"sql(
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
)sql";

// What each version adds to the one before it: kSteps[v - 1] brings version v - 1 to v. A
// step that adds a column to a table is left out where the column is there already (a build
// without the versions added it).
struct Step {
    const char* sql;
    const char* table = nullptr;
    const char* column = nullptr;
};
constexpr Step kSteps[] = {
    {R"sql(
CREATE TABLE IF NOT EXISTS summaries(
  match INTEGER PRIMARY KEY REFERENCES matches(id) ON DELETE CASCADE,
  won1 INTEGER NOT NULL, won2 INTEGER NOT NULL, duration_us INTEGER NOT NULL,
  sets TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS matches_by_start ON matches(started_at DESC, id DESC);
CREATE INDEX IF NOT EXISTS matches_in_play ON matches(outcome);
)sql"},
    // A database of version 0 that a build without the versions wrote may hold the umpire's
    // table already.
    {R"sql(
CREATE TABLE IF NOT EXISTS umpire_entries(
  entry INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,
  player INTEGER NOT NULL, detail INTEGER NOT NULL, note TEXT NOT NULL);
ALTER TABLE summaries ADD COLUMN ended_by INTEGER NOT NULL DEFAULT 0;
ALTER TABLE summaries ADD COLUMN winner INTEGER NOT NULL DEFAULT 0;
)sql"},
    {"ALTER TABLE matches ADD COLUMN court_end INTEGER NOT NULL DEFAULT 0", "matches", "court_end"},
    // A build without the versions made this table on the first details kept.
    {R"sql(
CREATE TABLE IF NOT EXISTS match_details(
  match INTEGER PRIMARY KEY REFERENCES matches(id) ON DELETE CASCADE,
  event TEXT NOT NULL, court TEXT NOT NULL, umpire TEXT NOT NULL, service_judge TEXT NOT NULL);
)sql"},
};
static_assert(std::size(kSteps) == kSchemaVersion);

// How long a busy database is waited for before the log gives up on it.
constexpr int kBusyMillis = 1500;

// What the user is told, once, when the history is not what it should be.
constexpr TextId kLockedReadOnly =
    CM_TEXT("History",
            "The history is shown read-only: another program is using the match "
            "history. New matches cannot be kept until it lets go of it.");
constexpr TextId kLockedUnread =
    CM_TEXT("History",
            "The history cannot be shown: another program is using the match "
            "history. New matches cannot be kept until it lets go of it.");
constexpr TextId kDeniedReadOnly =
    CM_TEXT("History",
            "The history is shown read-only: its file or folder cannot be written. "
            "New matches cannot be kept.");
constexpr TextId kDeniedUnread =
    CM_TEXT("History",
            "The history cannot be read or kept: its file or folder cannot be used. "
            "New matches cannot be kept.");
constexpr TextId kNewer =
    CM_TEXT("History",
            "The history was written by a newer version of Courtmark, so it is shown "
            "read-only. New matches cannot be kept.");
constexpr TextId kNotMovable = CM_TEXT(
    "History", "The match history could not be read, nor moved aside. New matches cannot be kept.");
// A file set aside, under the name it was given.
constexpr TextId kSetAsideUnread =
    CM_TEXT("History",
            "The match history could not be read. It was moved aside as %1, and new "
            "matches will be kept.");
constexpr TextId kSetAsideDamaged =
    CM_TEXT("History",
            "The match history was damaged. It was moved aside as %1, and new "
            "matches will be kept.");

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

// Whether the table has the column (a database read as it stands may be of a version without
// it); false when there is no such table.
bool hasColumn(sqlite3* db, const char* table, const char* column) {
    Statement q(db, "SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2");
    q.bind(std::string(table)).bind(std::string(column));
    return q.step() && q.integer(0) == 1;
}

constexpr const char* kInsertEntry =
    "INSERT INTO entries(match, set_no, kind, side, clock_us, at_ms) VALUES(?,?,?,?,?,?)";
constexpr const char* kInsertStart =
    "INSERT INTO set_starts VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kInsertUmpire = "INSERT INTO umpire_entries VALUES(?,?,?,?)";

constexpr const char* kInsertMatch =
    "INSERT INTO matches(id, started_at, kind, sets, points, name1, partner1, name2, partner2, "
    "toss, choice, position1, position2, first_server, outcome, ended_at, court_end) "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kFinishMatch =
    "UPDATE matches SET started_at = ?, kind = ?, sets = ?, points = ?, name1 = ?, "
    "partner1 = ?, name2 = ?, partner2 = ?, toss = ?, choice = ?, position1 = ?, "
    "position2 = ?, first_server = ?, outcome = ?, ended_at = ?, court_end = ? WHERE id = ?";

constexpr const char* kWriteSummary =
    "INSERT OR REPLACE INTO summaries(match, won1, won2, duration_us, sets, ended_by, winner) "
    "VALUES(?,?,?,?,?,?,?)";

// Entries that name a side: whose rally, take-back, card, retirement or injury.
bool namesSide(LogEntry::Kind kind) {
    return kind == LogEntry::Kind::Rally || kind == LogEntry::Kind::TakeBack || umpireEntry(kind);
}

// The entries that end a match without its last rally.
bool endsMatch(LogEntry::Kind kind) {
    return kind == LogEntry::Kind::Retire || kind == LogEntry::Kind::Walkover ||
           kind == LogEntry::Kind::Disqualify;
}

enum class Failure { None, Damaged, Busy, Denied };

Failure failureOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Failure::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Failure::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Failure::Busy;
        default:
            return Failure::Denied;
    }
}

// The result code of running the statements, or of reading their first row.
int run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same for a statement prepared earlier, made ready for its next use.
int runPrepared(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int userVersion(sqlite3* db, int& version) {
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &q, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(q);
        if (rc == SQLITE_ROW) {
            version = sqlite3_column_int(q, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(q);
    return rc;
}

// Reads the schema: the first read of a file, where SQLite finds out what the file is.
int probe(sqlite3* db) {
    return run(db, "SELECT count(*) FROM sqlite_master");
}

//: Why a write failed, after "Kept on screen until it can be written:".
TextId writeErrorText(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return CM_TEXT("History", "the disk is full");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return CM_TEXT("History", "another program is using the match history");
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return CM_TEXT("History", "the match history cannot be written");
        default:
            return CM_TEXT("History", "the disk could not be written");
    }
}

// A name beside the file that no other file has: the time to the millisecond and a counter,
// taken by creating it exclusively, so two set aside in the same instant keep both.
std::optional<std::string> asideName(const std::string& path) {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[40];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    std::snprintf(stamp + n, sizeof stamp - n, "-%03d", static_cast<int>(now % 1000));
    const std::filesystem::path p(path);
    for (int counter = 1; counter < 1000; ++counter) {
        const std::string name =
            (p.parent_path() / (p.stem().string() + "-unreadable-" + stamp + "-" +
                                std::to_string(counter) + p.extension().string()))
                .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The marker of an open log: there while a run has the log open, gone after a clean close.
std::string markerOf(const std::string& path) {
    return path + "-open";
}

// A path as an SQLite URI ("file:/a%20b/c.sqlite"), every byte that could mean something
// there escaped.
std::string fileUri(const std::string& path) {
    std::string out = "file:";
    const std::string absolute = std::filesystem::absolute(path).string();
    for (const unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string setsText(const std::vector<SetSummary>& sets) {
    std::string out;
    for (const SetSummary& s : sets) {
        if (!out.empty()) out += ';';
        out += std::to_string(s.number) + ' ' + std::to_string(s.score[0]) + ' ' +
               std::to_string(s.score[1]) + ' ' +
               std::to_string(!s.winner ? 0 : sideNumber(*s.winner)) + ' ' +
               std::to_string(s.duration);
    }
    return out;
}

std::vector<SetSummary> setsOf(std::string_view text) {
    std::vector<SetSummary> out;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view one = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        long long v[5] = {0, 0, 0, 0, 0};
        const char* p = one.data();
        const char* const last = one.data() + one.size();
        for (long long& x : v) {
            while (p < last && *p == ' ') ++p;
            p = std::from_chars(p, last, x).ptr;
        }
        SetSummary s;
        s.number = static_cast<int>(v[0]);
        s.score = {static_cast<int>(v[1]), static_cast<int>(v[2])};
        if (v[3] != 0) s.winner = sideOf(static_cast<int>(v[3]));
        s.duration = v[4];
        out.push_back(s);
    }
    return out;
}

MatchSummary summaryFrom(std::vector<SetSummary> sets) {
    MatchSummary out;
    out.sets = std::move(sets);
    for (const SetSummary& s : out.sets) {
        if (s.winner) ++out.setsWon[rules::index(*s.winner)];
        out.duration += s.duration;
    }
    return out;
}

}  // namespace

struct MatchLog::Statements {
    Statements(sqlite3* db) {
        sqlite3_prepare_v2(db, kInsertEntry, -1, &insertEntry, nullptr);
        sqlite3_prepare_v2(db, kInsertStart, -1, &insertStart, nullptr);
        sqlite3_prepare_v2(db, kInsertUmpire, -1, &insertUmpire, nullptr);
        sqlite3_prepare_v2(db, kWriteSummary, -1, &writeSummary, nullptr);
        sqlite3_prepare_v2(db, kInsertMatch, -1, &insertMatch, nullptr);
        sqlite3_prepare_v2(db, kFinishMatch, -1, &finishMatch, nullptr);
        sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
        sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    }
    ~Statements() {
        sqlite3_finalize(insertEntry);
        sqlite3_finalize(insertStart);
        sqlite3_finalize(insertUmpire);
        sqlite3_finalize(writeSummary);
        sqlite3_finalize(insertMatch);
        sqlite3_finalize(finishMatch);
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
    }
    sqlite3_stmt* insertEntry = nullptr;
    sqlite3_stmt* insertStart = nullptr;
    sqlite3_stmt* insertUmpire = nullptr;
    sqlite3_stmt* writeSummary = nullptr;
    sqlite3_stmt* insertMatch = nullptr;
    sqlite3_stmt* finishMatch = nullptr;
    // Every write's transaction, which would otherwise be parsed again at each rally.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
};

MatchLog::MatchLog(const std::string& path, Message readOnlyBecause) : path_(path) {
    if (path == ":memory:") {
        openInMemory(Message());
        access_ = Access::Writable;
    } else if (!readOnlyBecause.empty()) {
        openReadOnly(readOnlyBecause);
    } else {
        open(false);
    }
}

MatchLog::~MatchLog() {
    close();
    // A clean close: the next run need not check the file.
    if (marked_) ::unlink(markerOf(path_).c_str());
}

void MatchLog::close() {
    statements_.reset();
    umpireTable_.reset();
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

namespace {

// Brings a database of an earlier version to this one, in the transaction the caller holds:
// each step after `version` in turn, then the summary rows that the steps made or changed
// rebuilt from the logs (every match's from version 0; from version 1, those of the matches
// with entries of the umpire's, which only a build without the versions could have written).
int runStep(sqlite3* db, const Step& step) {
    if (step.column != nullptr && hasColumn(db, step.table, step.column)) return SQLITE_OK;
    return run(db, step.sql);
}

int migrate(sqlite3* db, int version,
            const std::function<int(const char* whichMatches)>& rebuildSummaries) {
    if (version >= kSchemaVersion) return SQLITE_OK;
    int rc = version == 0 ? run(db, kLogTables) : SQLITE_OK;
    for (int step = version; rc == SQLITE_OK && step < kSchemaVersion; ++step)
        rc = runStep(db, kSteps[step]);
    if (rc == SQLITE_OK && version == 0) rc = rebuildSummaries("SELECT id, sets FROM matches");
    if (rc == SQLITE_OK && version == 1)
        rc = rebuildSummaries(
            "SELECT m.id, m.sets FROM matches m WHERE m.id IN (SELECT e.match FROM entries e "
            "JOIN umpire_entries u ON u.entry = e.id)");
    if (rc == SQLITE_OK)
        rc = run(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    return rc;
}

// The whole schema of this version, on an empty database.
int createSchema(sqlite3* db) {
    int rc = run(db, kLogTables);
    for (const Step& step : kSteps)
        if (rc == SQLITE_OK) rc = runStep(db, step);
    if (rc == SQLITE_OK)
        rc = run(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
    return rc;
}

}  // namespace

void MatchLog::open(bool afterSetAside) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path_, ec);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        close();
        if (existed)
            openReadOnly(kDeniedReadOnly);
        else
            openInMemory(kDeniedUnread);
        return;
    }
    sqlite3_busy_timeout(db_, kBusyMillis);
    int version = 0;
    int rc = probe(db_);
    if (rc == SQLITE_OK) rc = userVersion(db_, version);
    const auto giveUp = [&](int code, bool canRead) {
        close();
        switch (failureOf(code)) {
            case Failure::Damaged:
                if (!afterSetAside) return setAside(false);
                return openInMemory(kNotMovable);
            case Failure::Busy:
                return canRead ? openReadOnly(kLockedReadOnly) : openInMemory(kLockedUnread);
            default:
                return canRead ? openReadOnly(kDeniedReadOnly) : openInMemory(kDeniedUnread);
        }
    };
    if (rc != SQLITE_OK) return giveUp(rc, failureOf(rc) == Failure::Denied);
    if (version > kSchemaVersion) {
        close();
        return openReadOnly(kNewer);
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        close();
        return openReadOnly(kDeniedReadOnly);
    }
    // Becomes the writer: the write-ahead log, then the schema brought up to date in one
    // transaction. Committed entries survive a kill of the app with NORMAL; only a power loss
    // may take the last ones, and no commit waits for the disk.
    rc = run(db_, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = run(db_, "PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK) rc = run(db_, "PRAGMA foreign_keys=ON");
    if (rc == SQLITE_OK) rc = run(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        rc = migrate(db_, version, [this](const char* whichMatches) {
            Statement ids(db_, whichMatches);
            std::vector<std::pair<std::int64_t, int>> all;
            while (ids.step()) all.emplace_back(ids.integer(0), ids.number(1));
            for (const auto& [id, sets] : all) {
                MatchSetup setup;
                setup.sets = sets;
                Replayer replayer(setup);
                eachEntry(id, [&](const LogEntry& e) { replayer.add(e); });
                if (!prepare() || !writeSummary(id, summaryOf(replayer.finish())))
                    return sqlite3_errcode(db_);
            }
            return SQLITE_OK;
        });
        if (rc == SQLITE_OK) {
            rc = run(db_, "COMMIT");
        }
        if (rc != SQLITE_OK) run(db_, "ROLLBACK");
    }
    if (rc != SQLITE_OK) return giveUp(rc, true);
    if (!prepare()) return giveUp(sqlite3_errcode(db_), true);
    access_ = Access::Writable;
    // The marker of a run that ended without closing the log asks for the check.
    const std::string marker = markerOf(path_);
    checkDue_ = existed && std::filesystem::exists(marker, ec);
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        marked_ = true;
    }
    Statement inPlay(db_, "SELECT id FROM matches WHERE outcome = 0 ORDER BY id DESC LIMIT 1");
    if (inPlay.step()) resumable_ = inPlay.integer(0);
    Statement last(db_, "SELECT max(id) FROM matches");
    if (last.step()) nextId_ = last.integer(0) + 1;
}

bool MatchLog::prepare() {
    if (statements_) return true;
    statements_ = std::make_unique<Statements>(db_);
    if (statements_->insertEntry && statements_->insertStart && statements_->insertUmpire &&
        statements_->writeSummary && statements_->insertMatch && statements_->finishMatch &&
        statements_->begin && statements_->commit)
        return true;
    statements_.reset();
    return false;
}

void MatchLog::openReadOnly(const Message& why) {
    close();
    problem_ = why;
    access_ = Access::ReadOnly;
    // A database in write-ahead mode is read through its shared memory file; where that
    // cannot be made (a read-only folder) the file is read as it stands.
    for (const bool immutable : {false, true}) {
        const std::string name = immutable ? fileUri(path_) + "?immutable=1" : path_;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kBusyMillis);
            rc = probe(db_);
        }
        if (rc == SQLITE_OK) {
            Statement tables(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'matches'");
            if (tables.step() && tables.integer(0) == 1) {
                Statement last(db_, "SELECT max(id) FROM matches");
                if (last.step()) nextId_ = last.integer(0) + 1;
                return;
            }
            break;  // no history in it yet: nothing to show
        }
        close();
        if (failureOf(rc) == Failure::Busy) {
            problem_ = why == Message(kLockedReadOnly) ? Message(kLockedUnread) : why;
            break;
        }
    }
    // Nothing can be read: this run's matches live in memory, and are not kept.
    const Message told = problem_ == Message(kDeniedReadOnly) ? Message(kDeniedUnread) : problem_;
    openInMemory(told);
    access_ = Access::ReadOnly;
}

void MatchLog::openInMemory(const Message& why) {
    close();
    problem_ = why;
    access_ = Access::InMemory;
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    run(db_, "PRAGMA foreign_keys=ON");
    createSchema(db_);
    prepare();
}

// Keeps the bad file for whoever wants to look at it, and starts afresh beside it.
void MatchLog::setAside(bool damaged) {
    close();
    const std::optional<std::string> aside = asideName(path_);
    std::error_code ec;
    if (!aside) return openInMemory(kNotMovable);
    std::filesystem::rename(path_, *aside, ec);
    if (ec) {
        std::filesystem::remove(*aside, ec);
        return openInMemory(kNotMovable);
    }
    // Its write-ahead log may hold the last entries: it goes with it.
    std::filesystem::rename(path_ + "-wal", *aside + "-wal", ec);
    std::filesystem::remove(path_ + "-shm", ec);
    const std::string name = std::filesystem::path(*aside).filename().string();
    resumable_.reset();
    open(true);
    if (access_ == Access::Writable)
        problem_ = Message(damaged ? kSetAsideDamaged : kSetAsideUnread, {name});
}

bool MatchLog::checkFile(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return true;  // not this check's to say
    }
    sqlite3_busy_timeout(db, kBusyMillis);
    sqlite3_stmt* q = nullptr;
    bool ok = true;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &q, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(q);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            ok = text != nullptr && std::string_view(text) == "ok";
        } else {
            ok = failureOf(rc) != Failure::Damaged;
        }
    } else {
        ok = failureOf(sqlite3_errcode(db)) != Failure::Damaged;
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return ok;
}

void MatchLog::setAsideDamaged() {
    if (access_ != Access::Writable || path_ == ":memory:") return;
    checkDue_ = false;
    forget();
    pending_.clear();
    setAside(true);
}

void MatchLog::beginMatch(const MatchSetup& s) {
    // A new match supersedes one left in play by an earlier run.
    if (resumable_) abandonResumable(s.startedAt);
    if (match_ != 0 && !playedAny_) remove(match_);
    forget();
    const std::int64_t id = nextId_++;
    match_ = id;
    write([this, id, s] {
        return insertMatch(id, s, MatchOutcome::InPlay, 0) && writeSummary(id, {});
    });
}

void MatchLog::takeToss(int toss, int choice, int firstServer, int courtEnd) {
    if (match_ == 0) return;
    const std::int64_t id = match_;
    write([this, id, toss, choice, firstServer, courtEnd] {
        Statement update(db_,
                         "UPDATE matches SET toss = ?, choice = ?, first_server = ?, court_end = ? "
                         "WHERE id = ?");
        return update.bind(toss).bind(choice).bind(firstServer).bind(courtEnd).bind(id).run();
    });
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
    summary_ = {};
    format_.reset();
}

void MatchLog::endMatch(MatchOutcome outcome, std::int64_t endedAt) {
    if (match_ == 0) return;
    const std::int64_t id = match_;
    write([this, id, outcome, endedAt] {
        Statement update(db_, "UPDATE matches SET outcome = ?, ended_at = ? WHERE id = ?");
        return update.bind(static_cast<int>(outcome)).bind(endedAt).bind(id).run();
    });
    if (outcome == MatchOutcome::Abandoned) {
        forget();
        return;
    }
    ended_ = true;
}

// Only a match won by its last rally is reopened (its summary row follows the take-back that
// comes next); one the umpire ended stays ended.
void MatchLog::reopenMatch() {
    if (!ended()) return;
    const std::int64_t id = match_;
    write([this, id] {
        Statement update(db_, "UPDATE matches SET outcome = 0, ended_at = 0 WHERE id = ?");
        return update.bind(id).run();
    });
    ended_ = false;
}

void MatchLog::beginSet(int set, const rules::SetStart& start, int points,
                        std::array<int, 2> setsWon, Micros clock) {
    const bool nextSet = set != set_;
    if (nextSet) setBegunAt_ = wallClock_ ? wallClock_() : 0;
    set_ = set;
    start_ = start;
    rallies_.clear();
    byFault_.clear();
    derivedFor_.reset();
    breakOn_.reset();
    // Faults given while the game before was decided are this game's first points; their
    // entries are in the log already, and the set start's summary counts them. A set started
    // anew in its place keeps them for the next, as its replay does.
    if (nextSet) {
        for (rules::Side against : carried_) {
            rallies_.push_back(rules::otherSide(against));
            byFault_.push_back(true);
            playedAny_ = true;
        }
        carried_.clear();
    }
    // A set started anew keeps its place in the summary, as its replay does.
    if (!summary_.sets.empty() && summary_.sets.back().number == set) summary_.sets.pop_back();
    summary_.sets.push_back(
        {.number = set, .score = start.score, .duration = clock, .winner = std::nullopt});
    append({.kind = LogEntry::Kind::SetStart,
            .set = set,
            .clock = clock,
            .points = points,
            .setsWon = setsWon,
            .start = start});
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
    format_ = format;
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

// The point is counted before the card is written, so that the summary written with it has
// the point.
bool MatchLog::fault(const rules::Format& format, const LogEntry& entry, Micros clock) {
    rules::SetState& s = derived(format);
    const bool scores =
        !s.winner && rules::faultScores(start_, rallies_.size(), {.firstSet = set_ == 1});
    if (scores) {
        const rules::Side winner = rules::otherSide(entry.side);
        rallies_.push_back(winner);
        byFault_.push_back(true);
        rules::playRally(format, start_, s, winner);
        playedAny_ = true;
        format_ = format;
    }
    umpire(entry, clock);
    return scores;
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

// The set in play's line of the summary after a stroke: its score, winner and clock.
void MatchLog::keepSummary() {
    if (summary_.sets.empty()) return;
    SetSummary& set = summary_.sets.back();
    if (format_) {
        const rules::SetState& s = derived(*format_);
        set.score = s.score;
        set.winner = s.winner;
    } else {
        set.score = start_.score;
        set.winner.reset();
    }
    set.duration = lastClock_;
}

// The summary follows the entry as its replay does: every entry of the set in play stops its
// clock there and gives its score; a fault kept for the next set changes nothing until that
// set begins; a retirement, a walkover or a disqualification ends the match for the other side.
void MatchLog::append(const LogEntry& e) {
    lastClock_ = e.clock;
    if (match_ == 0) return;
    LogEntry stamped = e;
    stamped.at = wallClock_ ? wallClock_() : 0;
    if (!summary_.sets.empty() && e.set == summary_.sets.back().number) keepSummary();
    if (endsMatch(e.kind)) summary_.ending = MatchEnding{e.kind, rules::otherSide(e.side)};
    const std::int64_t id = match_;
    MatchSummary summary = summaryFrom(summary_.sets);
    summary.ending = summary_.ending;
    // The entry and the summary it changes land together, or neither does.
    write([this, id, stamped, summary = std::move(summary)] {
        return insertEntry(id, stamped) && writeSummary(id, summary);
    });
}

// One transaction for everything that waits, in order: all of it lands, or it all waits on.
void MatchLog::write(std::function<bool()> step) {
    if (access_ == Access::ReadOnly) return;
    pending_.push_back(std::move(step));
    retry();
}

bool MatchLog::retry() {
    if (pending_.empty()) return true;
    if (access_ == Access::ReadOnly || !statements_) return false;
    int rc = runPrepared(statements_->begin);
    bool ok = rc == SQLITE_OK;
    for (std::size_t i = 0; ok && i < pending_.size(); ++i) ok = pending_[i]();
    if (ok) {
        rc = runPrepared(statements_->commit);
        ok = rc == SQLITE_OK;
    } else {
        rc = sqlite3_extended_errcode(db_);
    }
    if (!ok) {
        if (sqlite3_get_autocommit(db_) == 0) run(db_, "ROLLBACK");
        writeError_ = writeErrorText(rc);
        return false;
    }
    pending_.clear();
    writeError_ = {};
    return true;
}

bool MatchLog::insertEntry(std::int64_t match, const LogEntry& e) {
    Statement insert(statements_->insertEntry);
    insert.bind(match).bind(e.set).bind(static_cast<int>(e.kind));
    insert.bind(namesSide(e.kind) ? sideNumber(e.side) : 0);
    insert.bind(e.clock).bind(e.at);
    return insert.run() && insertDetails(sqlite3_last_insert_rowid(db_), e);
}

bool MatchLog::insertDetails(std::int64_t entry, const LogEntry& e) {
    if (umpireEntry(e.kind)) {
        Statement details(statements_->insertUmpire);
        details.bind(entry).bind(e.player).bind(e.detail).bind(e.note);
        return details.run();
    }
    if (e.kind != LogEntry::Kind::SetStart) return true;
    const rules::SetStart& s = e.start;
    Statement start(statements_->insertStart);
    start.bind(entry).bind(e.points).bind(e.setsWon[0]);
    start.bind(e.setsWon[1]).bind(s.score[0]).bind(s.score[1]);
    start.bind(s.server ? sideNumber(*s.server) : 0).bind(s.run[0]).bind(s.run[1]);
    for (int i = 0; i < 2; ++i) {
        start.bind(s.firstName[i]).bind(s.partnerName[i]);
        start.bind(s.courts[i].left).bind(s.courts[i].right);
    }
    start.bind(s.trail[0]).bind(s.trail[1]);
    return start.run();
}

bool MatchLog::writeSummary(std::int64_t match, const MatchSummary& summary) {
    Statement write(statements_->writeSummary);
    write.bind(match).bind(summary.setsWon[0]).bind(summary.setsWon[1]).bind(summary.duration);
    write.bind(setsText(summary.sets));
    write.bind(summary.ending ? static_cast<int>(summary.ending->kind) : 0);
    write.bind(summary.ending ? sideNumber(summary.ending->winner) : 0);
    return write.run();
}

bool MatchLog::insertMatch(std::int64_t id, const MatchSetup& s, MatchOutcome outcome,
                           std::int64_t endedAt) {
    Statement insert(statements_->insertMatch);
    insert.bind(id).bind(s.startedAt).bind(s.kind).bind(s.sets).bind(s.points);
    insert.bind(s.name[0]).bind(s.partner[0]).bind(s.name[1]).bind(s.partner[1]);
    insert.bind(s.toss).bind(s.choice).bind(s.position[0]).bind(s.position[1]).bind(s.firstServer);
    insert.bind(static_cast<int>(outcome)).bind(endedAt).bind(s.courtEnd);
    return insert.run();
}

// ---- Bulk.

MatchLog::Bulk::Bulk(MatchLog& log) : log_(log) {
    // What waits goes first, so the log stays in order. Every entry added here belongs to a
    // match added just before it: the per-row check of the match's key is left out (it can
    // only be switched outside a transaction).
    ok_ = log_.access_ != Access::ReadOnly && log_.retry() && log_.statements_ &&
          run(log_.db_, "PRAGMA foreign_keys=OFF") == SQLITE_OK &&
          run(log_.db_, "BEGIN IMMEDIATE") == SQLITE_OK;
    open_ = ok_;
    // A page cache of a few megabytes keeps the indexes' pages of a long import in memory
    // instead of spilling them to the journal and reading them back.
    if (ok_) {
        Statement cache(log_.db_, "PRAGMA cache_size");
        if (cache.step()) cacheSize_ = cache.integer(0);
        run(log_.db_, ("PRAGMA cache_size=" + std::to_string(kBulkCacheKiB)).c_str());
    }
}

MatchLog::Bulk::~Bulk() {
    sqlite3_finalize(batch_);
    if (open_) run(log_.db_, "ROLLBACK");
    run(log_.db_, "PRAGMA foreign_keys=ON");
    if (cacheSize_) run(log_.db_, ("PRAGMA cache_size=" + std::to_string(*cacheSize_)).c_str());
}

std::int64_t MatchLog::Bulk::beginMatch() {
    if (!ok_) return 0;
    const std::int64_t id = log_.nextId_++;
    ok_ = log_.insertMatch(id, {}, MatchOutcome::Abandoned, 0);
    return ok_ ? id : 0;
}

bool MatchLog::Bulk::entry(std::int64_t match, const LogEntry& e) {
    if (!ok_) return false;
    if (umpireEntry(e.kind) || e.kind == LogEntry::Kind::SetStart)
        detailed_.emplace_back(waitingCount_, e);
    waiting_[static_cast<std::size_t>(waitingCount_++)] = {
        match,   e.set, static_cast<int>(e.kind), namesSide(e.kind) ? sideNumber(e.side) : 0,
        e.clock, e.at};
    return waitingCount_ < kBatch || flush();
}

// A whole batch goes in one statement; what is left of one, an entry a statement. A table
// gives each new row the id after its largest, so the batch's rows have ids in a run ending
// at the last one inserted, and the rows beside them (a set's start, an umpire's call) are
// written after it with theirs.
bool MatchLog::Bulk::flush() {
    if (!ok_) return false;
    const int count = waitingCount_;
    waitingCount_ = 0;
    const auto bind = [](Statement& insert, const Plain& p) {
        insert.bind(p.match).bind(p.set).bind(p.kind).bind(p.side).bind(p.clock).bind(p.at);
    };
    if (count == kBatch) {
        if (batch_ == nullptr) {
            std::string sql =
                "INSERT INTO entries(match, set_no, kind, side, clock_us, at_ms) VALUES";
            for (int i = 0; i < kBatch; ++i) sql += i == 0 ? "(?,?,?,?,?,?)" : ",(?,?,?,?,?,?)";
            if (sqlite3_prepare_v2(log_.db_, sql.c_str(), -1, &batch_, nullptr) != SQLITE_OK)
                return ok_ = false;
        }
        Statement insert(batch_);
        for (const Plain& p : waiting_) bind(insert, p);
        if (!insert.run()) return ok_ = false;
    } else {
        for (int i = 0; i < count; ++i) {
            Statement insert(log_.statements_->insertEntry);
            bind(insert, waiting_[static_cast<std::size_t>(i)]);
            if (!insert.run()) return ok_ = false;
        }
    }
    const std::int64_t first = sqlite3_last_insert_rowid(log_.db_) - count + 1;
    for (const auto& [at, e] : detailed_)
        if (!log_.insertDetails(first + at, e)) return ok_ = false;
    detailed_.clear();
    return true;
}

bool MatchLog::Bulk::finishMatch(std::int64_t id, const StoredMatch& m,
                                 const MatchSummary& summary) {
    if (!ok_) return false;
    const MatchSetup& s = m.setup;
    Statement update(log_.statements_->finishMatch);
    update.bind(s.startedAt).bind(s.kind).bind(s.sets).bind(s.points);
    update.bind(s.name[0]).bind(s.partner[0]).bind(s.name[1]).bind(s.partner[1]);
    update.bind(s.toss).bind(s.choice).bind(s.position[0]).bind(s.position[1]).bind(s.firstServer);
    update.bind(static_cast<int>(m.outcome)).bind(m.endedAt).bind(s.courtEnd).bind(id);
    return ok_ = update.run() && log_.writeSummary(id, summary);
}

bool MatchLog::Bulk::commit() {
    if (!flush() || !open_) return false;
    open_ = false;
    ok_ = run(log_.db_, "COMMIT") == SQLITE_OK;
    if (!ok_ && sqlite3_get_autocommit(log_.db_) == 0) run(log_.db_, "ROLLBACK");
    return ok_;
}

bool MatchLog::insert(std::span<const StoredLog> logs) {
    Bulk bulk(*this);
    for (const StoredLog& log : logs) {
        const std::int64_t id = bulk.beginMatch();
        Replayer replayer(log.match.setup);
        for (const LogEntry& e : log.entries) {
            bulk.entry(id, e);
            replayer.add(e);
        }
        bulk.finishMatch(id, log.match, summaryOf(replayer.finish()));
    }
    return bulk.commit();
}

void MatchLog::remove(std::int64_t match) {
    if (match == match_) forget();
    if (resumable_ == match) resumable_.reset();
    write([this, match] {
        return Statement(db_, "DELETE FROM matches WHERE id = ?").bind(match).run();
    });
}

std::optional<MatchLog::Replayed> MatchLog::replayResumable() const {
    if (!resumable_) return std::nullopt;
    std::optional<StoredMatch> m = match(*resumable_);
    if (!m) return std::nullopt;
    MatchReplay played = replay(m->setup, entries(m->id));
    return Replayed{std::move(*m), std::move(played)};
}

std::optional<MatchLog::Replayed> MatchLog::resume() {
    std::optional<Replayed> found = replayResumable();
    resumable_.reset();
    if (!found) return found;
    forget();
    match_ = found->match.id;
    playedAny_ = true;
    summary_ = summaryOf(found->play);
    if (found->play.sets.empty()) return found;
    const SetReplay& last = found->play.sets.back();
    set_ = last.number;
    start_ = last.start;
    rallies_ = last.rallies;
    byFault_ = last.byFault;
    // Faults given after the last set was decided still give the next set its first points.
    carried_ = found->play.carried;
    lastClock_ = last.clock;
    setBegunAt_ = last.begunAt;
    breakOn_ = last.breakAt;
    format_ = rules::playableFormat(last.points, found->match.setup.sets);
    return found;
}

void MatchLog::abandonResumable(std::int64_t endedAt) {
    if (!resumable_) return;
    const std::int64_t id = *resumable_;
    write([this, id, endedAt] {
        Statement update(db_, "UPDATE matches SET outcome = ?, ended_at = ? WHERE id = ?");
        return update.bind(static_cast<int>(MatchOutcome::Abandoned)).bind(endedAt).bind(id).run();
    });
    resumable_.reset();
}

void Replayer::settle() {
    if (out_.sets.empty()) return;
    SetReplay& set = out_.sets.back();
    const rules::Format format = rules::playableFormat(set.points, sets_);
    const rules::Opening opening{.firstSet = out_.sets.size() == 1};
    std::vector<std::size_t> removed;
    const std::vector<std::size_t> counting =
        rules::countingStrokes(format, set.start, strokes_, opening, &removed);
    set.rallies.clear();
    set.byFault.clear();
    set.entries.clear();
    for (std::size_t i : counting) {
        set.rallies.push_back(rules::pointTo(strokes_[i]));
        set.entries.push_back(entryOf_[i]);
        set.byFault.push_back(strokes_[i].kind == rules::Stroke::Kind::Fault);
    }
    for (std::size_t i : removed)
        if (markOf_[i]) takenBack_.push_back(*markOf_[i]);
    set.state = rules::playSet(format, set.start, set.rallies);
}

void Replayer::addStroke(rules::Stroke stroke, std::optional<std::size_t> mark, std::size_t entry) {
    strokes_.push_back(stroke);
    markOf_.push_back(mark);
    entryOf_.push_back(entry);
}

void Replayer::add(const LogEntry& e) {
    const std::size_t at = at_++;
    if (!out_.sets.empty() && e.set == out_.sets.back().number) {
        out_.sets.back().clock = e.clock;
        out_.sets.back().lastAt = e.at;
    }
    switch (e.kind) {
        case LogEntry::Kind::SetStart: {
            settle();
            // A set started anew keeps its place: it replaces the one of the same number, and
            // keeps when it first began, and what was played before it.
            std::int64_t begunAt = e.at;
            std::vector<SetReplay::Stretch> before;
            const bool again = !out_.sets.empty() && out_.sets.back().number == e.set;
            if (again) {
                SetReplay& old = out_.sets.back();
                begunAt = old.begunAt;
                before = std::move(old.before);
                before.push_back({std::move(old.start), std::move(old.rallies),
                                  std::move(old.entries), old.startEntry, std::move(old.byFault)});
                out_.sets.pop_back();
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
            out_.sets.push_back(std::move(set));
            strokes_.clear();
            markOf_.clear();
            entryOf_.clear();
            // Faults given before this set began give its first points.
            if (!again) {
                for (const auto& [against, mark] : std::exchange(out_.carriedMarks, {}))
                    addStroke({rules::Stroke::Kind::Fault, against}, mark, out_.markEntries[mark]);
                out_.carried.clear();
            }
            break;
        }
        case LogEntry::Kind::Rally:
        case LogEntry::Kind::TakeBack:
            if (out_.sets.empty()) break;
            addStroke({e.kind == LogEntry::Kind::Rally ? rules::Stroke::Kind::Rally
                                                       : rules::Stroke::Kind::TakeBack,
                       e.side},
                      std::nullopt, at);
            break;
        case LogEntry::Kind::Break:
            if (!out_.sets.empty()) out_.sets.back().breakAt = e.at;
            break;
        case LogEntry::Kind::BreakOver:
            if (!out_.sets.empty()) out_.sets.back().breakAt.reset();
            break;
        default:
            out_.marks.push_back(e);
            out_.markEntries.push_back(at);
            if (e.kind == LogEntry::Kind::Injury || e.kind == LogEntry::Kind::Suspend)
                out_.standing = e;
            if (e.kind == LogEntry::Kind::PlayOn) out_.standing.reset();
            if (e.kind == LogEntry::Kind::Shuttle) ++out_.shuttles;
            // After the match's end a fault only marks.
            if (e.kind != LogEntry::Kind::Fault || out_.ending) {
                if (endsMatch(e.kind)) out_.ending = e;
                break;
            }
            if (!out_.sets.empty() && e.set > out_.sets.back().number) {
                out_.carriedMarks.push_back({e.side, out_.marks.size() - 1});
                out_.carried.push_back(e.side);
            } else if (!out_.sets.empty()) {
                addStroke({rules::Stroke::Kind::Fault, e.side}, out_.marks.size() - 1, at);
            }
            break;
    }
}

MatchReplay Replayer::finish() {
    settle();
    strokes_.clear();
    markOf_.clear();
    entryOf_.clear();
    // A card whose point was taken back is gone with it.
    std::sort(takenBack_.begin(), takenBack_.end());
    takenBack_.erase(std::unique(takenBack_.begin(), takenBack_.end()), takenBack_.end());
    for (auto it = takenBack_.rbegin(); it != takenBack_.rend(); ++it) {
        out_.marks.erase(out_.marks.begin() + static_cast<std::ptrdiff_t>(*it));
        out_.markEntries.erase(out_.markEntries.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    takenBack_.clear();
    at_ = 0;
    return std::move(out_);
}

MatchReplay replay(const MatchSetup& setup, std::span<const LogEntry> entries) {
    Replayer replayer(setup);
    for (const LogEntry& e : entries) replayer.add(e);
    return replayer.finish();
}

bool umpireEntry(LogEntry::Kind kind) {
    return static_cast<int>(kind) >= static_cast<int>(LogEntry::Kind::Warning) &&
           static_cast<int>(kind) <= static_cast<int>(LogEntry::Kind::Mark);
}

MatchSummary summaryOf(const MatchReplay& play) {
    std::vector<SetSummary> sets;
    for (const SetReplay& set : play.sets)
        sets.push_back({.number = set.number,
                        .score = set.state.score,
                        .duration = set.clock,
                        .winner = set.state.winner});
    MatchSummary out = summaryFrom(std::move(sets));
    if (play.ending)
        out.ending = MatchEnding{play.ending->kind, rules::otherSide(play.ending->side)};
    return out;
}

namespace {

// The columns storedMatch() reads, in its order; a database read as it stands that has no
// court's end gives none.
std::string matchColumns(sqlite3* db) {
    return std::string(
               "m.id, m.started_at, m.ended_at, m.outcome, m.kind, m.sets, m.points, m.name1, "
               "m.partner1, m.name2, m.partner2, m.toss, m.choice, m.position1, m.position2, "
               "m.first_server, ") +
           (hasColumn(db, "matches", "court_end") ? "m.court_end" : "0");
}

MatchLog::StoredMatch storedMatch(const Statement& q) {
    MatchLog::StoredMatch m;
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
    return m;
}

}  // namespace

std::vector<MatchLog::StoredMatch> MatchLog::matches() const {
    std::vector<StoredMatch> out;
    Statement q(db_, ("SELECT " + matchColumns(db_) +
                      " FROM matches m ORDER BY m.started_at DESC, m.id DESC")
                         .c_str());
    while (q.step()) out.push_back(storedMatch(q));
    return out;
}

std::optional<MatchLog::StoredMatch> MatchLog::match(std::int64_t id) const {
    Statement q(db_, ("SELECT " + matchColumns(db_) + " FROM matches m WHERE m.id = ?").c_str());
    q.bind(id);
    if (!q.step()) return std::nullopt;
    return storedMatch(q);
}

std::vector<MatchLog::Listed> MatchLog::listed(const ListPage& page) const {
    std::vector<Listed> out;
    // A database read as it stands (read-only, of an older version) may lack the summaries,
    // or their endings: its matches are listed all the same, told by their logs.
    const bool summaries = hasColumn(db_, "summaries", "ended_by");
    Statement q(db_, ("SELECT " + matchColumns(db_) +
                      (summaries ? ", s.sets, s.ended_by, s.winner FROM matches m "
                                   "LEFT JOIN summaries s ON s.match = m.id"
                                 : ", NULL, 0, 0 FROM matches m") +
                      (page.keptOnly ? " WHERE m.outcome != 0" : "") +
                      " ORDER BY m.started_at DESC, m.id DESC LIMIT ?1 OFFSET ?2")
                         .c_str());
    q.bind(page.count).bind(page.from);
    while (q.step()) {
        Listed row{storedMatch(q), {}};
        if (summaries) {
            row.summary = summaryFrom(setsOf(q.text(17)));
            if (const int endedBy = q.number(18); endsMatch(static_cast<LogEntry::Kind>(endedBy)))
                row.summary.ending =
                    MatchEnding{static_cast<LogEntry::Kind>(endedBy), sideOf(q.number(19))};
        } else {
            Replayer replayer(row.match.setup);
            eachEntry(row.match.id, [&](const LogEntry& e) { replayer.add(e); });
            row.summary = summaryOf(replayer.finish());
        }
        out.push_back(std::move(row));
    }
    return out;
}

void MatchLog::eachEntry(std::int64_t match,
                         const std::function<void(const LogEntry&)>& each) const {
    readEntries(match, [&](std::int64_t, LogEntry e) { each(e); });
}

// Two queries: the set starts (few, with their texts), then the entries (many, numbers only),
// each start put in its place; a join would carry the starts' columns on every row.
void MatchLog::readEntries(std::optional<std::int64_t> match,
                           const std::function<void(std::int64_t, LogEntry)>& each) const {
    std::map<std::int64_t, LogEntry> starts;
    // One match's entries are found through the index of its matches; a condition that could
    // also take every match would read them all.
    const std::string which = match ? " WHERE e.match = ?1" : "";
    Statement s(db_,
                ("SELECT s.entry, s.points, s.won1, s.won2, s.score1, s.score2, s.server, s.run1, "
                 "s.run2, s.first1, s.partner1, s.left1, s.right1, s.first2, s.partner2, s.left2, "
                 "s.right2, s.trail1, s.trail2 FROM entries e JOIN set_starts s ON s.entry = e.id" +
                 which)
                    .c_str());
    if (match) s.bind(*match);
    while (s.step()) {
        LogEntry& e = starts[s.integer(0)];
        e.points = s.number(1);
        e.setsWon = {s.number(2), s.number(3)};
        rules::SetStart& start = e.start;
        start.score = {s.number(4), s.number(5)};
        if (const int server = s.number(6)) start.server = sideOf(server);
        start.run = {s.number(7), s.number(8)};
        for (int i = 0; i < 2; ++i) {
            start.firstName[i] = s.text(9 + 4 * i);
            start.partnerName[i] = s.text(10 + 4 * i);
            start.courts[i] = {s.text(11 + 4 * i), s.text(12 + 4 * i)};
        }
        start.trail = {s.text(17), s.text(18)};
    }
    // The umpire's few columns come with the entries they belong to; a database read as it
    // stands may be of a version without their table, and gives none.
    if (!umpireTable_) umpireTable_ = hasColumn(db_, "umpire_entries", "note");
    const bool umpire = *umpireTable_;
    Statement q(db_, ("SELECT e.id, e.match, e.set_no, e.kind, e.side, e.clock_us, e.at_ms, " +
                      std::string(umpire ? "u.player, u.detail, u.note FROM entries e LEFT JOIN "
                                           "umpire_entries u ON u.entry = e.id"
                                         : "0, 0, NULL FROM entries e") +
                      which + " ORDER BY e.id")
                         .c_str());
    if (match) q.bind(*match);
    while (q.step()) {
        LogEntry e;
        const auto start = starts.find(q.integer(0));
        if (start != starts.end()) e = std::move(start->second);
        e.set = q.number(2);
        e.kind = static_cast<LogEntry::Kind>(q.number(3));
        e.side = sideOf(q.number(4));
        e.clock = q.integer(5);
        e.at = q.integer(6);
        if (umpireEntry(e.kind)) {
            e.player = q.number(7);
            e.detail = q.number(8);
            e.note = q.text(9);
        }
        each(q.integer(1), std::move(e));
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
