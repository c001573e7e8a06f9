#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "matchlog/match_history.h"

namespace courtmark {
namespace {

using rules::Side;

const rules::Format kTo21 = *rules::formatFor(21, 3);

// A history of two matches: a finished one-set single, 21-19 after 12 minutes, and a double
// match abandoned in its second set. Names that a spreadsheet or a parser could stumble on.
struct TwoMatches {
    TwoMatches() {
        MatchSetup single;
        single.kind = 1;
        single.sets = 1;
        single.points = 21;
        single.name = {"=SUM(A1)", "O'NEIL, \"JR\""};
        single.firstServer = 1;
        single.startedAt = 1000;
        log.beginMatch(single);
        rules::SetStart start;
        start.server = Side::A;
        log.beginSet(1, start, 21, {0, 0}, 0);
        for (int i = 0; i < 19; ++i) {
            log.rally(kTo21, Side::A, i * 1000000);
            log.rally(kTo21, Side::B, i * 1000000 + 500000);
        }
        log.rally(kTo21, Side::B, 600000000);
        log.takeBack(Side::B, 601000000);
        log.rally(kTo21, Side::A, 700000000);
        log.rally(kTo21, Side::A, 720000000);
        log.endMatch(MatchOutcome::Finished, 2000);

        MatchSetup doubles = single;
        doubles.kind = 2;
        doubles.sets = 3;
        doubles.name = {"LEE", "KIM"};
        doubles.partner = {"PARK", "עמית 12"};
        doubles.startedAt = 5000;
        log.beginMatch(doubles);
        log.beginSet(1, start, 21, {0, 0}, 0);
        for (int i = 0; i < 21; ++i) log.rally(kTo21, Side::B, i * 2000000);
        start.server = Side::B;
        log.beginSet(2, start, 21, {0, 1}, 0);
        log.rally(kTo21, Side::A, 3000000);
        LogEntry warning{.kind = LogEntry::Kind::Warning, .side = Side::B, .player = 1};
        warning.note = "LATE \"BACK\", עמית";
        log.umpire(warning, 3500000);
        log.endMatch(MatchOutcome::Abandoned, 9000);
    }
    MatchLog log{":memory:"};
};

struct History : ::testing::Test {
    TwoMatches two;
    MatchLog& log = two.log;
};

TEST_F(History, ListsMatchesNewestFirstWithTheirSets) {
    const auto list = history(log);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].match.setup.name[0], "LEE");
    EXPECT_EQ(list[0].match.outcome, MatchOutcome::Abandoned);
    ASSERT_EQ(list[0].sets.size(), 2u);
    EXPECT_EQ(list[0].sets[0].score, (std::array<int, 2>{0, 21}));
    EXPECT_EQ(list[0].sets[1].score, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(list[0].setsWon, (std::array<int, 2>{0, 1}));
    const HistoryEntry& single = list[1];
    ASSERT_EQ(single.sets.size(), 1u);
    EXPECT_EQ(single.sets[0].score, (std::array<int, 2>{21, 19}));
    EXPECT_EQ(single.sets[0].winner, Side::A);
    EXPECT_EQ(single.sets[0].duration, 720000000);
    // The list reads the summary rows written as the matches went; a summary opened from a
    // match's own log tells the same sets, with their trails.
    for (const HistoryEntry& listed : list) {
        const auto opened = summarize(log, listed.match.id);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->setsWon, listed.setsWon);
        EXPECT_EQ(opened->duration, listed.duration);
        ASSERT_EQ(opened->sets.size(), listed.sets.size());
        for (std::size_t i = 0; i < listed.sets.size(); ++i) {
            EXPECT_EQ(opened->sets[i].score, listed.sets[i].score);
            EXPECT_EQ(opened->sets[i].winner, listed.sets[i].winner);
            EXPECT_EQ(opened->sets[i].duration, listed.sets[i].duration);
        }
    }
    const auto opened = summarize(log, single.match.id);
    // The taken-back rally is nowhere in the trail.
    EXPECT_EQ(opened->sets[0].trail[1].substr(opened->sets[0].trail[1].size() - 7), " 19 - -");
}

TEST_F(History, ExportsOneCsvRowASetWithTextKeptAsText) {
    const std::string csv = exportCsv(history(log));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "started,ended,outcome,kind,sets,points,team1,partner1,team2,partner2,set,score1,"
              "score2,duration_s,set_winner,match_winner,ended_by");
    EXPECT_NE(csv.find("1970-01-01T00:00:05Z,1970-01-01T00:00:09Z,abandoned,double,3,21,LEE,PARK,"
                       "KIM,עמית 12,2,1,0,3,,,\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("1970-01-01T00:00:01Z,1970-01-01T00:00:02Z,finished,single,1,21,'=SUM(A1),,"
                       "\"O'NEIL, \"\"JR\"\"\",,1,21,19,720,1,1,\r\n"),
              std::string::npos)
        << csv;
}

