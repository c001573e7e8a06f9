// A match killed in play and taken up again from its log: the record, every label, marker,
// court and trail of the scoreboard are what they were; the clock goes on from the last rally.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <sqlite3.h>

#include "matchlog/match_log.h"
#include "matchlog/match_restore.h"
#include "platform/memory_store.h"
#include "platform/scripted_platform.h"
#include "record/match_record.h"
#include "scene/element.h"
#include "screens/app_screens.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// One run of the app: the record in memory, the log on disk, as the app keeps them.
struct AppRun {
    explicit AppRun(const std::string& log) : matches(log), scripted(store, matches) {
        host = std::make_unique<Host>(scripted.platform(), appScreens(), scripted.matches());
        scripted.setClock([this] { return host->time(); });
    }
    Element& field(const char* name) {
        for (Controller* c : host->scene().controllers())
            if (Element* e = c->field(name)) return *e;
        throw std::runtime_error(name);
    }
    void tap(const char* name) {
        ASSERT_EQ(host->tap(field(name)), TapResult::Accepted) << name;
        for (int i = 0; i < 26; ++i) host->frame(20000);
    }
    // Every named element of the screen as the views see it, but for the running clock.
    std::map<std::string, std::string> screen() {
        std::map<std::string, std::string> out;
        for (Controller* c : host->scene().controllers()) {
            for (const auto& [name, e] : c->fields()) {
                if (name == "hrLabel" || name == "minLabel" || name == "secLabel") continue;
                const bool toggle = e->kind() == ElementKind::ImageToggle;
                out[c->name() + "." + name] = std::string(e->visible() ? "shown " : "hidden ") +
                                              e->text() + (toggle && e->enabled() ? " on" : "");
            }
        }
        return out;
    }
    std::map<std::string, std::string> record() {
        std::map<std::string, std::string> out;
        for (const auto& [key, value] : store.entries()) out[key] = store.readText(key);
        return out;
    }

    MemoryStore store;
    MatchLog matches;
    ScriptedPlatform scripted;
    std::unique_ptr<Host> host;
};

// The record's keys read alike: a missing key reads 0 or the empty text.
void expectSameRecord(std::map<std::string, std::string> a, std::map<std::string, std::string> b) {
    std::set<std::string> keys;
    for (const auto& [k, v] : a) keys.insert(k);
    for (const auto& [k, v] : b) keys.insert(k);
    const auto read = [](const std::string& v) { return v == "0" ? std::string() : v; };
    for (const std::string& k : keys) EXPECT_EQ(read(a[k]), read(b[k])) << k;
}

TEST(Resume, TakesUpAKilledDoubleMatchInItsSecondSet) {
    const std::string path = ::testing::TempDir() + "resume_" + std::to_string(getpid()) + ".db";
    std::filesystem::remove(path);
    std::map<std::string, std::string> recordAtKill, screenAtKill;
    std::string clockAtKill;
    Micros killedAt = 0;
    {
        AppRun first(path);
        MatchRecord& r = first.host->record();
        r.reset();
        r.set(key::match, 2);
        r.set(key::team1Name, "LEE");
        r.set(key::teamd1Name, "PARK");
        r.set(key::team2Name, "KIM");
        r.set(key::teamd2Name, "CHO");
        r.set(key::positionTeam1, 2);
        r.set(key::positionTeam2, 1);
        r.set(key::toss, 1);
        r.set(key::choiceSelected, 1);
        r.set(key::serve, 1);
        first.host->start("GamePlay");
        // Set 1: 21-10 for team 2 after a mis-tap taken back, the break at 11 dismissed.
        first.tap("team1Plus");
        first.tap("team1Minus");
        for (int i = 0; i < 10; ++i) {
            first.tap("team2Plus");
            first.tap("team1Plus");
        }
        for (int i = 0; i < 11; ++i) {
            if (first.field("intervalScreen").visible()) first.tap("intervalCancel");
            first.tap("team2Plus");
        }
        ASSERT_TRUE(first.field("resultDisplay").visible());
        first.tap("resultOk");
        // Set 2: a run, a hand-back, take-backs, up to the break at 11-7, left open.
        for (const char* t : {"team2Plus", "team2Plus", "team1Plus", "team1Minus", "team2Minus",
                              "team1Plus", "team1Plus"})
            first.tap(t);
        while (r.get(key::teamAScore) < 11) {
            first.tap(r.get(key::teamBScore) < 7 ? "team2Plus" : "team1Plus");
        }
        ASSERT_TRUE(first.field("intervalScreen").visible());
        ASSERT_EQ(r.get(key::currentSet), 2);
        for (int i = 0; i < 100; ++i) first.host->frame(20000);  // 2 s of the break
        // The interval is the game's time: the clock goes on through it, and on from the kill.
        clockAtKill = first.field("minLabel").text() + ":" + first.field("secLabel").text();
        recordAtKill = first.record();
        screenAtKill = first.screen();
        killedAt = first.host->time();
    }  // killed: nothing of the record was written out

    AppRun second(path);
    // The wall clock goes on from the kill.
    second.scripted.setClock([&] { return killedAt + second.host->time(); });
    ASSERT_TRUE(second.matches.resumable());
    const auto resumed = second.matches.resume();
    ASSERT_TRUE(resumed);
    restoreRecord(second.host->record(), resumed->match.setup, resumed->play);
    // As the set-up screen's resume does: the scoreboard takes the set up where it stood.
    second.host->navigation().takeUpSet = setGoesOn(resumed->play);
    second.host->start("GamePlay");
    expectSameRecord(second.record(), recordAtKill);
    std::map<std::string, std::string> screen = second.screen();
    // The break goes on with what is left of it.
    EXPECT_EQ(screen["intervalScript.timeOutTxt"], "shown 60");
    second.host->frame(20000);
    screen = second.screen();
    EXPECT_EQ(screen["intervalScript.timeOutTxt"], "shown 57") << "2 s of the break had gone";
    screen["intervalScript.timeOutTxt"] = screenAtKill["intervalScript.timeOutTxt"];
    EXPECT_EQ(screen, screenAtKill);
    EXPECT_EQ(second.field("minLabel").text() + ":" + second.field("secLabel").text(), clockAtKill);

    // The log goes on: a take-back of the last rally after the resume works.
    second.tap("intervalCancel");
    second.tap("team1Minus");
    EXPECT_EQ(second.host->record().get(key::teamAScore), 10);
    std::filesystem::remove(path);
}

