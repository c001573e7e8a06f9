// The umpire's calls as a table: a situation on court and the words it must give, over the
// three formats, single and double matches, the serve changing, deuce, the cap, game and match
// point, the interval, the end of a set and of the match, and take-backs.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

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
    const char* what;
    rules::Format format;
    Event event;
    std::array<int, 2> score;
    std::optional<Side> server;
    std::optional<Side> previousServer;
    int setNumber;
    std::array<int, 2> setsWon;
    std::string_view extras;
    const char* expected;
};

bool has(std::string_view extras, std::string_view word) {
    return (" " + std::string(extras) + " ").find(" " + std::string(word) + " ") !=
           std::string::npos;
}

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
    s.score = c.score;
    s.server = c.server;
    s.previousServer = c.previousServer;
    s.intervalDue = has(c.extras, "interval");
    if (has(c.extras, "game-A")) s.setWinner = Side::A;
    if (has(c.extras, "game-B")) s.setWinner = Side::B;
    s.matchWon = has(c.extras, "match");
    s.names = {"LEE", "KIM"};
    if (has(c.extras, "doubles")) s.partners = {"PARK", "TAN"};
    EXPECT_EQ(scoreCall(s), c.expected);
}

constexpr auto A = Side::A;
constexpr auto B = Side::B;
constexpr auto Rally = Event::Rally;
constexpr auto TakeBack = Event::TakeBack;
constexpr auto First = Event::FirstServe;

// Each row: what it shows, the format, the event, the score (A, B), who serves now and who
// served the rally, the set number, the sets won before it, extras ("interval"; "game-A" or
// "game-B": the set was won; "match": and with it the match; "doubles": partners are named),
// and the words.
// clang-format off
const CallCase kCalls[] = {
    // The start of a set.
    {"love all before the first serve", k21, First, {0, 0}, A, {}, 1, {0, 0}, "",
     "love all"},
    {"second game", k21, First, {0, 0}, B, {}, 2, {1, 0}, "",
     "second game, love all"},
    {"final game", k11, First, {0, 0}, A, {}, 3, {1, 1}, "",
     "final game, love all"},
    {"one-set match has no game number", k21OneSet, First, {0, 0}, A, {}, 1, {0, 0}, "",
     "love all"},
    // Rallies: the server's score first.
    {"server keeps the serve", k21, Rally, {11, 9}, A, A, 1, {0, 0}, "",
     "eleven, nine"},
    {"receiver serving reads its own score first", k21, Rally, {9, 11}, B, B, 1, {0, 0}, "",
     "eleven, nine"},
    {"service over", k21, Rally, {5, 3}, B, A, 1, {0, 0}, "",
     "service over, three, five"},
    {"level scores", k21, Rally, {14, 14}, B, A, 1, {0, 0}, "",
     "service over, fourteen all"},
    {"the first rally decides the serve", k21, Rally, {1, 0}, A, A, 1, {0, 0}, "",
     "one, love"},
    {"interval in a game to 21", k21, Rally, {11, 7}, A, A, 1, {0, 0}, "interval",
     "eleven, seven, interval"},
    {"interval at 8 in a game to 15", k15, Rally, {6, 8}, B, A, 1, {0, 0}, "interval",
     "service over, eight, six, interval"},
    // Game point and match point.
    {"game point", k21, Rally, {20, 19}, A, A, 1, {0, 0}, "",
     "twenty, nineteen, game point LEE"},
    {"game point of the receiver", k21, Rally, {18, 20}, A, B, 1, {0, 0}, "",
     "service over, eighteen, twenty, game point KIM"},
    {"no game point at deuce", k21, Rally, {20, 20}, B, A, 1, {0, 0}, "",
     "service over, twenty all"},
    {"advantage at deuce is game point", k21, Rally, {23, 22}, A, B, 1, {0, 0}, "",
     "service over, twenty-three, twenty-two, game point LEE"},
    {"match point when a set ahead", k21, Rally, {20, 15}, A, A, 2, {1, 0}, "",
     "twenty, fifteen, match point LEE"},
    {"game point for the side a set behind", k21, Rally, {20, 15}, A, A, 2, {0, 1}, "",
     "twenty, fifteen, game point LEE"},
    {"a one-set match has only match points", k21OneSet, Rally, {20, 10}, A, A, 1, {0, 0}, "",
     "twenty, ten, match point LEE"},
    {"doubles names both players", k21, Rally, {19, 20}, B, B, 3, {1, 1}, "doubles",
     "twenty, nineteen, match point KIM and TAN"},
    // The cap: the next rally wins for both sides.
    {"29 all at the cap of 30", k21, Rally, {29, 29}, B, B, 1, {0, 0}, "",
     "twenty-nine all, game point KIM, game point LEE"},
    {"game to 11 plays on to 30", k11, Rally, {10, 10}, A, B, 1, {0, 0}, "",
     "service over, ten all"},
    {"game to 11 at 10-9", k11, Rally, {10, 9}, A, A, 1, {0, 0}, "",
     "ten, nine, game point LEE"},
    {"game to 15 at 14 all needs two", k15, Rally, {14, 14}, A, A, 1, {0, 0}, "",
     "fourteen all"},
    {"game to 15 at 20 all: the 21st point wins", k15, Rally, {20, 20}, A, B, 2, {1, 0}, "",
     "service over, twenty all, match point LEE, game point KIM"},
    {"game to 15 at 15-14 is no game yet", k15, Rally, {15, 14}, A, A, 1, {0, 0}, "",
     "fifteen, fourteen, game point LEE"},
    // The end of a set and of the match.
    {"game", k21, Rally, {21, 19}, A, A, 1, {0, 0}, "game-A",
     "twenty-one, nineteen, game"},
    {"game won at the cap after service over", k21, Rally, {29, 30}, B, A, 1, {0, 0}, "game-B",
     "service over, thirty, twenty-nine, game"},
    {"match won", k15, Rally, {13, 15}, B, B, 2, {0, 1}, "game-B match doubles",
     "fifteen, thirteen, game, match won by KIM and TAN"},
    {"one-set match won", k21OneSet, Rally, {21, 3}, A, A, 1, {0, 0}, "game-A match",
     "twenty-one, three, game, match won by LEE"},
    // Take-backs call the score as it now stands.
    {"take-back", k21, TakeBack, {10, 9}, A, A, 1, {0, 0}, "",
     "correction, ten, nine"},
    {"take-back gives the serve back, no service over", k21, TakeBack, {4, 6}, B, A, 1, {0, 0}, "",
     "correction, six, four"},
    {"take-back to love all", k11, TakeBack, {0, 0}, A, A, 1, {0, 0}, "",
     "correction, love all"},
    {"take-back back to game point", k15, TakeBack, {14, 12}, A, A, 3, {1, 1}, "interval",
     "correction, fourteen, twelve, match point LEE"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calls, ScoreCallTable, ::testing::ValuesIn(kCalls));

TEST(SpokenNumber, SaysEveryScoreOfASet) {
    EXPECT_EQ(spokenNumber(0), "love");
    EXPECT_EQ(spokenNumber(13), "thirteen");
    EXPECT_EQ(spokenNumber(20), "twenty");
    EXPECT_EQ(spokenNumber(21), "twenty-one");
    EXPECT_EQ(spokenNumber(30), "thirty");
}

}  // namespace
}  // namespace courtmark
