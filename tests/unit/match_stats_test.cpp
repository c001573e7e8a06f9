// A match's statistics from its log, on a table of small logs written in a shorthand, and
// each player's record over a history: what counts, for whom, and what is left out.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "matchlog/match_history.h"
#include "stats/match_stats.h"
#include "stats/player_records.h"
#include "stats/statistics_texts.h"

namespace courtmark {
namespace {

using rules::Side;
using stats::MatchStats;
using stats::SideStats;

constexpr Micros kSecond = 1000000;

// A log in shorthand, one entry a word, on the game's clock:
//   A, B      a rally won by team 1 / team 2, 10 s after the entry before
//   A*5       five of them
//   -A, -B    a take-back by the side, 1 s later
//   fA, fB    a fault for misconduct against the side, 2 s later
//   +N        N seconds more before the next entry
//   [ ]       the interval's break begins; it is over 60 s later
//   |         the next game begins, served by the winner of the last rally, its clock at 0
//   cA, cB    the game's position set anew: the score as it stands, the side serving
//   rA, wA    the side retires / does not appear
// The first game is served by team 1.
std::vector<LogEntry> logOf(const MatchSetup& setup, std::string_view script) {
    std::vector<LogEntry> log;
    Micros clock = 0;
    int set = 1;
    const auto startSet = [&](Side server, std::array<int, 2> score) {
        LogEntry e{.kind = LogEntry::Kind::SetStart,
                   .set = set,
                   .clock = clock,
                   .points = setup.points,
                   .start = {}};
        e.start.server = server;
        e.start.score = score;
        log.push_back(e);
    };
    const auto add = [&](LogEntry::Kind kind, Side side, Micros after) {
        clock += after;
        log.push_back({.kind = kind, .set = set, .side = side, .clock = clock, .start = {}});
    };
    const auto sideOf = [](char c) { return c == 'A' ? Side::A : Side::B; };
    startSet(Side::A, {0, 0});
    std::istringstream words{std::string(script)};
    for (std::string w; words >> w;) {
        if (w[0] == 'A' || w[0] == 'B') {
            const int times = w.size() > 2 && w[1] == '*' ? std::stoi(w.substr(2)) : 1;
            for (int i = 0; i < times; ++i) add(LogEntry::Kind::Rally, sideOf(w[0]), 10 * kSecond);
        } else if (w[0] == '-') {
            add(LogEntry::Kind::TakeBack, sideOf(w[1]), kSecond);
        } else if (w[0] == 'f') {
            // Given while a game is decided, it belongs to the next, as the scoreboard logs it.
            const bool decided = replay(setup, log).sets.back().state.winner.has_value();
            clock += 2 * kSecond;
            log.push_back({.kind = LogEntry::Kind::Fault,
                           .set = set + (decided ? 1 : 0),
                           .side = sideOf(w[1]),
                           .clock = clock,
                           .start = {}});
        } else if (w[0] == '+') {
            clock += std::stoi(w.substr(1)) * kSecond;
        } else if (w == "[") {
            add(LogEntry::Kind::Break, Side::A, 0);
        } else if (w == "]") {
            add(LogEntry::Kind::BreakOver, Side::A, 60 * kSecond);
        } else if (w == "|") {
            // A copy: the replay is a temporary.
            const std::optional<Side> lastWinner = replay(setup, log).sets.back().state.lastWinner;
            ++set;
            clock = 0;
            startSet(lastWinner.value_or(Side::A), {0, 0});
        } else if (w[0] == 'c') {
            startSet(sideOf(w[1]), replay(setup, log).sets.back().state.score);
        } else if (w[0] == 'r') {
            add(LogEntry::Kind::Retire, sideOf(w[1]), kSecond);
        } else if (w[0] == 'w') {
            add(LogEntry::Kind::Walkover, sideOf(w[1]), 0);
        } else {
            ADD_FAILURE() << "no such word in a log: " << w;
        }
    }
    return log;
}

MatchSetup match(int points, int sets) {
    return {.kind = 1,
            .sets = sets,
            .points = points,
            .name = {"ANN", "BEA"},
            .partner = {},
            .firstServer = 1};
}

struct StatsCase {
    const char* what;
    MatchSetup setup;
    const char* log;
    SideStats a;
    SideStats b;
    int rallies;
    stats::RallyTimes times;
};

void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << c.what;
}

// Side figures in the order of SideStats: on serve, on receive, run, lead, saved.
constexpr SideStats side(int serve, int receive, int run, int lead, int saved) {
    return {serve, receive, run, lead, saved};
}
constexpr stats::RallyTimes seconds(int measured, int shortest, int longest, double mean) {
    return {measured, shortest * kSecond, longest * kSecond,
            static_cast<Micros>(mean * static_cast<double>(kSecond))};
}

class MatchStatsFromLog : public ::testing::TestWithParam<StatsCase> {};

TEST_P(MatchStatsFromLog, Holds) {
    const StatsCase& c = GetParam();
    const MatchStats got = stats::matchStats(c.setup, logOf(c.setup, c.log));
    EXPECT_EQ(got.sides[0], c.a) << "team 1";
    EXPECT_EQ(got.sides[1], c.b) << "team 2";
    EXPECT_EQ(got.rallies, c.rallies);
    EXPECT_EQ(got.times, c.times);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, MatchStatsFromLog,
    ::testing::Values(
        // A serves the first two, loses the serve on the third and wins it back.
        StatsCase{"serve and receive", match(21, 1), "A +4 A B +20 A", side(2, 1, 2, 2, 0),
                  side(0, 1, 1, 0, 0), 4, seconds(3, 10, 30, 18)},
        // The mis-tapped rally is no point, and the next rally is timed from the point before
        // it; the take-back itself is no rally.
        StatsCase{"a take-back", match(21, 1), "A B -B A", side(2, 0, 2, 2, 0), side(0, 0, 0, 0, 0),
                  2, seconds(1, 21, 21, 21)},
        // A fault for misconduct is a point won on the serve it was given against, and goes
        // on the run, but it is no rally: the rally after it is timed from the card.
        StatsCase{"a fault's point", match(21, 1), "A fB A", side(3, 0, 3, 3, 0),
                  side(0, 0, 0, 0, 0), 2, seconds(1, 10, 10, 10)},
        // B saves every game point from 10-0 to 10-9, and the one at 11-10.
        StatsCase{"game points saved", match(11, 1), "A*10 B*10 A B A A", side(11, 2, 10, 10, 0),
                  side(9, 2, 10, 0, 11), 24, seconds(23, 10, 10, 10)},
        // At 29 all both sides stand at game point: the point that wins the game saves none.
        StatsCase{"the cap", match(21, 1), "A*20 B*20 A B A B A B A B A B A B A B A B A B A",
                  side(20, 10, 20, 20, 0), side(19, 10, 20, 0, 29), 59, seconds(58, 10, 10, 10)},
        // Runs and leads stay within their game, and the next game's first rally has no time.
        StatsCase{"two games", match(11, 3), "A*11 | B*3 A*11", side(21, 1, 11, 11, 0),
                  side(2, 1, 3, 3, 0), 25, seconds(23, 10, 10, 10)},
        // The rally after the interval's break is timed from the break's end.
        StatsCase{"the interval", match(21, 1), "A*11 [ ] +5 B", side(11, 0, 11, 11, 0),
                  side(0, 1, 1, 0, 0), 12, seconds(11, 10, 15, 115.0 / 11)},
        // Given between two games, a fault is the next game's first point; the game's first
        // rally after it has no time either.
        StatsCase{"a fault between games", match(11, 3), "A*11 fA | B", side(11, 0, 11, 11, 0),
                  side(1, 1, 2, 2, 0), 12, seconds(10, 10, 10, 10)},
        // The server set right at 2-0: B serves the third point, which A wins on receive; the
        // points before the correction still count, and the run goes on over it.
        StatsCase{"a corrected server", match(21, 1), "A A cB A", side(2, 1, 3, 3, 0),
                  side(0, 0, 0, 0, 0), 3, seconds(2, 10, 10, 10)},
        StatsCase{"a retirement has what was played", match(21, 3), "A B B rA", side(1, 0, 1, 1, 0),
                  side(1, 1, 2, 1, 0), 3, seconds(2, 10, 10, 10)},
        StatsCase{"a walkover has nothing", match(21, 3), "wB", side(0, 0, 0, 0, 0),
                  side(0, 0, 0, 0, 0), 0, seconds(0, 0, 0, 0)}),
    [](const ::testing::TestParamInfo<StatsCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(StatisticsTexts, RowsSayTheFiguresAndLeaveOutTimesNoRallyHad) {
    MatchSetup setup = match(21, 1);
    const MatchStats played = stats::matchStats(setup, logOf(setup, "A +4 A B +20 A"));
    const std::vector<stats::StatisticsRow> rows = stats::statisticsRows(played);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (stats::StatisticsRow{"Points won on serve", {"2", "0"}, ""}));
    EXPECT_EQ(rows[5], (stats::StatisticsRow{"Rallies", {"", ""}, "4"}));
    EXPECT_EQ(rows[6].match, "10 s");
    EXPECT_EQ(rows[7].match, "30 s");
    EXPECT_EQ(rows[8], (stats::StatisticsRow{"Mean time between rallies", {"", ""}, "18 s"}));
    const MatchStats none = stats::matchStats(setup, logOf(setup, "wA"));
    EXPECT_EQ(stats::statisticsRows(none).size(), 6u);

    EXPECT_EQ(stats::rallyTimeText(0), "0 s");
    EXPECT_EQ(stats::rallyTimeText(59 * kSecond + 499999), "59 s");
    EXPECT_EQ(stats::rallyTimeText(59 * kSecond + 500000), "1 min 00 s");
    EXPECT_EQ(stats::rallyTimeText(125 * kSecond), "2 min 05 s");
    EXPECT_EQ(stats::recordText(1, 0), "1 match, 0 won");
    EXPECT_EQ(stats::recordText(12, 8), "12 matches, 8 won");
}

// ---- Players over the history.

HistoryEntry played(int kind, std::array<const char*, 2> names, std::array<const char*, 2> partners,
                    std::optional<Side> winner, MatchOutcome outcome = MatchOutcome::Finished) {
    HistoryEntry e;
    e.match.setup.kind = kind;
    e.match.setup.name = {names[0], names[1]};
    e.match.setup.partner = {partners[0], partners[1]};
    e.match.outcome = outcome;
    e.winner = winner;
    return e;
}

TEST(PlayerRecords, EachPlayerCountsTheirMatchesWinsAndOpponents) {
    const std::vector<HistoryEntry> history = {
        played(1, {"ANN", "BEA"}, {"", ""}, Side::A),
        played(1, {"BEA", "ANN"}, {"", ""}, Side::A),
        played(1, {"ANN", "BEA"}, {"", ""}, Side::A),
        // A double: each of the four has the match, both winners the win, and each meets both
        // of the other side; the partner of a single match is nobody.
        played(2, {"ANN", "CID"}, {"DOT", "BEA"}, Side::B),
        played(1, {"ANN", "CID"}, {"ZED", ""}, Side::A),
        // Left out: abandoned, in play, and a finished match without a winner.
        played(1, {"ANN", "EVE"}, {"", ""}, std::nullopt, MatchOutcome::Abandoned),
        played(1, {"ANN", "EVE"}, {"", ""}, std::nullopt, MatchOutcome::InPlay),
        played(1, {"ANN", "EVE"}, {"", ""}, std::nullopt),
        // A blank name is nobody; a name given twice on a side is one player.
        played(2, {"", "DOT"}, {"ANN", "DOT"}, Side::B),
    };
    const std::vector<stats::PlayerRecord> records = stats::playerRecords(history);
    ASSERT_EQ(records.size(), 4u);
    using H = stats::HeadToHead;
    EXPECT_EQ(records[0],
              (stats::PlayerRecord{"ANN", 6, 3, {H{"BEA", 4, 2}, H{"CID", 2, 1}, H{"DOT", 1, 0}}}));
    EXPECT_EQ(records[1], (stats::PlayerRecord{"BEA", 4, 2, {H{"ANN", 4, 2}, H{"DOT", 1, 1}}}));
    EXPECT_EQ(records[2], (stats::PlayerRecord{"CID", 2, 1, {H{"ANN", 2, 1}, H{"DOT", 1, 1}}}));
    EXPECT_EQ(records[3],
              (stats::PlayerRecord{"DOT", 2, 1, {H{"ANN", 1, 1}, H{"BEA", 1, 0}, H{"CID", 1, 0}}}));
    EXPECT_TRUE(stats::playerRecords({}).empty());
}

// The history gives each finished match its winner: by its games, or the other side of one
// that retired; nobody wins an abandoned match.
TEST(PlayerRecords, TheHistoryNamesTheWinnerOfARetirement) {
    MatchLog log(":memory:");
    const rules::Format to11 = *rules::formatFor(11, 3);
    MatchSetup setup = match(11, 3);
    const auto begin = [&](int set) {
        rules::SetStart start;
        start.server = Side::A;
        log.beginSet(set, start, 11, {set - 1, 0}, 0);
    };
    log.beginMatch(setup);
    begin(1);
    for (int i = 0; i < 11; ++i) log.rally(to11, Side::A, i * kSecond);
    begin(2);
    log.rally(to11, Side::A, kSecond);
    log.umpire({.kind = LogEntry::Kind::Retire, .side = Side::A, .start = {}}, 2 * kSecond);
    log.endMatch(MatchOutcome::Finished, 1);
    setup.startedAt = 10;
    log.beginMatch(setup);
    begin(1);
    for (int i = 0; i < 11; ++i) log.rally(to11, Side::B, i * kSecond);
    begin(2);
    for (int i = 0; i < 11; ++i) log.rally(to11, Side::B, i * kSecond);
    log.endMatch(MatchOutcome::Finished, 2);
    setup.startedAt = 20;
    log.beginMatch(setup);
    begin(1);
    for (int i = 0; i < 11; ++i) log.rally(to11, Side::A, i * kSecond);
    log.endMatch(MatchOutcome::Abandoned, 3);

    const std::vector<HistoryEntry> list = history(log);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].winner, std::nullopt);
    EXPECT_EQ(list[1].winner, Side::B);
    EXPECT_EQ(list[2].setsWon, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(list[2].winner, Side::B);
    const std::vector<stats::PlayerRecord> records = stats::playerRecords(list);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "BEA");
    EXPECT_EQ(records[0].wins, 2);
    EXPECT_EQ(records[1].wins, 0);
}

}  // namespace
}  // namespace courtmark
