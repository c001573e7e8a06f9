#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/rules.h"

namespace courtmark::rules {
namespace {

constexpr Side A = Side::A;
constexpr Side B = Side::B;

Format format(int points, int sets = 3) {
    return formatFor(points, sets).value();
}

SetStart serving(Side server, int a = 0, int b = 0) {
    SetStart start;
    start.server = server;
    start.score = {a, b};
    return start;
}

// "AAB" is team 1, team 1, team 2.
std::vector<Side> rallies(std::string_view winners) {
    std::vector<Side> out;
    for (char c : winners) out.push_back(c == 'A' ? A : B);
    return out;
}

TEST(Formats, AreRowsOfData) {
    EXPECT_EQ(format(21), (Format{.target = 21, .cap = 30, .intervalAt = 11, .sets = 3}));
    EXPECT_EQ(format(11, 1), (Format{.target = 11, .cap = 30, .intervalAt = 11, .sets = 1}));
    EXPECT_EQ(format(15), (Format{.target = 15, .cap = 21, .intervalAt = 8, .sets = 3}));
    EXPECT_FALSE(formatFor(19, 3));
    EXPECT_FALSE(formatFor(21, 2));
    EXPECT_EQ(format(21, 1).setsToWin(), 1);
    EXPECT_EQ(format(15, 3).setsToWin(), 2);
}

struct WinCase {
    int points, score, other;
    bool won;
};

class SetEnd : public ::testing::TestWithParam<WinCase> {};

TEST_P(SetEnd, IsTheTargetWithTwoClearOrTheCap) {
    const WinCase c = GetParam();
    EXPECT_EQ(wins(format(c.points), c.score, c.other), c.won)
        << c.points << ": " << c.score << "-" << c.other;
}

INSTANTIATE_TEST_SUITE_P(Table, SetEnd,
                         ::testing::Values(WinCase{21, 21, 19, true}, WinCase{21, 21, 20, false},
                                           WinCase{21, 22, 20, true}, WinCase{21, 29, 28, false},
                                           WinCase{21, 30, 29, true}, WinCase{21, 20, 0, false},
                                           WinCase{11, 11, 9, true}, WinCase{11, 11, 10, false},
                                           WinCase{11, 12, 10, true}, WinCase{11, 29, 29, false},
                                           WinCase{11, 30, 29, true}, WinCase{15, 15, 13, true},
                                           WinCase{15, 15, 14, false}, WinCase{15, 16, 14, true},
                                           WinCase{15, 20, 19, false}, WinCase{15, 21, 20, true},
                                           WinCase{15, 8, 0, false}));

struct SetCase {
    const char* name;
    int points;
    SetStart start;
    const char* winners;
    std::array<int, 2> score;
    std::optional<Side> server;
    std::array<int, 2> run;
    std::optional<Side> winner;
    bool intervalDue;
};

class PlaySet : public ::testing::TestWithParam<SetCase> {};

TEST_P(PlaySet, GivesScoreServeRunsAndDecision) {
    const SetCase c = GetParam();
    const SetState s = playSet(format(c.points), c.start, rallies(c.winners));
    EXPECT_EQ(s.score, c.score);
    EXPECT_EQ(s.server, c.server);
    EXPECT_EQ(s.run, c.run);
    EXPECT_EQ(s.winner, c.winner);
    EXPECT_EQ(s.intervalDue, c.intervalDue);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaySet,
    ::testing::Values(
        SetCase{"first rally to the server", 21, serving(A), "A", {1, 0}, A, {1, 0}, {}, false},
        SetCase{"serve won back", 21, serving(A), "AB", {1, 1}, B, {0, 1}, {}, false},
        SetCase{"nothing played", 21, serving(B), "", {0, 0}, B, {0, 0}, {}, false},
        SetCase{"21-19 ends the set", 21, serving(A, 20, 19), "A", {21, 19}, A, {1, 0}, A, false},
        SetCase{"21-20 goes on", 21, serving(A, 20, 20), "A", {21, 20}, A, {1, 0}, {}, false},
        SetCase{"two clear in the setting",
                21,
                serving(A, 20, 20),
                "BAAA",
                {23, 21},
                A,
                {3, 0},
                A,
                false},
        SetCase{"rallies after the decision do not count",
                21,
                serving(A, 20, 21),
                "BBA",
                {20, 22},
                B,
                {0, 1},
                B,
                false},
        SetCase{"the cap at 30", 21, serving(B, 29, 29), "A", {30, 29}, A, {1, 0}, A, false},
        SetCase{
            "the interval at 11-10", 21, serving(B, 10, 10), "A", {11, 10}, A, {1, 0}, {}, true},
        SetCase{"no interval at 12", 21, serving(B, 10, 10), "AA", {12, 10}, A, {2, 0}, {}, false},
        SetCase{"interval for team 2", 21, serving(B, 3, 10), "B", {3, 11}, B, {0, 1}, {}, true},
        SetCase{"no interval on the point that ends an 11-point set",
                11,
                serving(A, 10, 9),
                "A",
                {11, 9},
                A,
                {1, 0},
                A,
                false},
        SetCase{"11-point set: 11-10 is the interval and goes on",
                11,
                serving(A, 10, 10),
                "A",
                {11, 10},
                A,
                {1, 0},
                {},
                true},
        SetCase{"to 15: the interval at 8", 15, serving(A, 7, 5), "A", {8, 5}, A, {1, 0}, {}, true},
        SetCase{"to 15: not again at 8-8", 15, serving(A, 7, 8), "A", {8, 8}, A, {1, 0}, {}, false},
        SetCase{"to 15: 15-13", 15, serving(A, 14, 13), "A", {15, 13}, A, {1, 0}, A, false},
        SetCase{
            "to 15: 14-14 then 16-14", 15, serving(A, 14, 14), "AA", {16, 14}, A, {2, 0}, A, false},
        SetCase{
            "to 15: 20-20 then 21-20", 15, serving(B, 20, 20), "A", {21, 20}, A, {1, 0}, A, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The laws' example of a doubles game: A and B against C and D, A serving to C from the right
// court. Each row: who serves to whom, from which court, then who wins the rally.
TEST(DoublesService, FollowsTheLawsExample) {
    SetStart start = serving(A);
    start.firstName = {"A", "C"};
    start.partnerName = {"B", "D"};
    start.courts = {Courts{"B", "A"}, Courts{"D", "C"}};
    struct Row {
        const char* server;
        const char* receiver;
        bool left;
        Side winner;
    };
    const Row rows[] = {{"A", "C", false, A}, {"A", "D", true, B},  {"D", "A", true, A},
                        {"B", "C", false, B}, {"C", "B", false, B}, {"C", "A", true, A},
                        {"A", "C", true, A},  {"A", "D", false, A}};
    std::vector<Side> played;
    for (const Row& row : rows) {
        const SetState s = playSet(format(21), start, played);
        SCOPED_TRACE(std::to_string(s.score[0]) + "-" + std::to_string(s.score[1]));
        EXPECT_EQ(s.serverName(), row.server);
        EXPECT_EQ(s.receiverName(), row.receiver);
        EXPECT_EQ(s.serverOnLeft(), row.left);
        played.push_back(row.winner);
    }
}

// Whatever was played, a take-back of the last rally by its winner gives exactly the state
// before that rally: score, server, runs, courts and trail, across the interval and in a run.
TEST(TakeBack, RestoresTheStateBeforeTheRallyAtEveryPoint) {
    SetStart start = serving(B);
    start.run = {0, 3};
    start.firstName = {"LEE", "KIM"};
    start.partnerName = {"PARK", "CHO"};
    start.courts = {Courts{"PARK", "LEE"}, Courts{"KIM", "CHO"}};
    const std::vector<Side> all = rallies("AAABBABBBBAAAAAAAABBA");
    for (std::size_t n = 1; n <= all.size(); ++n) {
        std::vector<Stroke> strokes;
        for (std::size_t i = 0; i < n; ++i) strokes.push_back({Stroke::Kind::Rally, all[i]});
        strokes.push_back({Stroke::Kind::TakeBack, all[n - 1]});
        const std::vector<Side> before(all.begin(), all.begin() + static_cast<long>(n) - 1);
        const auto counted = countedRallies(format(21), start, strokes);
        EXPECT_EQ(counted, before) << "after " << n << " rallies";
        const SetState expected = playSet(format(21), start, before);
        const SetState got = playSet(format(21), start, counted);
        EXPECT_EQ(got.score, expected.score);
        EXPECT_EQ(got.server, expected.server);
        EXPECT_EQ(got.run, expected.run);
        EXPECT_EQ(got.courts, expected.courts);
        EXPECT_EQ(got.trail, expected.trail);
    }
}

struct StrokeCase {
    const char* name;
    SetStart start;
    std::vector<Stroke> strokes;
    const char* counted;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(Strokes, CountOnlyWhatTheLawsAllow) {
    const StrokeCase& c = GetParam();
    EXPECT_EQ(countedRallies(format(21), c.start, c.strokes), rallies(c.counted));
}

constexpr Stroke rally(Side s) {
    return {Stroke::Kind::Rally, s};
}
constexpr Stroke back(Side s) {
    return {Stroke::Kind::TakeBack, s};
}

INSTANTIATE_TEST_SUITE_P(
    Table, Strokes,
    ::testing::Values(
        StrokeCase{"two take-backs in a row give the first server back",
                   serving(A),
                   {rally(A), rally(B), back(B), back(A)},
                   ""},
        StrokeCase{"a take-back by the side that did not win the last rally",
                   serving(A),
                   {rally(A), rally(B), back(A)},
                   "AB"},
        StrokeCase{
            "never below the start", serving(A, 5, 3), {back(A), rally(A), back(A), back(A)}, ""},
        StrokeCase{"three take-backs then play on",
                   serving(B),
                   {rally(B), rally(B), rally(A), back(A), back(B), back(B), rally(A)},
                   "A"},
        StrokeCase{"the deciding rally taken back reopens the set",
                   serving(A, 20, 10),
                   {rally(A), back(A), rally(B)},
                   "B"},
        StrokeCase{"nothing else counts once the set is decided",
                   serving(A, 20, 10),
                   {rally(A), back(B), rally(B), rally(A)},
                   "A"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Trail, ShowsOnlyTheRalliesThatCount) {
    const SetStart start = serving(A);
    const auto counted = countedRallies(
        format(21), start,
        std::vector<Stroke>{rally(A), rally(A), rally(B), rally(B), back(B), rally(A)});
    const SetState s = playSet(format(21), start, counted);
    EXPECT_EQ(s.trail[0], " 1 2 - 3");
    EXPECT_EQ(s.trail[1], " - - 1 -");
}

TEST(Match, IsBestOfThreeWithTheServeAndRunsCarriedOver) {
    MatchStart match;
    match.firstServer = A;
    std::vector<std::vector<Stroke>> sets(3);
    for (int i = 0; i < 21; ++i) sets[0].push_back(rally(A));                   // 21-0 to team 1
    for (int i = 0; i < 21; ++i) sets[1].push_back(rally(B));                   // 0-21 to team 2
    for (int i = 0; i < 20; ++i) sets[2].push_back(rally(i % 2 == 0 ? A : B));  // 10-10
    MatchState state = playMatch(format(21), match, sets);
    ASSERT_EQ(state.currentSet(), 3);
    EXPECT_EQ(state.setsWon, (std::array<int, 2>{1, 1}));
    EXPECT_FALSE(state.winner);
    // Set 2 began with team 1, the winner of set 1's last rally, on a run of 21.
    EXPECT_EQ(state.sets[1].score, (std::array<int, 2>{0, 21}));
    EXPECT_EQ(state.sets[2].score, (std::array<int, 2>{10, 10}));

    for (int i = 0; i < 11; ++i) sets[2].push_back(rally(A));
    state = playMatch(format(21), match, sets);
    EXPECT_EQ(state.winner, A);
    EXPECT_EQ(state.setsWon, (std::array<int, 2>{2, 1}));

    // A one-set match ends with its set; strokes of later sets are not played.
    state = playMatch(format(21, 1), match, sets);
    EXPECT_EQ(state.currentSet(), 1);
    EXPECT_EQ(state.winner, A);
}

// The graph's interval mark, read back from a set's trails, is the rally after which the
// laws called the interval: in every format, over many sets of every balance.
TEST(IntervalEntry, IsTheRallyThatBroughtTheInterval) {
    std::mt19937 random(11);
    for (const int points : {21, 11, 15}) {
        const Format f = format(points);
        for (int run = 0; run < 300; ++run) {
            std::bernoulli_distribution teamOne(0.2 + 0.6 * (run % 7) / 6.0);
            const SetStart start = serving(A);
            SetState state = playSet(f, start, {});
            int expected = 0;
            while (!state.winner) {
                playRally(f, start, state, teamOne(random) ? A : B);
                if (state.intervalDue && expected == 0) expected = state.rallies;
            }
            EXPECT_EQ(intervalEntry(f, state.trail[0], state.trail[1]), expected)
                << points << " points: " << state.trail[0] << " /" << state.trail[1];
        }
    }
}

TEST(IntervalEntry, ReadsOnlyWhatTheTrailsSay) {
    struct Case {
        int points;
        std::string_view winners;
        int entry;
    };
    const Case cases[] = {
        {15,
         "ABABABABABABAB"
         "A",
         15},                     // 7-7, then 8-7
        {15, "AAAAAAAA", 8},      // 8-0
        {21, "BBBBBBBBBBB", 11},  // 0-11
        {11, "AAAAAAAAAAA", 0},   // 11-0 ends the set: no interval
        {11,
         "ABABABABABABABABABAB"
         "A",
         21},  // 10-10, then 11-10 goes on
        {21, "", 0},
    };
    for (const Case& c : cases) {
        const SetState s = playSet(format(c.points), serving(A), rallies(c.winners));
        EXPECT_EQ(intervalEntry(format(c.points), s.trail[0], s.trail[1]), c.entry) << c.winners;
    }
    // Entries that are no scores count as rallies lost; a side's score before its first entry
    // is nil.
    EXPECT_EQ(intervalEntry(format(15), " x 8", " - -"), 2);
    EXPECT_EQ(intervalEntry(format(15), " 9", " -"), 0);
    EXPECT_EQ(intervalEntry(format(15), "   ", ""), 0);
}

// Ends change after every game, and in the deciding game at the interval point.
TEST(Ends, ChangeAfterEachGameAndAtTheIntervalOfTheDecider) {
    const auto at = [](int points, int sets, int set, int a, int b) {
        SetState s;
        s.score = {a, b};
        return endsChanged(format(points, sets), set, s);
    };
    EXPECT_FALSE(at(21, 3, 1, 15, 3));
    EXPECT_TRUE(at(21, 3, 2, 0, 0));
    EXPECT_TRUE(at(21, 3, 2, 20, 19));
    EXPECT_FALSE(at(21, 3, 3, 10, 4));
    EXPECT_TRUE(at(21, 3, 3, 11, 4));
    EXPECT_TRUE(at(21, 3, 3, 4, 11));
    EXPECT_FALSE(at(15, 3, 3, 7, 7));
    EXPECT_TRUE(at(15, 3, 3, 8, 7));
    // A one-set match: its set is the decider.
    EXPECT_FALSE(at(11, 1, 1, 10, 10));
    EXPECT_TRUE(at(11, 1, 1, 11, 10));
}

}  // namespace
}  // namespace courtmark::rules