TEST_F(History, JsonRoundTripsThroughAnImport) {
    const std::string exported = exportJson(log.everything());
    MatchLog other(":memory:");
    const ImportResult result = importJson(other, exported);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(exportJson(other.everything()), exported);
    // Imported again, nothing is added twice.
    const ImportResult again = importJson(other, exported);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.known, 2);
    EXPECT_EQ(other.matches().size(), 2u);
}

LogEntry byUmpire(LogEntry::Kind kind, Side side, std::string note = {}) {
    LogEntry e;
    e.kind = kind;
    e.side = side;
    e.note = std::move(note);
    return e;
}

// The summary row the history list reads is what the match's log replays to, after every
// entry of the umpire's, every take-back and the match's reopening; and an export carries the
// umpire's entries to another history, which then lists the same.
TEST(UmpireEntries, TheSummaryRowFollowsThemAndAnExportCarriesThem) {
    MatchLog log(":memory:");
    Micros t = 0;
    const auto tick = [&] { return t += 1000000; };
    rules::SetStart startA;
    startA.server = Side::A;
    rules::SetStart startB;
    startB.server = Side::B;
    MatchSetup setup;
    setup.kind = 1;
    setup.sets = 3;
    setup.points = 21;
    setup.name = {"ANN", "CID"};
    setup.firstServer = 1;
    setup.startedAt = 1000;
    struct Step {
        const char* name;
        std::function<void()> act;
        std::array<int, 2> score;  // of the last set in the summary
        std::array<int, 2> setsWon;
        std::optional<MatchEnding> ending;
    };
    const MatchEnding retired{LogEntry::Kind::Retire, Side::A};
    const Step steps[] = {
        {"two rallies",
         [&] {
             log.beginMatch(setup);
             log.beginSet(1, startA, 21, {0, 0}, 0);
             log.rally(kTo21, Side::A, tick());
             log.rally(kTo21, Side::B, tick());
         },
         {1, 1},
         {0, 0},
         std::nullopt},
        {"a fault gives the other side a point",
         [&] { EXPECT_TRUE(log.fault(kTo21, byUmpire(LogEntry::Kind::Fault, Side::B), tick())); },
         {2, 1},
         {0, 0},
         std::nullopt},
        {"the fault's point taken back",
         [&] { EXPECT_TRUE(log.takeBack(Side::A, tick())); },
         {1, 1},
         {0, 0},
         std::nullopt},
        {"a warning gives nothing",
         [&] { log.umpire(byUmpire(LogEntry::Kind::Warning, Side::A, "time"), tick()); },
         {1, 1},
         {0, 0},
         std::nullopt},
        {"the first game won, taken back and won again",
         [&] {
             for (int i = 0; i < 20; ++i) log.rally(kTo21, Side::A, tick());
             log.endMatch(MatchOutcome::Finished, 5000);
             log.reopenMatch();
             EXPECT_TRUE(log.takeBack(Side::A, tick()));
             log.rally(kTo21, Side::A, tick());
         },
         {21, 1},
         {1, 0},
         std::nullopt},
        {"a fault between the games waits for the next",
         [&] { log.faultBeforeNextSet(byUmpire(LogEntry::Kind::Fault, Side::A), tick()); },
         {21, 1},
         {1, 0},
         std::nullopt},
        {"the next game begins with its point",
         [&] {
             log.beginSet(2, startB, 21, {1, 0}, 0);
         },
         {0, 1},
         {1, 0},
         std::nullopt},
        {"a retirement ends the match for the other side",
         [&] {
             log.umpire(byUmpire(LogEntry::Kind::Retire, Side::B), tick());
             log.endMatch(MatchOutcome::Finished, 9000);
         },
         {0, 1},
         {1, 0},
         retired},
        {"a fault after the end only marks",
         [&] { log.umpire(byUmpire(LogEntry::Kind::Fault, Side::A), tick()); },
         {0, 1},
         {1, 0},
         retired},
    };
    for (const Step& step : steps) {
        step.act();
        const std::vector<MatchLog::Listed> listed = log.listed();
        ASSERT_EQ(listed.size(), 1u) << step.name;
        const MatchSummary& row = listed[0].summary;
        EXPECT_EQ(row, summaryOf(replay(setup, log.entries(listed[0].match.id)))) << step.name;
        ASSERT_FALSE(row.sets.empty()) << step.name;
        EXPECT_EQ(row.sets.back().score, step.score) << step.name;
        EXPECT_EQ(row.setsWon, step.setsWon) << step.name;
        EXPECT_EQ(row.ending, step.ending) << step.name;
    }
    EXPECT_EQ(log.matches()[0].outcome, MatchOutcome::Finished);
    EXPECT_EQ(history(log)[0].ending, retired);
    // The export's rows say who won, and how.
    EXPECT_NE(exportCsv(history(log)).find(",1,21,1,27,1,1,retired\r\n"), std::string::npos)
        << exportCsv(history(log));

    // Out, streamed, and into another history.
    std::ostringstream exported;
    ASSERT_TRUE(exportJson(log, exported));
    MatchLog other(":memory:");
    const ImportResult result = importJson(other, exported.str());
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(other.listed()[0].summary, log.listed()[0].summary);
    const auto marksOf = [](const MatchLog& l) {
        std::vector<std::tuple<LogEntry::Kind, Side, int, std::string>> out;
        for (const LogEntry& e : l.entries(l.matches()[0].id))
            if (umpireEntry(e.kind)) out.emplace_back(e.kind, e.side, e.set, e.note);
        return out;
    };
    EXPECT_EQ(marksOf(other), marksOf(log));
    EXPECT_EQ(marksOf(log).size(), 5u);
}

