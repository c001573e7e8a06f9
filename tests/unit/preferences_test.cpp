// The user's settings: their defaults, their own store that the record reset never empties,
// and what they hold back from the sound service from the app's very start.

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "platform/user_preferences.h"
#include "record/match_record.h"
#include "screens/app_screens.h"
#include "shell/host.h"

namespace courtmark {
namespace {

TEST(UserPreferences, AFreshInstallHasTheDefaults) {
    MemoryStore store;
    const UserPreferences prefs(store);
    EXPECT_TRUE(prefs.music());
    EXPECT_TRUE(prefs.sounds());
    EXPECT_FALSE(prefs.scoreCalls());
    EXPECT_TRUE(prefs.keepScreenOn());
    EXPECT_EQ(prefs.look(), Look::System);
    EXPECT_FALSE(prefs.volumeKeys());
    EXPECT_TRUE(store.entries().empty());
}

TEST(UserPreferences, SwitchesOffAreKeptAndNamesAreChecked) {
    MemoryStore store;
    UserPreferences prefs(store);
    EXPECT_TRUE(prefs.setByName("keepScreenOn", "off"));
    EXPECT_TRUE(prefs.setByName("scoreCalls", "on"));
    EXPECT_TRUE(prefs.setByName("volumeKeys", "on"));
    EXPECT_TRUE(prefs.setByName("look", "dark"));
    EXPECT_FALSE(prefs.setByName("look", "blue"));
    EXPECT_FALSE(prefs.setByName("music", "yes"));
    EXPECT_FALSE(prefs.setByName("Team1Name", "on"));
    const UserPreferences again(store);
    EXPECT_FALSE(again.keepScreenOn());
    EXPECT_TRUE(again.scoreCalls());
    EXPECT_TRUE(again.volumeKeys());
    EXPECT_EQ(again.look(), Look::Dark);
    EXPECT_TRUE(again.music());
    // Nothing but the settings' own keys was written.
    for (const auto& [key, value] : store.entries()) EXPECT_EQ(key.rfind("pref.", 0), 0u) << key;
}

struct AppStart : ::testing::Test {
    ScriptedPlatform scripted;
    UserPreferences prefs{scripted.platform().preferences};
};

TEST_F(AppStart, RecordResetLeavesTheSettings) {
    Host host(scripted.platform(), appScreens(), scripted.matches());
    prefs.setScoreCalls(true);
    prefs.setMusic(false);
    host.record().set(key::team1Name, "LEE");
    host.record().reset();
    EXPECT_EQ(host.record().get(key::team1Name), "");
    EXPECT_TRUE(prefs.scoreCalls());
    EXPECT_FALSE(prefs.music());
    // And the record holds none of them.
    for (const auto& [key, value] : scripted.store().entries())
        EXPECT_NE(key.rfind("pref.", 0), 0u) << key;
}

TEST_F(AppStart, MusicAndSoundsOffPlayNothingFromTheStart) {
    prefs.setMusic(false);
    prefs.setSounds(false);
    Host host(scripted.platform(), appScreens(), scripted.matches());
    scripted.setClock([&host] { return host.time(); });
    host.start(kFirstScreen);
    for (int i = 0; i < 400; ++i) host.frameSeconds(0.02);
    EXPECT_EQ(host.scene().name(), "MainMenu");
    EXPECT_EQ(scripted.count("music"), 0u);
    EXPECT_EQ(scripted.count("splash"), 0u);
    EXPECT_EQ(scripted.count("silence"), 0u);
    // Switched on later, the music starts once.
    prefs.setMusic(true);
    host.preferencesChanged();
    host.preferencesChanged();
    EXPECT_EQ(scripted.count("music"), 1u);
}

}  // namespace
}  // namespace courtmark
