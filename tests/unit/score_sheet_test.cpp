// The score sheet's model from small logs: the grid's columns as the Laws' sheet writes them,
// the marks with their notes, the games' facts, the header and the result.

#include <gtest/gtest.h>

#include <sstream>

#include "match_play.h"
#include "platform/memory_store.h"
#include "record/match_record.h"
#include "session/match_session.h"
#include "sheet/score_sheet_model.h"

namespace courtmark {

void PrintTo(const ScoreSheet::Field& f, std::ostream* os) {
    *os << f.caption << ": \"" << f.text << "\"";
}

namespace {

// A game's grid in a line: its columns in order, each the rows it writes in ("row=text"), a
// column of marks starred.
std::string gridText(const ScoreSheet::Game& game) {
    std::string out;
    for (const ScoreSheet::Column& column : game.columns) {
        if (!out.empty()) out += " | ";
        std::string cells;
        for (std::size_t r = 0; r < column.cells.size(); ++r) {
            if (column.cells[r].empty()) continue;
            if (!cells.empty()) cells += " ";
            cells += std::to_string(r) + "=" + column.cells[r];
        }
        out += (column.mark ? "*" : "") + cells;
    }
    return out;
}

std::string rolesText(const ScoreSheet::Game& game) {
    std::string out;
    for (const std::string& role : game.roles) out += role.empty() ? "." : role;
    return out;
}

struct GridCase {
    const char* name;
    bool doubles;
    int points;
    const char* script;
    std::size_t game;
    const char* roles;
    const char* grid;
    std::vector<std::string> notes;
};

TEST(ScoreSheetModel, GridsAsTheLawsSheetWritesThem) {
    const GridCase cases[] = {
        {"rallies in the server's row",
         false,
         21,
         "A A B",
         0,
         "SR",
         "0=0 1=0 | 0=1 | 0=2 | 1=1",
         {}},
        {"a take-back leaves no column", false, 21, "A B -B A", 0, "SR", "0=0 1=0 | 0=1 | 0=2", {}},
        {"a warning, then a fault before its point",
         false,
         21,
         "A wB fB",
         0,
         "SR",
         "0=0 1=0 | 0=1 | *1=W | *1=F | 0=2",
         {"W  BEA  warning for misconduct, at 1-0 (column 2)",
          "F  BEA  fault for misconduct, at 1-0 (column 3)"}},
        {"a fault's point taken back goes with its card",
         false,
         21,
         "A fB -A",
         0,
         "SR",
         "0=0 1=0 | 0=1",
         {}},
        {"a fault before the first rally only marks",
         false,
         21,
         "fA A",
         0,
         "SR",
         "0=0 1=0 | *0=F | 0=1",
         {"F  ANN  fault for misconduct, at 0-0 (column 1)"}},
        {"doubles: the server's row by the courts",
         true,
         21,
         "A A B B A",
         0,
         "S.R.",
         "0=0 2=0 | 0=1 | 0=2 | 3=1 | 3=2 | 1=3",
         {}},
        {"doubles: the partner's card in the partner's row",
         true,
         21,
         "A wB2",
         0,
         "S.R.",
         "0=0 2=0 | 0=1 | *3=W",
         {"W  DAN  warning for misconduct, at 1-0 (column 2)"}},
        {"an injury with how long play stood, a suspension in the server's row",
         false,
         21,
         "A iB p B s p",
         0,
         "SR",
         "0=0 1=0 | 0=1 | *1=I | 1=1 | *1=S",
         {"I  BEA  injury, at 1-0 (column 2), play stood 00:10",
          "S  play suspended, at 1-1 (column 4), play stood 00:10"}},
        {"the umpire's other marks with their notes",
         false,
         21,
         "O:late J C:server R",
         0,
         "SR",
         "0=0 1=0 | *0=O | *0=SJ | *0=C | *0=R",
         {"O  a line judge's call overruled, at 0-0 (column 1): late",
          "SJ  service fault called by the service judge, at 0-0 (column 2)",
          "C  correction, at 0-0 (column 3): server", "R  referee called, at 0-0 (column 4)"}},
        {"a fault between games is the next game's first point",
         false,
         11,
         "A A A A A A A A A A A fB /",
         1,
         "SR",
         "0=0 1=0 | *1=F | 0=1",
         {"F  BEA  fault for misconduct, at 0-0 (column 1)"}},
        {"a retirement closes the game where it fell",
         false,
         21,
         "A B rB",
         0,
         "SR",
         "0=0 1=0 | 0=1 | 1=1 | *1=RET",
         {"RET  BEA  retired, at 1-1 (column 3)"}},
        {"a disqualification in the player's row",
         false,
         21,
         "A dB",
         0,
         "SR",
         "0=0 1=0 | 0=1 | *1=R",
         {"R  BEA  disqualified by the referee, at 1-0 (column 2)"}},
        {"a walkover before any rally",
         false,
         21,
         "oB",
         0,
         "SR",
         "0=0 1=0 | *1=WO",
         {"WO  BEA  did not appear, at 0-0 (column 1)"}},
        {"a fault that decides the game is its last point",
         false,
         11,
         "A A A A A A A A A A fB",
         0,
         "SR",
         "0=0 1=0 | 0=1 | 0=2 | 0=3 | 0=4 | 0=5 | 0=6 | 0=7 | 0=8 | 0=9 | 0=10 | *1=F | 0=11",
         {"F  BEA  fault for misconduct, at 10-0 (column 11)"}},
        {"doubles: the partner's injury and retirement in the partner's row",
         true,
         21,
         "A iB2 p B rB2",
         0,
         "S.R.",
         "0=0 2=0 | 0=1 | *3=I | 3=1 | *3=RET",
         {"I  DAN  injury, at 1-0 (column 2), play stood 00:10",
          "RET  DAN  retired, at 1-1 (column 4)"}},
        {"a fault after the match's end only marks",
         false,
         21,
         "A rB fA",
         0,
         "SR",
         "0=0 1=0 | 0=1 | *1=RET | *0=F",
         {"RET  BEA  retired, at 1-0 (column 2)",
          "F  ANN  fault for misconduct, at 1-0 (column 3)"}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchPlay match(c.doubles, c.points);
        const ScoreSheet sheet = match.play(c.script).sheet();
        ASSERT_GT(sheet.games.size(), c.game);
        const ScoreSheet::Game& game = sheet.games[c.game];
        EXPECT_EQ(rolesText(game), c.roles);
        EXPECT_EQ(gridText(game), c.grid);
        EXPECT_EQ(game.notes, c.notes);
    }
}

// A game started anew keeps on its sheet what was played before: played through the match
// session, which starts the game anew for a service court error corrected and for a score
// written from outside the rules.
TEST(ScoreSheetModel, GamesStartedAnewKeepWhatWasPlayed) {
    struct Case {
        const char* name;
        bool doubles;
        // "A"/"B" a rally won by side 1/2, "KA" a service court error corrected for side 1 to
        // serve (a trailing 2: its partner), "XA" the side's players swapped, "sB3" side 2's
        // score written as 3 from outside.
        const char* changes;
        const char* roles;
        const char* grid;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"singles: the right server from the correction on",
         false,
         "A B B KA A",
         "SR",
         "0=0 1=0 | 0=1 | 1=1 | 1=2 | *0=C | 0=2",
         {"C  ANN  service court error corrected, at 1-2 (column 4)"}},
        {"doubles: the partner named serves from the court the score gives",
         true,
         "A B B KA2 A",
         ".S.R",
         "1=0 3=0 | 1=1 | 2=1 | 2=2 | *1=C | 1=1 3=2 | 1=2",
         {"C  BEN  service court error corrected, at 1-2 (column 4)"}},
        {"a score written from outside starts the game anew where it says",
         false,
         "A B sB5 A",
         "SR",
         "0=0 1=0 | 0=1 | 1=1 | 0=1 1=5 | 0=2",
         {}},
        {"players swapped before play: the opening as they stand",
         true,
         "XA A",
         "S..R",
         "0=0 3=0 | 0=1",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        MatchLog log{":memory:"};
        MatchRecord record{store};
        MatchSession session{log, record};
        std::int64_t now = kStart;
        log.setWallClock([&now] { return now; });
        record.reset();
        record.set(key::match, c.doubles ? value::kDoubleMatch : value::kSingleMatch);
        record.set(key::set, value::kThreeSets);
        record.set(key::noOfPoints, 21);
        record.set(key::team1Name, "ANN");
        record.set(key::team2Name, "BEA");
        if (c.doubles) {
            record.set(key::teamd1Name, "BEN");
            record.set(key::teamd2Name, "DAN");
            record.set(key::positionTeam1, value::kLeft);
            record.set(key::positionTeam2, value::kLeft);
        }
        record.set(key::serve, value::kTeam1);
        record.set(key::trackServeA, 1);
        Micros clock = 0;
        session.open(clock, now);

        std::istringstream changes(c.changes);
        for (std::string change; changes >> change;) {
            now += 10000;
            clock += 10'000'000;
            const rules::Side side =
                change.size() > 1 && change[1] == 'B' ? rules::Side::B : rules::Side::A;
            const int player = change.size() > 2 && change[2] == '2' ? 1 : 0;
            switch (change[0]) {
                case 'A':
                case 'B':
                    ASSERT_TRUE(
                        session.rally(change[0] == 'A' ? rules::Side::A : rules::Side::B, clock));
                    break;
                case 'K':
                    ASSERT_TRUE(session.correctService(side, player, clock));
                    break;
                case 'X':
                    ASSERT_TRUE(session.swapPlayers(side, clock));
                    break;
                case 's':
                    record.set(side == rules::Side::A ? key::teamAScore : key::teamBScore,
                               change[2] - '0');
                    ASSERT_TRUE(session.takeUpOutsideWrites(clock));
                    break;
                default:
                    FAIL() << "no such change " << change;
            }
        }
        const MatchLog::StoredMatch match = log.matches().front();
        const ScoreSheet sheet = makeScoreSheet(match, log.entries(match.id), {}, 60);
        ASSERT_EQ(sheet.games.size(), 1u);
        EXPECT_EQ(rolesText(sheet.games[0]), c.roles);
        EXPECT_EQ(gridText(sheet.games[0]), c.grid);
        EXPECT_EQ(sheet.games[0].notes, c.notes);
    }
}

TEST(ScoreSheetModel, HeaderFactsAndResult) {
    MatchPlay match(true, 11);
    match.play("n A A A A A A A A A A A / n B rA");
    const ScoreSheet sheet = match.sheet({"County open", "3", "Kim Lee", ""});

    EXPECT_EQ(sheet.fileName, "courtmark-sheet-2026-12-24-1900.pdf");
    const std::vector<ScoreSheet::Field> header = {
        {"Event", "County open"},
        {"Court", "3"},
        {"Umpire", "Kim Lee"},
        {"Service judge", ""},
        {"Match", "Double Match  3 Sets of 11 points."},
        {"Side 1", "ANN / BEN"},
        {"Side 2", "BEA / DAN"},
        {"Toss", "ANN / BEN had won the toss and selected to serve."},
        {"Start", "24-12-2026 19:00"},
        {"End", "24-12-2026 19:02"},
        {"Shuttles", "2"},
    };
    EXPECT_EQ(sheet.header, header);
    ASSERT_EQ(sheet.games.size(), 2u);
    // The first game's clock began with the match; its last rally decided it.
    const std::vector<ScoreSheet::Field> first = {{"Score", "11-0"},
                                                  {"Start", "19:00"},
                                                  {"End", "19:02"},
                                                  {"Time", "00:02:00"},
                                                  {"Shuttles", "1"}};
    EXPECT_EQ(sheet.games[0].facts, first);
    EXPECT_EQ(sheet.games[1].facts[0], (ScoreSheet::Field{"Score", "0-1"}));
    EXPECT_EQ(sheet.games[1].facts[2].text, "19:02");
    EXPECT_EQ(sheet.games[1].facts[4].text, "1");
    EXPECT_EQ(sheet.result, "BEA / DAN team has won the match. ANN / BEN retired.");
    const std::vector<std::string> signatures = {"Umpire", "Service judge", "Referee"};
    EXPECT_EQ(sheet.signatures, signatures);
}

TEST(ScoreSheetModel, ResultsOfEveryEnd) {
    struct Case {
        const char* script;
        MatchOutcome outcome;
        const char* result;
    };
    const Case cases[] = {
        {"A A A A A A A A A A A / A A A A A A A A A A A", MatchOutcome::Finished,
         "ANN has won the match."},
        {"oB", MatchOutcome::Finished, "ANN has won the match. BEA did not appear."},
        {"A dA", MatchOutcome::Finished, "BEA has won the match. ANN was disqualified."},
        {"A B", MatchOutcome::Abandoned, "This match was abandoned."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        MatchPlay match(false, 11);
        match.play(c.script);
        if (c.outcome == MatchOutcome::Abandoned) match.log().endMatch(c.outcome, kStart + 60000);
        if (match.log().inMatch()) match.log().endMatch(c.outcome, kStart + 60000);
        const ScoreSheet sheet = match.sheet();
        EXPECT_EQ(sheet.result, c.result);
        // A walkover keeps its game, with nothing but the opening and its mark.
        EXPECT_FALSE(sheet.games.empty());
    }
}

// Kept beside the match, replaced when written again, gone with the match.
TEST(ScoreSheetModel, DetailsKeptWithTheMatch) {
    MatchPlay match(false, 21);
    MatchLog& log = match.log();
    const std::int64_t id = log.matchId();
    EXPECT_FALSE(log.details(id));
    EXPECT_TRUE(log.keepDetails(id, {"Open", "1", "Kim", "Lee"}));
    EXPECT_TRUE(log.keepDetails(id, {"Open", "2", "Kim", "Lee"}));
    EXPECT_EQ(log.details(id), (MatchDetails{"Open", "2", "Kim", "Lee"}));
    EXPECT_FALSE(log.keepDetails(id + 1, {"no", "such", "match", ""}));
    log.remove(id);
    EXPECT_FALSE(log.details(id));
}

}  // namespace
}  // namespace courtmark