struct BadImport {
    const char* name;
    std::string text;
    const char* error;
};

class MalformedImport : public ::testing::TestWithParam<BadImport> {};

// Whatever is wrong, the history is left as it was and the message says where.
TEST_P(MalformedImport, ChangesNothingAndSaysWhere) {
    MatchLog log(":memory:");
    TwoMatches good;
    importJson(log, exportJson(good.log.everything()));
    const std::string before = exportJson(log.everything());
    const ImportResult result = importJson(log, GetParam().text);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(exportJson(log.everything()), before);
}

std::string withLine(const std::string& text, const std::string& from, const std::string& to) {
    std::string out = text;
    out.replace(out.find(from), from.size(), to);
    return out;
}

std::string goodExport() {
    TwoMatches h;
    // One more match that is new to the log under test, so a failure half way is visible.
    MatchSetup extra;
    extra.startedAt = 7777;
    extra.name = {"NEW", "ONE"};
    h.log.beginMatch(extra);
    return exportJson(h.log.everything());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedImport,
    ::testing::Values(
        BadImport{"not json", "match list", "line 1: not a JSON value"},
        BadImport{"cut short", goodExport().substr(0, 300), "line 3: the file ends too soon"},
        BadImport{"another file", "{\"export\": \"photos\", \"version\": 1, \"matches\": []}",
                  "line 1: field \"export\" is not \"courtmark matches\""},
        BadImport{"a later version", "{\"export\": \"courtmark matches\", \"version\": 2}",
                  "line 1: field \"version\" is out of range"},
        BadImport{"a side that is no side", withLine(goodExport(), "\"side\": 1", "\"side\": 3"),
                  "line 27: field \"side\" is out of range"},
        BadImport{"a name that is a number",
                  withLine(goodExport(), "\"names\": [\"NEW\"", "\"names\": [7"),
                  "line 2: field \"names\" does not hold two texts"},
        BadImport{"a missing outcome", withLine(goodExport(), "\"outcome\": \"in play\", ", ""),
                  "line 2: field \"outcome\" is missing"},
        BadImport{"a huge number", withLine(goodExport(), "\"clock\": 0", "\"clock\": 1e999"),
                  "line 4: field \"clock\" is not a whole number"},
        BadImport{"an umpire's note that is no text",
                  withLine(goodExport(), "\"note\": \"LATE", "\"note\": 5, \"was\": \"LATE"),
                  "line 28: field \"note\" is not a text"},
        BadImport{"a card of no player", withLine(goodExport(), "\"player\": 1", "\"player\": 2"),
                  "line 28: field \"player\" is out of range"},
        BadImport{"a card of a set two ahead",
                  withLine(goodExport(), "{\"set\": 2, \"kind\": \"warning\"",
                           "{\"set\": 4, \"kind\": \"warning\""),
                  "line 28: field \"set\" is out of order: an entry of set 4 in set 2"},
        BadImport{"a card without its side",
                  withLine(goodExport(),
                           "\"kind\": \"warning\", \"clock\": 3500000, \"at\": 0, \"side\": 2, ",
                           "\"kind\": \"warning\", \"clock\": 3500000, \"at\": 0, "),
                  "line 28: field \"side\" is missing"},
        BadImport{"deep nesting", std::string(5000, '[') + std::string(5000, ']'),
                  "line 1: not an object"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace courtmark
