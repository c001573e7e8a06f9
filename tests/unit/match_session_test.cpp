// The match session: every change of a match goes through it, the laws decide what it gives,
// and it writes the record's keys from its state. One table of small matches, each a string of
// changes from a position, checked against the score, the serve, the decision and the end.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "matchlog/match_log.h"
#include "platform/memory_store.h"
#include "record/match_record.h"
#include "session/match_session.h"

namespace courtmark {
namespace {

using rules::Side;

struct SessionCase {
    const char* name;
    int points = 21;
    std::array<int, 2> from{0, 0};  // the score the record is prepared at
    int serve = 1;
    // Changes, blank-separated: "ra"/"rb" a rally won by team 1/2, "ta"/"tb" a take-back,
    // "fa"/"fb" a fault against team 1/2, "wa" a warning, "xa"/"xb" a retirement, "va"/"vb" a
    // walkover, "d" the deciding rally taken back, "n" the close-out and the next set opened,
    // "s2" the record's score written from outside as 2 for team 2.
    const char* changes;
    std::array<int, 2> score;
    int serveAfter;
    std::optional<Side> setWinner = std::nullopt;
    std::optional<MatchSession::Ending> ending = std::nullopt;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionTable : public ::testing::TestWithParam<SessionCase> {
  protected:
    MemoryStore store;
    MatchLog log{":memory:"};
    MatchRecord record{store};
    MatchSession session{log, record};
    Micros clock = 0;
};

TEST_P(SessionTable, GivesWhatTheLawsSay) {
    const SessionCase& c = GetParam();
    record.reset();
    record.set(key::match, value::kSingleMatch);
    record.set(key::set, value::kThreeSets);
    record.set(key::noOfPoints, c.points);
    record.set(key::team1Name, "ANN");
    record.set(key::team2Name, "BEA");
    record.set(key::teamAScore, c.from[0]);
    record.set(key::teamBScore, c.from[1]);
    record.set(key::serve, c.serve);
    record.set(c.serve == 1 ? key::trackServeA : key::trackServeB, 1);
    session.open(clock, 0);

    std::istringstream changes(c.changes);
    std::string change;
    while (changes >> change) {
        clock += 1'000'000;
        const Side side = change.size() > 1 && change[1] == 'b' ? Side::B : Side::A;
        switch (change[0]) {
            case 'r':
                session.rally(side, clock);
                break;
            case 't':
                session.takeBack(side, clock);
                break;
            case 'f':
                session.card(MatchSession::Card::Fault, side, 0, clock);
                break;
            case 'w':
                session.card(MatchSession::Card::Warning, side, 0, clock);
                break;
            case 'x':
                session.retire(side, clock);
                break;
            case 'v':
                session.walkover(side, clock);
                break;
            case 'd':
                session.takeBackDecision(clock);
                break;
            case 'n':
                // As the board does: the match is decided by the sets won before this one.
                if (session.decidesMatch()) session.won(*session.state().winner, 0);
                session.closeSet(clock);
                if (session.ended()) break;
                session.toNextSet();
                session.open(clock, 0);
                break;
            case 's':
                record.set(key::teamBScore, change[1] - '0');
                session.takeUpOutsideWrites(clock);
                break;
            default:
                FAIL() << "no such change " << change;
        }
    }
    EXPECT_EQ(session.state().score, c.score);
    EXPECT_EQ(record.get(key::teamAScore), c.score[0]);
    EXPECT_EQ(record.get(key::teamBScore), c.score[1]);
    EXPECT_EQ(record.get(key::serve), c.serveAfter);
    EXPECT_EQ(session.state().winner, c.setWinner);
    if (c.ending) {
        ASSERT_TRUE(session.ended());
        EXPECT_EQ(session.ended()->how, *c.ending);
    } else {
        EXPECT_FALSE(session.ended());
    }
}

using E = MatchSession::Ending;

INSTANTIATE_TEST_SUITE_P(
    Session, SessionTable,
    ::testing::Values(
        SessionCase{"rallies give points and the serve", 21, {0, 0}, 1, "ra rb rb", {1, 2}, 2},
        SessionCase{"a take-back gives the serve back", 21, {0, 0}, 1, "ra rb tb", {1, 0}, 1},
        SessionCase{
            "a fault before the first rally only marks", 21, {0, 0}, 1, "fa fb wa", {0, 0}, 1},
        SessionCase{"a fault is the other side's rally", 21, {0, 0}, 1, "ra fa", {1, 1}, 2},
        SessionCase{"a fault's point is taken back with it", 21, {0, 0}, 1, "ra fa tb", {1, 0}, 1},
        SessionCase{
            "a fault at game point decides the game", 21, {20, 3}, 1, "fb", {21, 3}, 1, Side::A},
        SessionCase{"at 29 all the next point wins at the cap",
                    21,
                    {29, 29},
                    2,
                    "rb",
                    {29, 30},
                    2,
                    Side::B},
        SessionCase{
            "at 29 all a fault wins at the cap", 21, {29, 29}, 1, "fa", {29, 30}, 2, Side::B},
        SessionCase{"28-29 levelled plays on", 21, {28, 29}, 2, "ra", {29, 29}, 1},
        SessionCase{"a game to 15 is capped at 21", 15, {20, 20}, 1, "ra", {21, 20}, 1, Side::A},
        SessionCase{
            "a score written from outside is the new base", 21, {3, 0}, 1, "s2 rb tb", {3, 2}, 1},
        SessionCase{"a retirement keeps the score",
                    21,
                    {5, 4},
                    1,
                    "ra xb ra",
                    {6, 4},
                    1,
                    std::nullopt,
                    E::Retired},
        SessionCase{"a walkover only before play", 21, {0, 0}, 1, "ra va", {1, 0}, 1},
        SessionCase{"a walkover before any rally",
                    21,
                    {0, 0},
                    1,
                    "vb",
                    {0, 0},
                    1,
                    std::nullopt,
                    E::Walkover},
        SessionCase{"the deciding rally taken back", 21, {20, 0}, 1, "ra d rb", {20, 1}, 2},
        SessionCase{"a fault between games is the next game's first point",
                    21,
                    {20, 0},
                    1,
                    "ra fa n",
                    {0, 1},
                    2},
        SessionCase{"after the match's end a fault only marks",
                    21,
                    {20, 0},
                    1,
                    "ra n ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra ra n fa",
                    {21, 0},
                    1,
                    Side::A,
                    E::Won}));

}  // namespace
}  // namespace courtmark

namespace courtmark {
namespace {

// The game's clock runs on the wall clock from the game's first rally, stands while play
// stands, counts the time a killed app was away, and never runs back.
TEST(SessionClock, RunsFromTheFirstRallyStandsAndCountsAKill) {
    const std::string path = ::testing::TempDir() + "session_clock.sqlite";
    std::remove(path.c_str());
    std::int64_t wall = 1'000'000;
    MemoryStore store;
    MatchRecord record{store};
    record.reset();
    record.set(key::match, value::kSingleMatch);
    record.set(key::serve, 1);
    record.set(key::trackServeA, 1);
    const auto seconds = [](Micros reading) { return reading / 1'000'000; };
    {
        MatchLog log(path);
        log.setWallClock([&] { return wall; });
        MatchSession session(log, record);
        session.open(0, wall);
        wall += 30'000;
        EXPECT_EQ(session.gameClock(wall), 0) << "no rally yet";
        session.rally(Side::A, session.gameClock(wall));
        wall += 60'000;
        EXPECT_EQ(seconds(session.gameClock(wall)), 60);
        session.injury(Side::B, 0, session.gameClock(wall));
        wall += 45'000;
        EXPECT_EQ(seconds(session.gameClock(wall)), 60) << "stands while play stands";
        session.playOn(session.gameClock(wall));
        wall += 10'000;
        session.rally(Side::B, session.gameClock(wall));
        EXPECT_EQ(seconds(session.gameClock(wall)), 70);
    }  // killed
    wall += 300'000;
    MatchLog log(path);
    log.setWallClock([&] { return wall; });
    const auto resumed = log.resume();
    ASSERT_TRUE(resumed && setGoesOn(resumed->play));
    MatchSession session(log, record);
    ASSERT_TRUE(session.open(0, wall, true));
    EXPECT_EQ(seconds(session.gameClock(wall)), 370) << "the five minutes away count";
    wall -= 200'000;
    EXPECT_EQ(seconds(session.gameClock(wall)), 370) << "a clock set back never runs back";
    std::remove(path.c_str());
}

}  // namespace
}  // namespace courtmark
