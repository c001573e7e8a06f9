// The umpire's calls as a table: a situation on court and the words it must give, over the
// three formats, single and double matches, the serve changing, deuce, the cap, game and match
// point, the interval, the end of a set and of the match, and take-backs.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "play/score_call.h"

namespace courtmark {
namespace {

using Event = CallSituation::Event;
using rules::Side;

constexpr rules::Format k21{.target = 21, .cap = 30, .intervalAt = 11, .sets = 3};
constexpr rules::Format k21OneSet{.target = 21, .cap = 30, .intervalAt = 11, .sets = 1};
constexpr rules::Format k11{.target = 11, .cap = 30, .intervalAt = 11, .sets = 3};
constexpr rules::Format k15{.target = 15, .cap = 21, .intervalAt = 8, .sets = 3};

struct CallCase {
    const char* what = "";
    rules::Format format{};
    Event event = Event::Rally;
    int a = 0;
    int b = 0;
    std::optional<Side> server{};
    std::optional<Side> previousServer{};
    int setNumber = 1;
    std::array<int, 2> setsWon{0, 0};
    bool intervalDue = false;
    std::optional<Side> setWinner{};
    bool matchWon = false;
    bool doubles = false;
    std::string expected{};
};

void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.what;
}

class ScoreCallTable : public ::testing::TestWithParam<CallCase> {};

TEST_P(ScoreCallTable, CallsWhatTheUmpireCalls) {
    const CallCase& c = GetParam();
    CallSituation s;
    s.event = c.event;
    s.format = c.format;
    s.setNumber = c.setNumber;
    s.setsWon = c.setsWon;
    s.score = {c.a, c.b};
    s.server = c.server;
    s.previousServer = c.previousServer;
    s.intervalDue = c.intervalDue;
    s.setWinner = c.setWinner;
    s.matchWon = c.matchWon;
    s.names = {"LEE", "KIM"};
    if (c.doubles) s.partners = {"PARK", "TAN"};
    EXPECT_EQ(scoreCall(s), c.expected);
}

constexpr auto A = Side::A;
constexpr auto B = Side::B;
constexpr auto Rally = Event::Rally;
constexpr auto TakeBack = Event::TakeBack;
constexpr auto First = Event::FirstServe;

INSTANTIATE_TEST_SUITE_P(
    Calls, ScoreCallTable,
    ::testing::Values(
        // The start of a set.
        CallCase{.what = "love all before the first serve", .format = k21, .event = First,
                 .a = 0, .b = 0, .server = A, .expected = "love all"},
        CallCase{.what = "second game", .format = k21, .event = First, .a = 0, .b = 0,
                 .server = B, .setNumber = 2, .setsWon = {1, 0},
                 .expected = "second game, love all"},
        CallCase{.what = "final game", .format = k11, .event = First, .a = 0, .b = 0,
                 .server = A, .setNumber = 3, .setsWon = {1, 1},
                 .expected = "final game, love all"},
        CallCase{.what = "one-set match has no game number", .format = k21OneSet,
                 .event = First, .a = 0, .b = 0, .server = A, .expected = "love all"},
        // Rallies: the server's score first.
        CallCase{.what = "server keeps the serve", .format = k21, .event = Rally, .a = 11,
                 .b = 9, .server = A, .previousServer = A, .expected = "eleven, nine"},
        CallCase{.what = "receiver serving reads its own score first", .format = k21,
                 .event = Rally, .a = 9, .b = 11, .server = B, .previousServer = B,
                 .expected = "eleven, nine"},
        CallCase{.what = "service over", .format = k21, .event = Rally, .a = 5, .b = 3,
                 .server = B, .previousServer = A, .expected = "service over, three, five"},
        CallCase{.what = "level scores", .format = k21, .event = Rally, .a = 14, .b = 14,
                 .server = B, .previousServer = A, .expected = "service over, fourteen all"},
        CallCase{.what = "the first rally decides the serve", .format = k21, .event = Rally,
                 .a = 1, .b = 0, .server = A, .previousServer = A, .expected = "one, love"},
        CallCase{.what = "interval in a game to 21", .format = k21, .event = Rally, .a = 11,
                 .b = 7, .server = A, .previousServer = A, .intervalDue = true,
                 .expected = "eleven, seven, interval"},
        CallCase{.what = "interval at 8 in a game to 15", .format = k15, .event = Rally,
                 .a = 6, .b = 8, .server = B, .previousServer = A, .intervalDue = true,
                 .expected = "service over, eight, six, interval"},
        // Game point and match point.
        CallCase{.what = "game point", .format = k21, .event = Rally, .a = 20, .b = 19,
                 .server = A, .previousServer = A,
                 .expected = "twenty, nineteen, game point LEE"},
        CallCase{.what = "game point of the receiver", .format = k21, .event = Rally,
                 .a = 18, .b = 20, .server = A, .previousServer = B,
                 .expected = "service over, eighteen, twenty, game point KIM"},
        CallCase{.what = "no game point at deuce", .format = k21, .event = Rally, .a = 20,
                 .b = 20, .server = B, .previousServer = A,
                 .expected = "service over, twenty all"},
        CallCase{.what = "advantage at deuce is game point", .format = k21, .event = Rally,
                 .a = 23, .b = 22, .server = A, .previousServer = B,
                 .expected = "service over, twenty-three, twenty-two, game point LEE"},
        CallCase{.what = "match point when a set ahead", .format = k21, .event = Rally,
                 .a = 20, .b = 15, .server = A, .previousServer = A, .setNumber = 2,
                 .setsWon = {1, 0}, .expected = "twenty, fifteen, match point LEE"},
        CallCase{.what = "game point for the side a set behind", .format = k21,
                 .event = Rally, .a = 20, .b = 15, .server = A, .previousServer = A,
                 .setNumber = 2, .setsWon = {0, 1}, .expected = "twenty, fifteen, game point LEE"},
        CallCase{.what = "a one-set match has only match points", .format = k21OneSet,
                 .event = Rally, .a = 20, .b = 10, .server = A, .previousServer = A,
                 .expected = "twenty, ten, match point LEE"},
        CallCase{.what = "doubles names both players", .format = k21, .event = Rally,
                 .a = 19, .b = 20, .server = B, .previousServer = B, .setNumber = 3,
                 .setsWon = {1, 1}, .doubles = true,
                 .expected = "twenty, nineteen, match point KIM and TAN"},
        // The cap: the next rally wins for both sides.
        CallCase{.what = "29 all at the cap of 30", .format = k21, .event = Rally, .a = 29,
                 .b = 29, .server = B, .previousServer = B,
                 .expected = "twenty-nine all, game point KIM, game point LEE"},
        CallCase{.what = "game to 11 plays on to 30", .format = k11, .event = Rally,
                 .a = 10, .b = 10, .server = A, .previousServer = B,
                 .expected = "service over, ten all"},
        CallCase{.what = "game to 11 at 10-9", .format = k11, .event = Rally, .a = 10,
                 .b = 9, .server = A, .previousServer = A,
                 .expected = "ten, nine, game point LEE"},
        CallCase{.what = "game to 15 at 14 all needs two", .format = k15, .event = Rally,
                 .a = 14, .b = 14, .server = A, .previousServer = A, .expected = "fourteen all"},
        CallCase{.what = "game to 15 at 20 all: the 21st point wins", .format = k15,
                 .event = Rally, .a = 20, .b = 20, .server = A, .previousServer = B,
                 .setNumber = 2, .setsWon = {1, 0},
                 .expected = "service over, twenty all, match point LEE, game point KIM"},
        CallCase{.what = "game to 15 at 15-14 is no game yet", .format = k15, .event = Rally,
                 .a = 15, .b = 14, .server = A, .previousServer = A,
                 .expected = "fifteen, fourteen, game point LEE"},
        // The end of a set and of the match.
        CallCase{.what = "game", .format = k21, .event = Rally, .a = 21, .b = 19,
                 .server = A, .previousServer = A, .setWinner = A,
                 .expected = "twenty-one, nineteen, game"},
        CallCase{.what = "game won at the cap after service over", .format = k21,
                 .event = Rally, .a = 29, .b = 30, .server = B, .previousServer = A,
                 .setWinner = B, .expected = "service over, thirty, twenty-nine, game"},
        CallCase{.what = "match won", .format = k15, .event = Rally, .a = 13, .b = 15,
                 .server = B, .previousServer = B, .setNumber = 2, .setsWon = {0, 1},
                 .setWinner = B, .matchWon = true, .doubles = true,
                 .expected = "fifteen, thirteen, game, match won by KIM and TAN"},
        CallCase{.what = "one-set match won", .format = k21OneSet, .event = Rally, .a = 21,
                 .b = 3, .server = A, .previousServer = A, .setWinner = A, .matchWon = true,
                 .expected = "twenty-one, three, game, match won by LEE"},
        // Take-backs call the score as it now stands.
        CallCase{.what = "take-back", .format = k21, .event = TakeBack, .a = 10, .b = 9,
                 .server = A, .previousServer = A, .expected = "correction, ten, nine"},
        CallCase{.what = "take-back gives the serve back without service over",
                 .format = k21, .event = TakeBack, .a = 4, .b = 6, .server = B,
                 .previousServer = A, .expected = "correction, six, four"},
        CallCase{.what = "take-back to love all", .format = k11, .event = TakeBack, .a = 0,
                 .b = 0, .server = A, .previousServer = A, .expected = "correction, love all"},
        CallCase{.what = "take-back back to game point", .format = k15, .event = TakeBack,
                 .a = 14, .b = 12, .server = A, .previousServer = A, .setNumber = 3,
                 .setsWon = {1, 1}, .intervalDue = true,
                 .expected = "correction, fourteen, twelve, match point LEE"}));

TEST(SpokenNumber, SaysEveryScoreOfASet) {
    EXPECT_EQ(spokenNumber(0), "love");
    EXPECT_EQ(spokenNumber(13), "thirteen");
    EXPECT_EQ(spokenNumber(20), "twenty");
    EXPECT_EQ(spokenNumber(21), "twenty-one");
    EXPECT_EQ(spokenNumber(30), "thirty");
}

}  // namespace
}  // namespace courtmark
