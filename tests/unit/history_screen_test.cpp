// The history screen's texts and what its controller does where the scenario scripts cannot
// reach: local time of day, long and odd durations, a write that fails, a match still in play.

#include <gtest/gtest.h>

#include <string>

#include "history/history_texts.h"
#include "history/match_history_manager.h"
#include "platform/scripted_platform.h"
#include "scene/element_path.h"
#include "screens/app_screens.h"
#include "shell/host.h"

namespace courtmark {
namespace {

struct StartedCase {
    std::int64_t millis;
    int offsetMinutes;
    const char* text;
};

class StartedText : public ::testing::TestWithParam<StartedCase> {};

TEST_P(StartedText, ReadsAsLocalTime) {
    const StartedCase& c = GetParam();
    EXPECT_EQ(startedText(c.millis, c.offsetMinutes), c.text);
    EXPECT_EQ(startedDate(c.millis, c.offsetMinutes), std::string(c.text).substr(0, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartedText,
    ::testing::Values(StartedCase{0, 0, "01-01-1970 00:00"},
                      // 20-12-2026 18:05:59.999 UTC: minutes are cut, not rounded.
                      StartedCase{1797789959999, 0, "20-12-2026 18:05"},
                      // Ahead of UTC across midnight, and behind it back over the day.
                      StartedCase{1797789900000, 6 * 60, "21-12-2026 00:05"},
                      StartedCase{1797789900000, -(18 * 60 + 6), "19-12-2026 23:59"},
                      // A half-hour zone, and the leap day.
                      StartedCase{1709251200000 - 60000, 330, "01-03-2024 05:29"},
                      StartedCase{1709164800000, 0, "29-02-2024 00:00"},
                      // Before 1970 the day still starts at midnight.
                      StartedCase{-1, 0, "31-12-1969 23:59"}));

TEST(HistoryTexts, DurationsInHoursMinutesAndSeconds) {
    EXPECT_EQ(durationText(0), "00:00:00");
    EXPECT_EQ(durationText(59999999), "00:00:59");
    EXPECT_EQ(durationText(Micros{3723} * 1000000), "01:02:03");
    // Hours do not wrap at a day: a long club night stays readable.
    EXPECT_EQ(durationText(Micros{100} * 3600 * 1000000), "100:00:00");
    EXPECT_EQ(durationText(-5), "00:00:00");
    EXPECT_EQ(setDurationText(Micros{754} * 1000000), "00 : 12 : 34");
}

TEST(HistoryTexts, ScoresLeaveOutASetNeverPlayed) {
    HistoryEntry entry;
    entry.sets = {
        {.number = 1, .score = {21, 15}, .duration = 0, .winner = rules::Side::A, .trail = {}},
        {.number = 2, .score = {18, 21}, .duration = 0, .winner = rules::Side::B, .trail = {}},
        {.number = 3, .score = {0, 0}, .duration = 0, .winner = std::nullopt, .trail = {}}};
    EXPECT_EQ(setScoresText(entry), "21 : 15  18 : 21");
    entry.sets.pop_back();
    entry.sets.push_back(
        {.number = 3, .score = {0, 1}, .duration = 0, .winner = std::nullopt, .trail = {}});
    EXPECT_EQ(setScoresText(entry), "21 : 15  18 : 21  0 : 1");
}

TEST(HistoryTexts, ResultOfAFinishedAndOfAnAbandonedMatch) {
    HistoryEntry entry;
    entry.match.setup.kind = 2;
    entry.match.setup.name = {"ANN", "CID"};
    entry.match.setup.partner = {"BEA", "DOT"};
    entry.match.outcome = MatchOutcome::Finished;
    entry.setsWon = {1, 2};
    entry.winner = rules::Side::B;
    EXPECT_EQ(englishTexts()(resultText(entry)), "CID / DOT team has won the match.");
    EXPECT_EQ(englishTexts()(sidesText(entry.match.setup)), "ANN / BEA v/s CID / DOT");
    entry.match.setup.kind = 1;
    EXPECT_EQ(englishTexts()(resultText(entry)), "CID has won the match.");
    // The umpire's ending decides the result, whatever the sets say.
    const struct {
        LogEntry::Kind kind;
        rules::Side winner;
        const char* result;
    } endings[] = {
        {LogEntry::Kind::Retire, rules::Side::A, "ANN has won the match. CID retired."},
        {LogEntry::Kind::Walkover, rules::Side::B, "CID has won the match. ANN did not appear."},
        {LogEntry::Kind::Disqualify, rules::Side::A,
         "ANN has won the match. CID was disqualified."},
    };
    for (const auto& e : endings) {
        entry.ending = MatchEnding{e.kind, e.winner};
        EXPECT_EQ(englishTexts()(resultText(entry)), e.result);
        EXPECT_EQ(matchWinner(entry), e.winner == rules::Side::A ? 1 : 2);
    }
    entry.match.outcome = MatchOutcome::Abandoned;
    EXPECT_EQ(englishTexts()(resultText(entry)), "This match was abandoned.");
}

// The real screen on a scripted platform, with a match finished and one still in play.
struct HistoryScreen : ::testing::Test {
    HistoryScreen() : host(scripted.platform(), appScreens(), scripted.matches()) {
        scripted.setClock([this] { return host.time(); });
        MatchLog& log = scripted.matches();
        const rules::Format format = *rules::formatFor(11, 1);
        MatchSetup setup;
        setup.kind = 1;
        setup.sets = 1;
        setup.points = 11;
        setup.name = {"LEE", "KIM"};
        log.beginMatch(setup);
        rules::SetStart start;
        start.server = rules::Side::A;
        log.beginSet(1, start, 11, {0, 0}, 0);
        for (int i = 0; i < 11; ++i) log.rally(format, rules::Side::A, i * 1000000);
        log.endMatch(MatchOutcome::Finished, 1);
        setup.name = {"MAX", "NED"};
        setup.startedAt = 5000;
        log.beginMatch(setup);
        log.beginSet(1, start, 11, {0, 0}, 0);
        log.rally(format, rules::Side::B, 1000000);
        host.record().reset();
        host.start("History");
    }

    Element& el(std::string_view path) { return *findElement(host.scene(), path); }
    void tap(std::string_view path) {
        ASSERT_EQ(host.tap(el(path)), TapResult::Accepted) << path;
        for (int i = 0; i < 30; ++i) host.frame(20000);
    }

    ScriptedPlatform scripted;
    Host host;
};

TEST_F(HistoryScreen, TheMatchInPlayIsNoHistoryYet) {
    EXPECT_EQ(el("historyList/0/1").text(), "LEE v/s KIM");
    EXPECT_FALSE(el("historyList").child(1) != nullptr && el("historyList/1").visible());
    // Nor is it exported.
    tap("exportJsonBtn");
    const auto& json = scripted.files().at("documents/courtmark-matches.json");
    const std::string text(json.begin(), json.end());
    EXPECT_NE(text.find("\"LEE\""), std::string::npos);
    EXPECT_EQ(text.find("\"MAX\""), std::string::npos);
}

// On a desktop an export goes to the documents folder and the notice of a kept file says so,
// and nothing opens the file; on a device the share sheet takes it from the cache.
TEST_F(HistoryScreen, AFailedWriteSaysSoAndSharesNothing) {
    scripted.setWriteFails(true);
    for (const char* button : {"exportCsvBtn", "exportJsonBtn"}) {
        tap(button);
        EXPECT_EQ(el("historyMessage").text(), "Could not save the file") << button;
    }
    EXPECT_EQ(scripted.count("share"), 0u);
    scripted.setWriteFails(false);
    tap("exportCsvBtn");
    EXPECT_EQ(el("historyMessage").text(), "");
    ASSERT_NE(scripted.last("kept"), nullptr);
    EXPECT_EQ(scripted.last("kept")->text, "documents/courtmark-matches.csv");
    EXPECT_EQ(scripted.count("share"), 0u);
    EXPECT_FALSE(el("workPanel").visible());

    scripted.setOnDevice(true);
    tap("exportJsonBtn");
    EXPECT_EQ(el("historyMessage").text(), "");
    ASSERT_EQ(scripted.shareRequests().size(), 1u);
    EXPECT_EQ(scripted.shareRequests()[0].filePath, "cache/courtmark-matches.json");
}

TEST_F(HistoryScreen, AMalformedImportChangesNothingAndNamesTheLine) {
    const std::string bad =
        "{\"export\": \"courtmark matches\", \"version\": 1, \"matches\": [\n{\"started\": -4}]}";
    ASSERT_TRUE(scripted.platform().files.write("cache/bad.json", {bad.begin(), bad.end()}));
    host.edit(el("importPath"), "cache/bad.json");
    tap("importBtn");
    EXPECT_EQ(el("historyMessage").text().rfind("line 2: ", 0), 0u) << el("historyMessage").text();
    EXPECT_EQ(scripted.matches().matches().size(), 2u);
}

// A long history opens a page at a time, newest first, and the older pages follow on asking.
TEST(HistoryPages, OlderMatchesComeAPageAtATime) {
    ScriptedPlatform scripted;
    std::vector<MatchLog::StoredLog> logs(250);
    for (int i = 0; i < 250; ++i) {
        logs[i].match.setup.startedAt = 1000 + i;
        logs[i].match.setup.name = {"P" + std::to_string(i), "Q"};
        logs[i].match.outcome = MatchOutcome::Finished;
    }
    ASSERT_TRUE(scripted.matches().insert(logs));
    Host host(scripted.platform(), appScreens(), scripted.matches());
    host.record().reset();
    host.start("History");
    const auto visibleRows = [&] {
        std::size_t n = 0;
        for (const auto& row : findElement(host.scene(), "historyList")->children())
            n += row->visible() ? 1 : 0;
        return n;
    };
    Element& more = *findElement(host.scene(), "moreBtn");
    EXPECT_EQ(visibleRows(), 100u);
    EXPECT_EQ(findElement(host.scene(), "historyList/0/1")->text(), "P249 v/s Q");
    for (const std::size_t rows : {200u, 250u}) {
        ASSERT_TRUE(more.visible());
        ASSERT_EQ(host.tap(more), TapResult::Accepted);
        host.frame(20000);
        EXPECT_EQ(visibleRows(), rows);
    }
    EXPECT_FALSE(more.visible());
    EXPECT_EQ(findElement(host.scene(), "historyList/249/1")->text(), "P0 v/s Q");
}

}  // namespace
}  // namespace courtmark
