#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "matchlog/match_log.h"

namespace courtmark {
namespace {

using rules::Side;

// A folder of its own for each test, removed afterwards.
struct Scratch {
    Scratch() {
        dir = std::filesystem::temp_directory_path() /
              ("courtmark-log-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

MatchSetup doubles() {
    MatchSetup s;
    s.kind = 2;
    s.sets = 3;
    s.points = 21;
    s.name = {"LEE", "KIM"};
    s.partner = {"PARK", "CHO"};
    s.toss = 2;
    s.choice = 3;
    s.position = {1, 2};
    s.firstServer = 2;
    s.startedAt = 1798156800000;
    return s;
}

rules::SetStart startServing(Side server) {
    rules::SetStart start;
    start.server = server;
    start.firstName = {"LEE", "KIM"};
    start.partnerName = {"PARK", "CHO"};
    start.courts = {rules::Courts{"LEE", "PARK"}, rules::Courts{"CHO", "KIM"}};
    start.trail = {" 1", " -"};
    return start;
}

const rules::Format kTo21 = *rules::formatFor(21, 3);

TEST(MatchLog, KeepsTheSetUpTheStartsAndEveryStrokeInOrder) {
    Scratch scratch;
    const std::string path = scratch.file("matches.sqlite");
    {
        MatchLog log(path);
        ASSERT_TRUE(log.durable());
        EXPECT_EQ(log.problem(), "");
        log.beginMatch(doubles());
        log.beginSet(1, startServing(Side::B), 21, {0, 0}, 0);
        EXPECT_TRUE(log.rally(kTo21, Side::B, 1500000));
        EXPECT_TRUE(log.rally(kTo21, Side::A, 2500000));
        EXPECT_FALSE(log.takeBack(Side::B, 3000000));  // team 1 won the last rally
        EXPECT_TRUE(log.takeBack(Side::A, 3500000));
        EXPECT_EQ(log.state(kTo21).score, (std::array<int, 2>{0, 1}));
    }
    MatchLog reopened(path);
    const auto matches = reopened.matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].setup.name, doubles().name);
    EXPECT_EQ(matches[0].setup.partner, doubles().partner);
    EXPECT_EQ(matches[0].setup.position, doubles().position);
    EXPECT_EQ(matches[0].outcome, MatchOutcome::InPlay);
    const auto entries = reopened.entries(matches[0].id);
    ASSERT_EQ(entries.size(), 4u);  // the refused take-back is not an entry
    EXPECT_EQ(entries[0].kind, LogEntry::Kind::SetStart);
    EXPECT_EQ(entries[0].start.courts, startServing(Side::B).courts);
    EXPECT_EQ(entries[0].start.trail, startServing(Side::B).trail);
    EXPECT_EQ(entries[0].start.server, Side::B);
    EXPECT_EQ(entries[2].side, Side::A);
    EXPECT_EQ(entries[2].clock, 2500000);
    EXPECT_EQ(entries[3].kind, LogEntry::Kind::TakeBack);
}

TEST(MatchLog, RecordsHowAMatchEnded) {
    MatchLog log(":memory:");
    log.beginMatch(doubles());
    log.endMatch(MatchOutcome::Abandoned, 1798160000000);
    EXPECT_FALSE(log.inMatch());
    const auto matches = log.matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].outcome, MatchOutcome::Abandoned);
    EXPECT_EQ(matches[0].endedAt, 1798160000000);
}

// A file that is not a database, one cut short, a folder that cannot take a file: the log
// starts all the same, says so once, and keeps the bad file aside.
TEST(MatchLog, StartsAfreshBesideABadFile) {
    Scratch scratch;
    {
        const std::string path = scratch.file("garbage.sqlite");
        std::ofstream(path) << "this is not a database, only words";
        MatchLog log(path);
        EXPECT_TRUE(log.durable());
        EXPECT_NE(log.problem().find("moved aside"), std::string::npos) << log.problem();
        log.beginMatch(doubles());
        EXPECT_EQ(log.matches().size(), 1u);
        int aside = 0;
        for (const auto& f : std::filesystem::directory_iterator(scratch.dir))
            aside += f.path().filename().string().starts_with("garbage-unreadable-") ? 1 : 0;
        EXPECT_EQ(aside, 1);
    }
    {
        const std::string path = scratch.file("cut.sqlite");
        {
            MatchLog log(path);
            log.beginMatch(doubles());
        }
        std::filesystem::resize_file(path, 1000);
        MatchLog log(path);
        EXPECT_TRUE(log.durable());
        EXPECT_NE(log.problem(), "");
        EXPECT_TRUE(log.matches().empty());
    }
    {
        MatchLog log(scratch.file("no-such-folder/matches.sqlite"));
        EXPECT_FALSE(log.durable());
        EXPECT_NE(log.problem(), "");
        log.beginMatch(doubles());  // kept in memory for this run
        EXPECT_EQ(log.matches().size(), 1u);
    }
}

// The real store, killed at random instants while a child appends rallies: every rally the
// child reported appended is in the log, and nothing else.
TEST(MatchLog, AKillAtAnyInstantLosesNoAppendedRally) {
    Scratch scratch;
    std::mt19937 random(20261224);
    for (int round = 0; round < 8; ++round) {
        const std::string path = scratch.file(("kill" + std::to_string(round) + ".sqlite").c_str());
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            MatchLog log(path);
            log.beginMatch(doubles());
            log.beginSet(1, startServing(Side::A), 21, {0, 0}, 0);
            const rules::Format endless{.target = 1 << 30, .cap = 1 << 30};
            for (int i = 0;; ++i) {
                log.rally(endless, i % 3 == 0 ? Side::B : Side::A, i);
                const char done = 1;
                if (write(pipeFds[1], &done, 1) != 1) _exit(1);
            }
        }
        close(pipeFds[1]);
        // Let it get going (on a loaded machine the child may take longer than the sleep to
        // open the log: wait for its first rally), then kill it mid-stride.
        char first = 0;
        ASSERT_EQ(read(pipeFds[0], &first, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + random() % 60000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        long reported = 1;
        char buffer[4096];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) reported += n;
        close(pipeFds[0]);

        MatchLog log(path);
        EXPECT_EQ(log.problem(), "");
        const auto matches = log.matches();
        ASSERT_EQ(matches.size(), 1u);
        const auto entries = log.entries(matches[0].id);
        ASSERT_GE(entries.size(), 1u);
        const long rallies = static_cast<long>(entries.size()) - 1;
        // The rally in flight at the kill may have landed before it could report.
        EXPECT_TRUE(rallies == reported || rallies == reported + 1)
            << rallies << " in the log, " << reported << " reported";
        EXPECT_GT(reported, 0);
        for (long i = 0; i < rallies; ++i)
            ASSERT_EQ(entries[static_cast<std::size_t>(i) + 1].clock, i);
    }
}

}  // namespace
}  // namespace courtmark
