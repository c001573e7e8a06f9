// A history that is only locked, read-only or newer is never set aside; one that is damaged
// is, under a name of its own; a write that fails waits and is retried. Each held by a real
// second process, an unprivileged user or a full file system, as a user's machine has them.

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "matchlog/data_lock.h"
#include "matchlog/match_history.h"
#include "matchlog/match_log.h"

namespace courtmark {
namespace {

namespace fs = std::filesystem;
using rules::Side;

const rules::Format kTo21 = *rules::formatFor(21, 3);

struct Scratch {
    Scratch() {
        dir = fs::temp_directory_path() /
              ("courtmark-trust-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& n) const { return (dir / n).string(); }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& f : fs::directory_iterator(dir)) out.insert(f.path().filename().string());
        return out;
    }
    fs::path dir;
};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

MatchSetup single(std::int64_t startedAt, const char* a = "ANN", const char* b = "CID") {
    MatchSetup s;
    s.kind = 1;
    s.sets = 3;
    s.points = 21;
    s.name = {a, b};
    s.firstServer = 1;
    s.startedAt = startedAt;
    return s;
}

// A log with one finished match of a few rallies, closed cleanly.
void keepOneMatch(const std::string& path) {
    MatchLog log(path);
    ASSERT_TRUE(log.durable()) << log.problem();
    log.beginMatch(single(1000));
    rules::SetStart start;
    start.server = Side::A;
    log.beginSet(1, start, 21, {0, 0}, 0);
    for (int i = 0; i < 5; ++i) log.rally(kTo21, i % 2 ? Side::B : Side::A, i * 1000000);
    log.endMatch(MatchOutcome::Finished, 2000);
}

// Plays three rallies of a new match: scoring goes on whatever the history can keep.
std::array<int, 2> playThree(MatchLog& log) {
    log.beginMatch(single(9000, "NEW", "ONE"));
    rules::SetStart start;
    start.server = Side::A;
    log.beginSet(1, start, 21, {0, 0}, 0);
    log.rally(kTo21, Side::A, 1000000);
    log.rally(kTo21, Side::A, 2000000);
    log.rally(kTo21, Side::B, 3000000);
    return log.state(kTo21).score;
}

void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

int userVersion(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &q, nullptr);
    const int v = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
    sqlite3_finalize(q);
    sqlite3_close(db);
    return v;
}

// A second process that holds the database the way another program would: it runs
// `statements` and keeps its connection (and whatever lock they took) until let go.
class Holder {
  public:
    Holder(const std::string& path, const char* statements) {
        int ready[2];
        int release[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(2);
            if (sqlite3_exec(db, statements, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
            const char held = 1;
            if (write(ready[1], &held, 1) != 1) _exit(4);
            char any = 0;
            while (read(release[0], &any, 1) > 0) {
            }
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char held = 0;
        EXPECT_EQ(read(ready[0], &held, 1), 1) << "the holder did not take the lock";
        close(ready[0]);
    }
    ~Holder() { letGo(); }
    void letGo() {
        if (pid_ <= 0) return;
        close(release_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

  private:
    pid_t pid_ = 0;
    int release_ = -1;
};

struct LockCase {
    const char* name;
    const char* journal;       // the database's journal mode when the other program holds it
    MatchLog::Access access;   // what the log then is
    std::size_t matchesShown;  // what the history shows meanwhile
};

class LockedHistory : public ::testing::TestWithParam<LockCase> {};

// Another program's exclusive transaction: waited for, then the history is shown read-only
// (a write-ahead log lets it be read) or not at all (a rollback journal does not), and said
// why; the file is never moved aside, and once let go it opens as ever.
TEST_P(LockedHistory, IsWaitedForAndNeverSetAside) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    keepOneMatch(path);
    sql(path, (std::string("PRAGMA journal_mode=") + GetParam().journal).c_str());
    const std::string before = contents(path);
    {
        Holder other(path,
                     "BEGIN EXCLUSIVE; INSERT INTO matches(id, started_at, kind, sets, "
                     "points, name1, partner1, name2, partner2, toss, choice, position1, "
                     "position2, first_server) VALUES(99, 5, 1, 1, 21, 'X', '', 'Y', '', "
                     "1, 1, 0, 0, 1)");
        MatchLog log(path);
        EXPECT_EQ(log.access(), GetParam().access);
        EXPECT_FALSE(log.durable());
        EXPECT_NE(log.problem().find("another program is using the match history"),
                  std::string::npos)
            << log.problem();
        EXPECT_NE(log.problem().find("New matches cannot be kept"), std::string::npos);
        EXPECT_EQ(log.matches().size(), GetParam().matchesShown);
        EXPECT_EQ(playThree(log), (std::array<int, 2>{2, 1}));
        EXPECT_TRUE(log.unsaved());
        for (const std::string& name : scratch.names())
            EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
        other.letGo();
    }
    // The other program rolled back: the file is as it was, and it is the history again.
    EXPECT_EQ(contents(path), before);
    MatchLog log(path);
    EXPECT_TRUE(log.durable());
    EXPECT_EQ(log.problem(), "");
    EXPECT_EQ(log.matches().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockedHistory,
    ::testing::Values(LockCase{"write_ahead_log", "WAL", MatchLog::Access::ReadOnly, 1},
                      LockCase{"rollback_journal", "DELETE", MatchLog::Access::InMemory, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A folder or file that cannot be written, as an unprivileged user.

// Runs `body` in a child process as the user nobody (when this one is root, whom permission
// bits do not stop) and gives what it printed.
std::string asNobody(const std::function<std::string()>& body) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        if (getuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(5);
        const std::string said = body();
        if (write(out[1], said.data(), said.size()) < 0) _exit(6);
        _exit(0);
    }
    close(out[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return said;
}

struct ReadOnlyCase {
    const char* name;
    fs::perms folder;
    std::optional<fs::perms> file;  // none: there is no history yet
    MatchLog::Access access;
    std::size_t matchesShown;
};

class ReadOnlyHistory : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyHistory, IsShownReadOnlyAndSaysNewMatchesCannotBeKept) {
    Scratch scratch;
    const fs::path folder = scratch.dir / "data";
    fs::create_directories(folder);
    const std::string path = (folder / "matches.sqlite").string();
    if (GetParam().file) {
        keepOneMatch(path);
        fs::permissions(path, *GetParam().file);
    }
    fs::permissions(folder, GetParam().folder);
    const std::string before = GetParam().file ? contents(path) : "";
    const std::string said = asNobody([&] {
        MatchLog log(path);
        std::ostringstream out;
        out << static_cast<int>(log.access()) << '|' << log.matches().size() << '|';
        const auto score = playThree(log);
        out << score[0] << ':' << score[1] << '|' << log.unsaved() << '|' << log.problem();
        return out.str();
    });
    std::ostringstream expected;
    expected << static_cast<int>(GetParam().access) << '|' << GetParam().matchesShown << "|2:1|1|";
    EXPECT_EQ(said.substr(0, expected.str().size()), expected.str()) << said;
    EXPECT_NE(said.find("New matches cannot be kept"), std::string::npos) << said;
    EXPECT_EQ(said.find("set aside"), std::string::npos) << said;
    EXPECT_EQ(said.find("moved aside"), std::string::npos) << said;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    if (GetParam().file) {
        EXPECT_EQ(contents(path), before);
    }
    for (const auto& f : fs::directory_iterator(folder))
        EXPECT_EQ(f.path().filename().string().find("unreadable"), std::string::npos);
}

constexpr fs::perms kReadable =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kOpen =
    kReadable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(
    Table, ReadOnlyHistory,
    ::testing::Values(
        ReadOnlyCase{"read_only_folder_and_file", kOpen, kReadable, MatchLog::Access::ReadOnly, 1},
        ReadOnlyCase{"read_only_folder", kOpen, kReadable | fs::perms::others_write,
                     MatchLog::Access::ReadOnly, 1},
        ReadOnlyCase{"read_only_file", fs::perms::all, kReadable, MatchLog::Access::ReadOnly, 1},
        ReadOnlyCase{"read_only_folder_without_a_history", kOpen, std::nullopt,
                     MatchLog::Access::InMemory, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged files, and newer ones.

// Set aside five times over, in the same instant as like as not: five files, each its own.
TEST(SetAside, NamesNeverCollideAndEveryFileIsKept) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    for (int i = 0; i < 5; ++i) {
        std::ofstream(path, std::ios::trunc) << "not a database " << i;
        MatchLog log(path);
        EXPECT_TRUE(log.durable());
        EXPECT_NE(log.problem().find("moved aside as matches-unreadable-"), std::string::npos)
            << log.problem();
    }
    const std::regex name(R"(matches-unreadable-\d{4}-\d\d-\d\d-\d{6}-\d{3}-\d+\.sqlite)");
    std::set<std::string> kept;
    for (const std::string& n : scratch.names()) {
        if (n.find("unreadable") == std::string::npos) continue;
        EXPECT_TRUE(std::regex_match(n, name)) << n;
        kept.insert(contents(scratch.file(n)));
    }
    EXPECT_EQ(kept,
              (std::set<std::string>{"not a database 0", "not a database 1", "not a database 2",
                                     "not a database 3", "not a database 4"}));
}

TEST(SchemaVersion, ANewerDatabaseIsReadOnlyAndNeverWritten) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    keepOneMatch(path);
    sql(path, "PRAGMA user_version = 7");
    const std::string before = contents(path);
    {
        MatchLog log(path);
        EXPECT_EQ(log.access(), MatchLog::Access::ReadOnly);
        EXPECT_NE(log.problem().find("newer version of Courtmark"), std::string::npos);
        EXPECT_EQ(log.matches().size(), 1u);
        EXPECT_EQ(history(log).size(), 1u);
        EXPECT_EQ(playThree(log), (std::array<int, 2>{2, 1}));
        log.remove(log.matches()[0].id);
        EXPECT_EQ(log.matches().size(), 1u);
    }
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(userVersion(path), 7);
}

// A database of an earlier version, as each was written: brought up in one transaction, its
// summaries built from its logs where the version lacked them, the same a log kept since
// would have; the umpire's entries keep their notes wherever their table was.
struct OldSchema {
    const char* name;
    const char* downgrade;  // what the earlier version lacked
    bool keepsNotes;        // its umpire's table was there
    bool keepsCourtEnd;     // the column of the toss's end
    bool keepsDetails;      // the table of the score sheet's details
};

class SchemaVersionFrom : public ::testing::TestWithParam<OldSchema> {};

TEST_P(SchemaVersionFrom, AnOldDatabaseIsBroughtUpAndGetsItsSummariesFromItsLogs) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    std::vector<MatchSummary> kept;
    {
        MatchLog log(path);
        playThree(log);
        log.endMatch(MatchOutcome::Abandoned, 5);
        MatchSetup setup = single(3000);
        setup.choice = 3;
        setup.courtEnd = 2;
        log.beginMatch(setup);
        rules::SetStart start;
        start.server = Side::B;
        log.beginSet(1, start, 21, {0, 0}, 0);
        for (int i = 0; i < 21; ++i) log.rally(kTo21, Side::B, i);
        log.beginSet(2, start, 21, {0, 1}, 0);
        log.rally(kTo21, Side::A, 7);
        log.takeBack(Side::A, 8);
        log.rally(kTo21, Side::B, 9);
        LogEntry retires{.kind = LogEntry::Kind::Retire, .side = Side::B};
        retires.note = "ankle";
        log.umpire(retires, 10);
        log.endMatch(MatchOutcome::Finished, 11);
        EXPECT_TRUE(log.keepDetails(log.matchId(), {"Open", "3", "KIM", "LEE"}));
        for (const MatchLog::Listed& row : log.listed()) kept.push_back(row.summary);
    }
    sql(path, GetParam().downgrade);
    MatchLog log(path);
    EXPECT_TRUE(log.durable());
    EXPECT_EQ(log.problem(), "");
    std::vector<MatchSummary> rebuilt;
    for (const MatchLog::Listed& row : log.listed()) {
        rebuilt.push_back(row.summary);
        MatchReplay play = replay(row.match.setup, log.entries(row.match.id));
        EXPECT_EQ(row.summary, summaryOf(play));
    }
    EXPECT_EQ(rebuilt, kept);
    ASSERT_EQ(kept.size(), 2u);  // newest first
    EXPECT_EQ(kept[0].sets.at(0).score, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(kept[1].setsWon, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(kept[1].sets.at(1).score, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(kept[1].ending, (MatchEnding{LogEntry::Kind::Retire, Side::A}));
    EXPECT_EQ(userVersion(path), 4);
    EXPECT_EQ(log.matches()[1].setup.courtEnd, GetParam().keepsCourtEnd ? 2 : 0);
    EXPECT_EQ(log.details(log.matches()[1].id),
              GetParam().keepsDetails ? std::optional(MatchDetails{"Open", "3", "KIM", "LEE"})
                                      : std::nullopt);
    const std::vector<LogEntry> entries = log.entries(log.matches()[1].id);
    ASSERT_EQ(entries.back().kind, LogEntry::Kind::Retire);
    EXPECT_EQ(entries.back().note, GetParam().keepsNotes ? "ankle" : "");
    // The umpire's entries are kept from now on, whatever the version was.
    log.beginMatch(single(99000));
    log.beginSet(1, rules::SetStart{}, 21, {0, 0}, 0);
    log.umpire({.kind = LogEntry::Kind::Walkover, .side = Side::A}, 0);
    log.endMatch(MatchOutcome::Finished, 12);
    EXPECT_TRUE(log.keepDetails(log.matchId(), {"Final", "1", "", ""}));
    EXPECT_EQ(log.listed()[0].summary.ending, (MatchEnding{LogEntry::Kind::Walkover, Side::B}));
    EXPECT_EQ(log.details(log.listed()[0].match.id), (MatchDetails{"Final", "1", "", ""}));
    EXPECT_EQ(log.pendingWrites(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchemaVersionFrom,
    ::testing::Values(
        OldSchema{"before_the_versions",
                  "DROP TABLE summaries; DROP TABLE umpire_entries; DROP TABLE match_details; "
                  "ALTER TABLE matches DROP COLUMN court_end; PRAGMA user_version = 0",
                  false, false, false},
        // A build without the versions that knew the umpire's table, the toss's end and the
        // score sheet's details.
        OldSchema{"before_the_versions_with_the_later_tables",
                  "DROP TABLE summaries; PRAGMA user_version = 0", true, true, true},
        // Version 1 written to by such a build: its umpire's entries, its summaries without
        // their endings.
        OldSchema{"version_1",
                  "ALTER TABLE summaries DROP COLUMN ended_by; "
                  "ALTER TABLE summaries DROP COLUMN winner; PRAGMA user_version = 1",
                  true, true, true},
        OldSchema{"version_2",
                  "ALTER TABLE matches DROP COLUMN court_end; DROP TABLE match_details; "
                  "PRAGMA user_version = 2",
                  true, false, false},
        OldSchema{"version_3", "DROP TABLE match_details; PRAGMA user_version = 3", true, true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The check: only after a run that did not close the log.

TEST(IntegrityCheck, RunsOnlyAfterAnUncleanEndAndSetsADamagedFileAside) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    keepOneMatch(path);
    {
        MatchLog log(path);
        EXPECT_FALSE(log.checkDue());
    }
    // A run killed with the log open.
    const pid_t child = fork();
    if (child == 0) {
        MatchLog* log = new MatchLog(path);
        _exit(log->durable() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    {
        MatchLog log(path);
        EXPECT_TRUE(log.checkDue());
        EXPECT_TRUE(MatchLog::checkFile(path));
    }
    {
        MatchLog log(path);
        EXPECT_FALSE(log.checkDue());
    }
    // Enough matches for pages beyond the schema's, then one of them overwritten.
    {
        MatchLog log(path);
        for (int i = 0; i < 300; ++i) playThree(log);
    }
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // Past the schema's page, the headers of the tables' pages.
        f.seekp(4096 * 2);
        const std::string junk(3 * 4096, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    EXPECT_FALSE(MatchLog::checkFile(path));
    MatchLog log(path);
    ASSERT_TRUE(log.durable()) << log.problem();
    log.setAsideDamaged();
    EXPECT_TRUE(log.durable());
    EXPECT_NE(log.problem().find("damaged. It was moved aside as matches-unreadable-"),
              std::string::npos)
        << log.problem();
    EXPECT_TRUE(log.matches().empty());
}

// ---- A full disk: nothing played is lost, and the log says so until the retry.

TEST(FailedWrite, WaitsOnAFullDiskAndLandsInOrderOnceThereIsRoom) {
    Scratch scratch;
    const fs::path mount = scratch.dir / "small";
    fs::create_directories(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount.string()};
    const std::string path = (mount / "matches.sqlite").string();
    std::vector<Micros> played;
    {
        MatchLog log(path);
        ASSERT_TRUE(log.durable()) << log.problem();
        log.beginMatch(single(1000));
        rules::SetStart start;
        start.server = Side::A;
        const rules::Format endless{.target = 1 << 30, .cap = 1 << 30};
        log.beginSet(1, start, 0, {0, 0}, 0);
        // The rest of the disk taken by another file.
        {
            std::ofstream filler((mount / "filler").string(), std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), block.size())) {
            }
        }
        Micros clock = 0;
        while (!log.unsaved() && clock < 100000000) {
            log.rally(endless, Side::A, ++clock);
            played.push_back(clock);
        }
        ASSERT_TRUE(log.unsaved()) << "the disk never filled";
        EXPECT_EQ(log.writeError(), "the disk is full");
        // Scoring goes on, and what is played waits with what failed: the umpire's entries
        // too, the point a fault gives and the match's end.
        for (int i = 0; i < 5; ++i) {
            log.rally(endless, Side::B, ++clock);
            played.push_back(clock);
        }
        LogEntry warning{.kind = LogEntry::Kind::Warning, .side = Side::A};
        warning.note = "kept while the disk was full";
        log.umpire(warning, ++clock);
        played.push_back(clock);
        EXPECT_TRUE(log.fault(endless, {.kind = LogEntry::Kind::Fault, .side = Side::A}, ++clock));
        played.push_back(clock);
        log.umpire({.kind = LogEntry::Kind::Retire, .side = Side::A}, ++clock);
        played.push_back(clock);
        log.endMatch(MatchOutcome::Finished, 3000);
        EXPECT_TRUE(log.keepDetails(log.matchId(), {"Club night", "2", "", ""}));
        EXPECT_TRUE(log.unsaved());
        EXPECT_FALSE(log.retry());
        fs::remove(mount / "filler");
        EXPECT_TRUE(log.retry());
        EXPECT_FALSE(log.unsaved());
        EXPECT_EQ(log.writeError(), "");
    }
    MatchLog log(path);
    const auto matches = log.matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].outcome, MatchOutcome::Finished);
    EXPECT_EQ(log.details(matches[0].id), (MatchDetails{"Club night", "2", "", ""}));
    std::vector<Micros> kept;
    std::string note;
    for (const LogEntry& e : log.entries(matches[0].id)) {
        if (e.kind != LogEntry::Kind::SetStart) kept.push_back(e.clock);
        if (e.kind == LogEntry::Kind::Warning) note = e.note;
    }
    EXPECT_EQ(kept, played);
    EXPECT_EQ(note, "kept while the disk was full");
    // Every rally and the fault's point; the warning and the retirement give none.
    const MatchSummary summary = log.listed()[0].summary;
    EXPECT_EQ(summary.sets.at(0).score[0] + summary.sets[0].score[1],
              static_cast<int>(played.size()) - 2);
    EXPECT_EQ(summary.ending, (MatchEnding{LogEntry::Kind::Retire, Side::B}));
}

// ---- One writer a data folder.

TEST(DataLock, OneWriterAFolderTheOtherIsTold) {
    Scratch scratch;
    {
        DataLock first(scratch.dir.string());
        EXPECT_TRUE(first.held());
        // A second process on the same folder.
        const pid_t child = fork();
        if (child == 0) {
            DataLock second(scratch.dir.string());
            _exit(second.taken() && !second.held() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    DataLock again(scratch.dir.string());
    EXPECT_TRUE(again.held());
    DataLock none("");
    EXPECT_FALSE(none.held());
    EXPECT_FALSE(none.taken());
}

}  // namespace
}  // namespace courtmark
