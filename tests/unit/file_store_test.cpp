#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_store.h"

namespace courtmark {
namespace {

// What the script tool's kept folder writes comes back as it was, whatever a text holds; what
// was not flushed is not there.
TEST(FileStore, KeepsWhatWasFlushedAndOnlyThat) {
    const std::string path =
        ::testing::TempDir() + "file_store_" + std::to_string(getpid()) + ".txt";
    std::filesystem::remove(path);
    const std::string tricky = "line\nbreak \"quoted\" back\\slash\ttab \xD8\xB9\xD9\x84\xD9\x8A";
    {
        FileStore store(path);
        store.writeInt("TeamAScore", -7);
        store.writeText("Team1Name", tricky);
        store.writeText("Team2Name", "");
        ASSERT_TRUE(store.flush());
        store.writeInt("TeamBScore", 3);  // never flushed: a kill loses it
    }
    FileStore again(path);
    EXPECT_EQ(again.readInt("TeamAScore"), -7);
    EXPECT_EQ(again.readText("Team1Name"), tricky);
    EXPECT_EQ(again.entries().size(), 3u);
    EXPECT_EQ(again.readInt("TeamBScore"), 0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace courtmark
