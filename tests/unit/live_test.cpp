// The live score's core: the state document and its check, the broker's address, the topics,
// what a hall's board makes of the broker's messages, and the match in play as a state.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "live/hall_board.h"
#include "live/live_address.h"
#include "live/live_publisher.h"
#include "live/live_snapshot.h"
#include "live/match_snapshot.h"
#include "matchlog/match_log.h"
#include "platform/memory_store.h"
#include "record/match_record.h"
#include "session/match_session.h"

namespace courtmark::live {
namespace {

LiveSnapshot doublesInPlay() {
    LiveSnapshot s;
    s.hall = "Sporthalle Süd";
    s.court = "2";
    s.seq = 41;
    s.updated = "2026-12-24T20:15:03.120Z";
    s.doubles = true;
    s.games = 3;
    s.points = 21;
    s.game = 2;
    s.phase = Phase::Play;
    s.sides[0] = {{"LEE \"Jr\"", "PARK"}, 1, 20, true};
    s.sides[1] = {{"KIM", "CHO\n"}, 0, 19, false};
    s.server = Server{1, false, "PARK"};
    s.scores = {{21, 17}};
    s.marks = {{2, "warning"}};
    return s;
}

LiveSnapshot singleWarmingUp() {
    LiveSnapshot s;
    s.hall = "H";
    s.court = "1";
    s.updated = "2026-12-24T20:00:00Z";
    s.sides[0].names = {"A"};
    s.sides[1].names = {"B"};
    return s;
}

LiveTarget target(BrokerUrl broker) {
    LiveTarget t;
    t.hall = "Main";
    t.court = "1";
    t.mqtt.broker = std::move(broker);
    return t;
}

TEST(LiveSnapshot, ReadsBackWhatItWrites) {
    for (const LiveSnapshot& s : {doublesInPlay(), singleWarmingUp()}) {
        const std::string document = toJson(s);
        const auto read = parseSnapshot(document);
        ASSERT_TRUE(std::holds_alternative<LiveSnapshot>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<LiveSnapshot>(read), s);
        EXPECT_EQ(toJson(std::get<LiveSnapshot>(read)), document);
    }
    LiveSnapshot finished = doublesInPlay();
    finished.phase = Phase::Finished;
    finished.winner = 1;
    finished.result = "LEE & PARK have won the match";
    finished.server.reset();
    EXPECT_EQ(std::get<LiveSnapshot>(parseSnapshot(toJson(finished))), finished);
}

TEST(LiveSnapshot, TheSameStateWhateverSeqAndTimeSay) {
    LiveSnapshot a = doublesInPlay();
    LiveSnapshot b = a;
    b.seq = 99;
    b.updated = "2027-01-01T00:00:00Z";
    EXPECT_TRUE(a.sameState(b));
    b.sides[1].score = 20;
    EXPECT_FALSE(a.sameState(b));
}

TEST(LiveSnapshot, IsoTimeInUtcWithMilliseconds) {
    EXPECT_EQ(isoTime(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(isoTime(1798143303120), "2026-12-24T20:15:03.120Z");
}

struct BadDocument {
    const char* what;
    std::string from;  // a part of the good document
    std::string to;    // what it becomes
    const char* says;
};

class RefusedDocument : public ::testing::TestWithParam<BadDocument> {};

TEST_P(RefusedDocument, IsDroppedWithItsReason) {
    std::string document = toJson(doublesInPlay());
    const auto at = document.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    document.replace(at, GetParam().from.size(), GetParam().to);
    const auto read = parseSnapshot(document);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << document;
    EXPECT_NE(std::get<std::string>(read).find(GetParam().says), std::string::npos)
        << std::get<std::string>(read);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedDocument,
    ::testing::Values(
        BadDocument{"not JSON", "{\"schema\"", "{schema", "not JSON"},
        BadDocument{"a later schema", "\"schema\":1", "\"schema\":2", "schema"},
        BadDocument{"an unknown member", "\"marks\"", "\"script\":1,\"marks\"", "unknown member"},
        BadDocument{"a member twice", "\"game\":2", "\"game\":2,\"game\":3", "twice"},
        BadDocument{"a member missing", "\"phase\":\"play\",", "", "no \"phase\""},
        BadDocument{"seq as text", "\"seq\":41", "\"seq\":\"41\"", "seq is no number"},
        BadDocument{"seq with a fraction", "\"seq\":41", "\"seq\":41.5", "no whole number"},
        BadDocument{"a time that is none", "2026-12-24T20:15:03.120Z", "yesterday", "ISO 8601"},
        BadDocument{"a local time", "03.120Z", "03.120+01:00", "ISO 8601"},
        BadDocument{"an unknown kind", "\"double\"", "\"triple\"", "kind"},
        BadDocument{"two games", "\"games\":3", "\"games\":2", "games"},
        BadDocument{"points no format has", "\"points\":21", "\"points\":17", "points"},
        BadDocument{"a game past the match", "\"game\":2", "\"game\":4", "game out of range"},
        BadDocument{"an unknown phase", "\"play\"", "\"lunch\"", "phase"},
        BadDocument{"three sides", "],\"server\"", ",{}],\"server\"", "sides"},
        BadDocument{"a side without names", "[\"KIM\",\"CHO\\n\"]", "[]", "names"},
        BadDocument{"a name that is a number", "\"KIM\"", "7", "a name is no text"},
        BadDocument{"a score past any game", "\"score\":20", "\"score\":31", "score out of range"},
        BadDocument{"serving as text", "\"serving\":true", "\"serving\":\"yes\"", "serving"},
        BadDocument{"a court in the middle", "\"right\"", "\"middle\"", "server court"},
        BadDocument{"a third winner", "\"winner\":null", "\"winner\":3", "winner"},
        BadDocument{"a mark without a side", "{\"side\":2,\"kind\"", "{\"kind\"", "no \"side\""},
        BadDocument{"a name not UTF-8", "KIM", "K\xC3\x28M", "UTF-8"},
        BadDocument{"an overlong name", "KIM", std::string(200, 'K'), "too long"},
        BadDocument{"nested deeply", "\"marks\":[", "\"marks\":" + std::string(100, '['),
                    "not JSON"},
        BadDocument{"over 64 KiB", "\"KIM\"", "\"KIM\"" + std::string(70 * 1024, ' '), "64 KiB"}));

struct Address {
    const char* url;
    bool ok;
    BrokerUrl broker;  // when ok
    const char* says;  // when not
};

class BrokerAddress : public ::testing::TestWithParam<Address> {};

TEST_P(BrokerAddress, IsReadOrRefusedWithItsReason) {
    const auto parsed = parseBrokerUrl(GetParam().url);
    if (GetParam().ok) {
        ASSERT_TRUE(std::holds_alternative<BrokerUrl>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<BrokerUrl>(parsed), GetParam().broker);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << GetParam().url;
        EXPECT_NE(std::get<std::string>(parsed).find(GetParam().says), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokerAddress,
    ::testing::Values(
        Address{"mqtt://hall-laptop.local", true, {false, "hall-laptop.local", 1883}, ""},
        Address{"mqtts://broker.example", true, {true, "broker.example", 8883}, ""},
        Address{"mqtt://192.168.1.20:1884/", true, {false, "192.168.1.20", 1884}, ""},
        Address{"mqtts://[::1]:8884", true, {true, "::1", 8884}, ""},
        Address{"http://hall:1883", false, {}, "starts with mqtt://"},
        Address{"mqtt://", false, {}, "no host"}, Address{"mqtt://hall:", false, {}, "port"},
        Address{"mqtt://hall:0", false, {}, "port"},
        Address{"mqtt://hall:65536", false, {}, "port"},
        Address{"mqtt://hall:18x3", false, {}, "port"},
        Address{"mqtt://coach:secret@hall", false, {}, "own fields"},
        Address{"mqtt://hall/courts", false, {}, "no path"},
        Address{"mqtt://ha ll", false, {}, "character"},
        Address{"mqtt://[::1:1883", false, {}, "]"}));

TEST(LiveTopics, NamesThatWouldReachOtherTopicsAreRefused) {
    EXPECT_FALSE(nameProblem("Court 3"));
    EXPECT_FALSE(nameProblem("Salle Émile-Zola"));
    for (const char* bad : {"", "1/2", "+", "#", "a\tb", "\x7f"})
        EXPECT_TRUE(nameProblem(bad)) << bad;
    EXPECT_TRUE(nameProblem(std::string(65, 'c')));
    EXPECT_EQ(stateTopic("Main", "3"), "courtmark/Main/court/3/state");
    EXPECT_EQ(eventsTopic("Main", "3"), "courtmark/Main/court/3/events");
    EXPECT_EQ(courtOf("Main", stateTopic("Main", "Centre court"), "state"), "Centre court");
    EXPECT_FALSE(courtOf("Main", stateTopic("Other", "3"), "state"));
    EXPECT_FALSE(courtOf("Main", "courtmark/Main/court/3/x/state", "state"));
    EXPECT_FALSE(courtOf("Main", "courtmark/Main/court//state", "state"));
}

TEST(LiveTarget, APasswordTravelsOnlyUnderTls) {
    LiveTarget t = target({false, "hall-laptop", 1883});
    t.mqtt.password = "secret";
    ASSERT_TRUE(targetProblem(t));
    EXPECT_EQ(targetProblem(t)->find("secret"), std::string::npos);
    t.mqtt.broker = {true, "hall-laptop", 8883};
    EXPECT_FALSE(targetProblem(t));
    t.mqtt.broker = {false, "127.0.0.1", 1883};
    EXPECT_FALSE(targetProblem(t));
    t.court = "1/#";
    EXPECT_TRUE(targetProblem(t));
}

TEST(LivePublisher, HandingInNeverWaitsForAnAbsentBroker) {
    // Nothing listens on port 9 of this machine.
    LivePublisher publisher(target({false, "127.0.0.1", 9}));
    for (int i = 0; i < 10'000; ++i) publisher.publishState(toJson(doublesInPlay()));
    for (std::size_t i = 0; i < 2 * LivePublisher::kMostEvents; ++i) publisher.publishEvent("{}");
    EXPECT_NE(publisher.state(), LinkState::Connected);
    EXPECT_FALSE(publisher.flush(std::chrono::milliseconds(50)));
    // Once an attempt has failed the link says it is out of reach, and goes on trying.
    for (int i = 0; i < 100 && publisher.state() != LinkState::Retrying; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(publisher.state(), LinkState::Retrying);
}

// ---- The board.

std::string stateOf(const LiveSnapshot& s) {
    return stateTopic(s.hall, s.court);
}

TEST(HallBoard, ShowsCheckedStatesAndCountsWhatItDrops) {
    LiveSnapshot two = doublesInPlay();
    two.hall = "Main";
    HallBoard board("Main");
    const auto pushed = board.take(stateOf(two), toJson(two));
    ASSERT_TRUE(pushed);
    EXPECT_NE(pushed->find("\"type\":\"court\",\"court\":\"2\",\"state\":" + toJson(two)),
              std::string::npos);
    // The same state again is no news.
    EXPECT_FALSE(board.take(stateOf(two), toJson(two)));

    LiveSnapshot other = two;
    other.court = "3";
    struct Bad {
        std::string topic;
        std::string payload;
    };
    for (const Bad& bad : std::initializer_list<Bad>{
             {stateOf(two), "{\"schema\":1}"},
             {stateOf(two), std::string(kMaxDocument + 1, ' ')},
             {stateOf(two), toJson(other)},  // another court's state under this one's topic
             {stateTopic("Other", "2"), toJson(two)},
             {statusTopic("Main", "2"), "sleeping"}})
        EXPECT_FALSE(board.take(bad.topic, bad.payload)) << bad.payload.substr(0, 40);
    EXPECT_EQ(board.dropped(), 5u);
    EXPECT_EQ(board.received(), 7u);
    EXPECT_EQ(board.courtsJson(), "{\"courts\":[" + toJson(two) + "]}");

    // The last will: the court stays, marked offline; an empty retained state removes it.
    const auto offline = board.take(statusTopic("Main", "2"), "offline");
    ASSERT_TRUE(offline);
    EXPECT_NE(offline->find("\"online\":false"), std::string::npos);
    EXPECT_NE(board.snapshotMessage().find("\"online\":false"), std::string::npos);
    EXPECT_TRUE(board.take(stateOf(two), ""));
    EXPECT_EQ(board.courtsJson(), "{\"courts\":[]}");
}

TEST(HallBoard, CourtsInTheHallsOrder) {
    HallBoard board("Main");
    for (const char* court : {"10", "Centre", "2", "1"}) {
        LiveSnapshot s = doublesInPlay();
        s.hall = "Main";
        s.court = court;
        board.take(stateOf(s), toJson(s));
    }
    const std::string all = board.courtsJson();
    EXPECT_LT(all.find("\"court\":\"1\""), all.find("\"court\":\"2\""));
    EXPECT_LT(all.find("\"court\":\"2\""), all.find("\"court\":\"10\""));
    EXPECT_LT(all.find("\"court\":\"10\""), all.find("\"court\":\"Centre\""));
}

struct PointCase {
    int points, games, wonA, a, b;
    Phase phase;
    const char* point;
};

class GameOrMatchPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(GameOrMatchPoint, FromTheLaws) {
    const PointCase& c = GetParam();
    LiveSnapshot s;
    s.points = c.points;
    s.games = c.games;
    s.phase = c.phase;
    s.sides[0].games = c.wonA;
    s.sides[0].score = c.a;
    s.sides[1].score = c.b;
    EXPECT_EQ(pointOf(s), c.point);
}

INSTANTIATE_TEST_SUITE_P(Table, GameOrMatchPoint,
                         ::testing::Values(PointCase{21, 3, 0, 20, 18, Phase::Play, "game"},
                                           PointCase{21, 3, 1, 20, 18, Phase::Play, "match"},
                                           PointCase{21, 1, 0, 20, 18, Phase::Play, "match"},
                                           PointCase{21, 3, 0, 20, 20, Phase::Play, ""},
                                           PointCase{21, 3, 0, 29, 29, Phase::Play, "game"},
                                           PointCase{21, 3, 0, 21, 19, Phase::Play, ""},
                                           PointCase{11, 3, 0, 10, 3, Phase::Interval, "game"},
                                           PointCase{15, 3, 0, 14, 3, Phase::Play, "game"},
                                           PointCase{21, 3, 0, 20, 3, Phase::Warmup, ""}));

// ---- The match in play as a state.

TEST(MatchSnapshot, TheDoubleMatchAsTheSessionHoldsIt) {
    MemoryStore store;
    MatchRecord record(store);
    MatchLog log(":memory:");
    MatchSession match(log, record);
    EXPECT_FALSE(liveSnapshotOf(match, {}));  // nothing in play

    record.reset();
    record.set(key::match, 2);
    record.set(key::team1Name, "LEE");
    record.set(key::teamd1Name, "PARK");
    record.set(key::team2Name, "KIM");
    record.set(key::teamd2Name, "CHO");
    record.set(key::positionTeam1, value::kLeft);
    record.set(key::positionTeam2, value::kLeft);
    record.set(key::serve, value::kTeam1);
    record.set(*key::setScore(3, 1), "21 : 17");
    record.set(key::ownTeamA, 1);
    record.set(key::currentSet, 2);
    match.open(0, 0);
    auto s = liveSnapshotOf(match, {});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->phase, Phase::Warmup);
    for (rules::Side side : {rules::Side::A, rules::Side::A, rules::Side::B}) match.rally(side, 0);
    s = liveSnapshotOf(match, {});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->doubles);
    EXPECT_EQ(s->game, 2);
    EXPECT_EQ(s->phase, Phase::Play);
    EXPECT_EQ(s->sides[0].names, (std::vector<std::string>{"LEE", "PARK"}));
    EXPECT_EQ(s->sides[0].games, 1);
    EXPECT_EQ(s->sides[0].score, 2);
    EXPECT_EQ(s->sides[1].score, 1);
    EXPECT_EQ(s->scores, (std::vector<std::array<int, 2>>{{21, 17}}));
    // Side B won the last rally: it serves from its odd score's left court.
    ASSERT_TRUE(s->server);
    EXPECT_EQ(s->server->side, 2);
    EXPECT_TRUE(s->server->left);
    EXPECT_TRUE(s->sides[1].serving);
    EXPECT_FALSE(s->winner);
    EXPECT_EQ(s->server->name, match.state().serverName());

    log.breakBegun(0);
    EXPECT_EQ(liveSnapshotOf(match, {})->phase, Phase::Interval);
    log.breakOver(0);
    EXPECT_EQ(liveSnapshotOf(match, {})->phase, Phase::Play);
    match.suspend(0);
    EXPECT_EQ(liveSnapshotOf(match, {})->phase, Phase::Suspended);
    match.playOn(0);

    // The deciding rally: the game counts before the scoreboard closes it out.
    for (int i = 0; i < 14; ++i) match.rally(rules::Side::B, 0);
    for (int i = 0; i < 19; ++i) match.rally(rules::Side::A, 0);
    match.won(rules::Side::A, 0);
    s = liveSnapshotOf(match, {});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->phase, Phase::Finished);
    EXPECT_EQ(s->winner, 1);
    EXPECT_EQ(s->sides[0].games, 2);
    EXPECT_EQ(s->scores, (std::vector<std::array<int, 2>>{{21, 17}, {21, 15}}));
    EXPECT_FALSE(s->server);
    EXPECT_EQ(s->result, "LEE / PARK team has won the match.");
    // Closed out, it is the same state.
    match.closeSet(0);
    EXPECT_EQ(*liveSnapshotOf(match, {}), *s);
    // Once the record is let go, there is no match to show.
    record.reset();
    EXPECT_FALSE(liveSnapshotOf(match, {}));
}

// A match the umpire ends: the winner and the sentence are the session's, whatever the games
// say, and the cards go out as marks.
TEST(MatchSnapshot, AnEndWithoutTheLastRally) {
    MemoryStore store;
    MatchRecord record(store);
    MatchLog log(":memory:");
    MatchSession match(log, record);
    record.reset();
    record.set(key::match, 1);
    record.set(key::team1Name, "ANN");
    record.set(key::team2Name, "BEA");
    record.set(key::serve, value::kTeam1);
    match.open(0, 0);
    match.rally(rules::Side::A, 0);
    match.card(MatchSession::Card::Warning, rules::Side::B, 0, 0);
    match.injury(rules::Side::B, 0, 0);
    EXPECT_EQ(liveSnapshotOf(match, {})->phase, Phase::Suspended);
    match.retire(rules::Side::B, 0);
    const std::vector<Mark> marks =
        liveMarks(replay(match.setup(0), log.entries(log.matchId())).marks);
    EXPECT_EQ(marks, (std::vector<Mark>{{2, "warning"}, {2, "injury"}, {2, "retired"}}));
    const auto s = liveSnapshotOf(match, marks);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->phase, Phase::Finished);
    EXPECT_EQ(s->winner, 1);
    EXPECT_EQ(s->sides[0].score, 1);
    EXPECT_EQ(s->result, "ANN has won the match. BEA retired.");
    EXPECT_EQ(s->marks, marks);
}

}  // namespace
}  // namespace courtmark::live