// A history that cannot be read: the set-up screen says so once, the bad file is kept aside,
// and a new match is kept in the fresh log.
TEST(Resume, AnUnreadableHistoryIsToldOnceAndSetAside) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("unreadable_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "matches.sqlite").string();
    std::ofstream(path) << "not a database at all";
    AppRun run(path);
    run.host->record().reset();
    run.host->start("MainMenu");
    EXPECT_TRUE(run.field("historyNotice").visible());
    const std::string told = run.field("historyNoticeText").text();
    EXPECT_EQ(told.rfind("The match history could not be read. It was moved aside as "
                         "matches-unreadable-",
                         0),
              0u)
        << told;
    EXPECT_NE(told.find(", and new matches will be kept."), std::string::npos) << told;
    run.tap("historyNoticeOk");
    EXPECT_FALSE(run.field("historyNotice").visible());
    // The set-up screen again (its own leave question answered No): nothing more is said.
    run.host->switchNow("MainMenu");
    EXPECT_FALSE(run.field("historyNotice").visible());
    int aside = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir))
        aside += f.path().filename().string().starts_with("matches-unreadable-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(run.matches.durable());
    std::filesystem::remove_all(dir);
}

// The toss's end is part of the match's set-up in the log: a match killed in play comes back
// with it, and a database made before the log kept it opens with no end for its matches.
TEST(Resume, KeepsTheEndTheCourtChooserTook) {
    const std::string path = ::testing::TempDir() + "court_end_" + std::to_string(getpid()) + ".db";
    std::filesystem::remove(path);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE matches(id INTEGER PRIMARY KEY, started_at INTEGER "
                               "NOT NULL, ended_at INTEGER NOT NULL DEFAULT 0, outcome INTEGER NOT "
                               "NULL DEFAULT 0, kind INTEGER NOT NULL, sets INTEGER NOT NULL, "
                               "points INTEGER NOT NULL, name1 TEXT NOT NULL, partner1 TEXT NOT "
                               "NULL, name2 TEXT NOT NULL, partner2 TEXT NOT NULL, toss INTEGER "
                               "NOT NULL, choice INTEGER NOT NULL, position1 INTEGER NOT NULL, "
                               "position2 INTEGER NOT NULL, first_server INTEGER NOT NULL);"
                               "INSERT INTO matches VALUES(1, 1000, 2000, 1, 1, 1, 21, 'OLD', '', "
                               "'ONE', '', 1, 3, 0, 0, 1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        MatchLog log(path);
        ASSERT_TRUE(log.problem().empty()) << log.problem();
        const auto kept = log.matches();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].setup.courtEnd, 0);
        MatchSetup setup;
        setup.kind = 1;
        setup.sets = 1;
        setup.points = 11;
        setup.name = {"ANN", "CID"};
        setup.toss = 2;
        setup.choice = 1;
        setup.firstServer = 2;
        setup.startedAt = 5000;
        setup.courtEnd = value::kLeftOfUmpire;
        log.beginMatch(setup);
        rules::SetStart start;
        start.server = rules::Side::B;
        log.beginSet(1, start, 11, {0, 0}, 0);
        log.rally(*rules::formatFor(11, 1), rules::Side::A, 1000000);
    }
    MatchLog again(path);
    const auto resumed = again.resume();
    ASSERT_TRUE(resumed.has_value());
    MemoryStore store;
    MatchRecord record(store);
    restoreRecord(record, resumed->match.setup, resumed->play);
    EXPECT_EQ(record.get(key::courtEnd), value::kLeftOfUmpire);
    // Team 1 took the court after team 2's serve, and the end on the umpire's left.
    EXPECT_EQ(sideOnUmpiresLeft(record.get(key::toss), record.get(key::choiceSelected),
                                record.get(key::courtEnd)),
              value::kTeam1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace courtmark
