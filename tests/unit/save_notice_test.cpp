// The scoreboard never claims a rally is kept when it is not: "not saved" while a write waits
// on a full disk (a small tmpfs, filled up) or the history cannot be written, and gone once
// the retry lands.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "matchlog/match_log.h"
#include "platform/memory_store.h"
#include "platform/scripted_platform.h"
#include "play/game_play_layout.h"
#include "record/match_record.h"
#include "shell/host.h"

namespace courtmark {
namespace {

namespace fs = std::filesystem;

struct Board {
    explicit Board(MatchLog& log)
        : scripted(store, log),
          host(scripted.platform(), {{"GamePlay", buildGamePlay}}, scripted.matches()) {
        scripted.setClock([this] { return host.time(); });
        host.record().reset();
        host.record().set(key::set, 3);
        host.record().set(key::serve, 1);
        host.start("GamePlay");
        host.frameSeconds(0.02);
    }
    Element& element(const std::string& controller, const std::string& field) {
        return *host.scene().findController(controller)->field(field);
    }
    void point() {
        ASSERT_EQ(host.tap(element("gamePlayManager", "team1Plus")), TapResult::Accepted);
        host.frameSeconds(0.6);
    }
    bool notSaved() { return element("saveNotice", "notSaved").visible(); }
    std::string why() { return element("saveNotice", "notSavedWhy").text(); }
    MemoryStore store;
    ScriptedPlatform scripted;
    Host host;
};

TEST(SaveNotice, AFullDiskShowsNotSavedUntilTheRetryLands) {
    const fs::path mount =
        fs::temp_directory_path() / ("courtmark-full-" + std::to_string(getpid()));
    fs::create_directories(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=256k") != 0) {
        fs::remove(mount);
        GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
    }
    struct Unmount {
        fs::path at;
        ~Unmount() {
            ::umount2(at.c_str(), MNT_DETACH);
            fs::remove(at);
        }
    } unmount{mount};
    MatchLog log((mount / "matches.sqlite").string());
    ASSERT_TRUE(log.durable());
    Board board(log);
    board.point();
    EXPECT_FALSE(board.notSaved());
    {
        std::ofstream filler((mount / "filler").string(), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    for (int i = 0; i < 40 && !board.notSaved(); ++i) board.point();
    ASSERT_TRUE(board.notSaved());
    EXPECT_EQ(board.element("saveNotice", "notSaved").text(), "not saved");
    EXPECT_EQ(board.why(), "Kept on screen until it can be written: the disk is full.");
    const std::string score = board.element("gamePlayManager", "team1ScoreText").text();
    // Still full: the retries fail and it stays.
    board.host.frameSeconds(5);
    EXPECT_TRUE(board.notSaved());
    fs::remove(mount / "filler");
    board.host.frameSeconds(2.5);
    EXPECT_FALSE(board.notSaved());
    EXPECT_EQ(board.element("gamePlayManager", "team1ScoreText").text(), score);
    int rallies = 0;
    for (const LogEntry& e : log.entries(log.matchId()))
        rallies += e.kind == LogEntry::Kind::Rally ? 1 : 0;
    EXPECT_EQ(std::to_string(rallies), score);
}

TEST(SaveNotice, AHistoryThatCannotBeWrittenSaysTheMatchIsNotKept) {
    const std::string path =
        ::testing::TempDir() + "no-such-folder-" + std::to_string(getpid()) + "/matches.sqlite";
    MatchLog log(path, Message(std::string("The history is shown read-only.")));
    ASSERT_EQ(log.access(), MatchLog::Access::ReadOnly);
    Board board(log);
    EXPECT_TRUE(board.notSaved());
    EXPECT_EQ(board.why(), "This match is not kept: the history cannot be written.");
    MatchLog writable(":memory:");
    Board fine(writable);
    EXPECT_FALSE(fine.notSaved());
}

}  // namespace
}  // namespace courtmark
