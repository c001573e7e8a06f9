// courtmark-script's contract: exit statuses, exact frame counting, names and dumps.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "json/json.h"
#include "matchlog/data_lock.h"
#include "matchlog/match_log.h"

namespace courtmark {
namespace {

// Writes each short script to a temporary file, runs the courtmark-script program on it through a
// shell, and judges the run by its exit status and printed text. play() does this and hands both
// back in a ScriptRun. The case that keeps a data folder also reads the match log there once both
// runs have ended. The JSON case starts no process and calls the helpers directly.
struct ScriptRun {
    int status;
    std::string out;
};

// The options reach the shell unquoted, so one string can carry several of them.
ScriptRun play(const std::string& script, const std::string& options = "") {
    // CTest runs the cases side by side, each in its own process.
    const std::string path =
        ::testing::TempDir() + "script_tool_test_" + std::to_string(getpid()) + ".cms";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(path) << script;
    const std::string command =
        std::string(COURTMARK_SCRIPT) + " " + options + " " + path + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    // pclose waits for the child and gives a wait status, from which WEXITSTATUS takes the exit
    // code. The output is read to its end first, so the child is not left blocked on a full pipe.
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

struct StatusCase {
    const char* script;
    int status;
    const char* says;  // part of what is printed
};

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, TellsHowTheScriptEnded) {
    const ScriptRun run = play(GetParam().script);
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    EXPECT_NE(run.out.find(GetParam().says), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitStatus,
    ::testing::Values(
        StatusCase{"# only a comment\n\nexpect screen Splash\n", 0, ""},
        StatusCase{"expect screen Splash\nexpect screen MainMenu\n", 1,
                   "line 2: expected screen MainMenu, found Splash"},
        StatusCase{"tap brought\n", 1, "line 1: tap brought refused: the element is not visible"},
        StatusCase{"expect record Set 3\n", 1, "line 1: expected Set 3, found 0"},
        StatusCase{"frobnicate\n", 2, "line 1: unknown command"},
        StatusCase{"expect visible nothingHere true\n", 2, "line 1: no element nothingHere"},
        StatusCase{"record Team1Name \"unterminated\n", 2, "line 1: not a JSON string"},
        StatusCase{"wait soon\n", 2, "line 1: not a time"},
        StatusCase{"goto Nowhere\n", 2, "line 1: no screen Nowhere"},
        // Live settings that could never publish are refused where they are written.
        StatusCase{"setting liveBroker http://hall:1883\n", 2,
                   "line 1: setting liveBroker: the address starts with mqtt:// or mqtts://"},
        StatusCase{"setting liveBroker mqtt://user:secret@hall\n", 2,
                   "line 1: setting liveBroker: the user and password go in their own fields"},
        StatusCase{"setting liveCourt 1/state\n", 2,
                   "line 1: setting liveCourt: no '/', '+' or '#'"},
        StatusCase{"setting liveHall #\n", 2, "line 1: setting liveHall: no '/', '+' or '#'"},
        StatusCase{"setting liveScore maybe\n", 2, "line 1: setting NAME VALUE"},
        StatusCase{"key enter\n", 2, "line 1: no key enter"},
        StatusCase{"key\n", 2, "line 1: no key"},
        StatusCase{"setting volumeKeys yes\n", 2, "line 1: setting NAME VALUE"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(ScriptTool, WaitRunsExactlyTheFramesItsLengthNeeds) {
    // A frame is 0.02 s long, so 0.52 s takes 26 frames, and both the count and the time must come
    // out exact.
    const ScriptRun run = play("wait 0.52\ndump\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"frame\": 26,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"time\": 0.52,"), std::string::npos) << run.out;
}

TEST(ScriptTool, DumpsTheStateAndOnlyNewEvents) {
    const ScriptRun run = play("record Team1Name \"A\\\"B\"\ndump\ndump\n", "--start MainMenu");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto second = run.out.find('\n') + 1;
    const std::string first = run.out.substr(0, second);
    EXPECT_NE(first.find("\"screen\": \"MainMenu\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"Team1Name\": \"A\\\"B\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"CurrentSet\": 1"), std::string::npos) << first;
    EXPECT_NE(first.find("{\"time\": 0.0, \"kind\": \"music\", \"text\": \"\"}"), std::string::npos)
        << first;
    // The first dump has already given the music event and nothing happens between the two, so the
    // second has none left.
    EXPECT_NE(run.out.substr(second).find("\"events\": []"), std::string::npos) << run.out;
}

TEST(ScriptTool, ChildPositionsAndQualifiedNames) {
    const ScriptRun run =
        play("expect visible SplashScript.brought false\nexpect visible brought/0 true\n");
    EXPECT_EQ(run.status, 2) << run.out;  // the panel has no children
    EXPECT_NE(run.out.find("line 2: no child 0"), std::string::npos) << run.out;
}

// A run that ends without quitting is a kill: the next run on the same folder finds the record
// as the app last wrote it (when it lost the focus) and every rally in the log.
TEST(ScriptTool, AKeptDataFolderHoldsWhatTheAppMadeDurable) {
    const std::string dir = ::testing::TempDir() + "script_tool_data_" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    const std::string keep = "--data " + dir;
    // The name KEPT and the score of 1 are in the record when the focus is lost. The later name
    // and the third rally must be missing from the record the next run reads, while the log must
    // hold all three rallies.
    ScriptRun run = play(
        "record Team1Name \"KEPT\"\nrecord serve 1\ngoto GamePlay\n"
        "tap team1Plus\nwait 0.5\ntap team2Plus\nwait 0.5\nexpect record TeamBScore 1\n"
        "focus lost\nrecord Team1Name \"LOST\"\ntap team2Plus\nwait 0.5\n",
        "--start GamePlay " + keep);
    ASSERT_EQ(run.status, 0) << run.out;
    run = play("expect record Team1Name \"KEPT\"\nexpect record TeamBScore 1\n", keep);
    EXPECT_EQ(run.status, 0) << run.out;

    const MatchLog log(dir + "/matches.sqlite");
    const auto matches = log.matches();
    ASSERT_EQ(matches.size(), 1u);
    int rallies = 0;
    for (const LogEntry& e : log.entries(matches[0].id))
        rallies += e.kind == LogEntry::Kind::Rally ? 1 : 0;
    EXPECT_EQ(rallies, 3);
    std::filesystem::remove_all(dir);
}

// A data folder another run holds (here this test, the script a second process) is left
// alone: the script says so, exits 3, and writes nothing there.
TEST(ScriptTool, ADataFolderInUseIsLeftAlone) {
    const std::string dir = ::testing::TempDir() + "script_tool_held_" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        const DataLock held(dir);
        ASSERT_TRUE(held.held());
        const ScriptRun run = play("expect screen MainMenu\n", "--start MainMenu --data " + dir);
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.out.find("courtmark-script: Courtmark is already running on this data (" +
                               dir + ")"),
                  std::string::npos)
            << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir + "/matches.sqlite"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/record.txt"));
    }
    const ScriptRun run = play("expect screen MainMenu\n", "--start MainMenu --data " + dir);
    EXPECT_EQ(run.status, 0) << run.out;
    std::filesystem::remove_all(dir);
}

TEST(Json, StringsRoundTripThroughEscapes) {
    std::string out;
    // The literal é and its escape must come out alike, and the surrogate pair d83c dff8 must join
    // into one character of four UTF-8 bytes.
    ASSERT_TRUE(json::parseString(R"("a\n\"é\u00e9\ud83c\udff8")", out));
    EXPECT_EQ(out, "a\n\"éé\xF0\x9F\x8F\xB8");
    EXPECT_EQ(json::quote("line\nfeed \"q\""), R"("line\nfeed \"q\"")");
    EXPECT_FALSE(json::parseString(R"("lone \ud83c")", out));
    EXPECT_FALSE(json::parseString("no quotes", out));
    EXPECT_EQ(json::seconds(6100000), "6.1");
    EXPECT_EQ(json::seconds(0), "0.0");
    // 0.8f is not exactly 0.8, so this fails if the digits of the widened value are printed.
    EXPECT_EQ(json::number(0.8f), "0.8");
    EXPECT_EQ(json::number(1.0f), "1.0");
}

}  // namespace
}  // namespace courtmark
