// The app's texts through a catalogue: patterns filled with their parts in any order, messages
// within messages, the scoreboard's texts shown in another language and anew when the language
// changes (names and numbers left as they are), and the spoken calls in English unless the
// user has them follow the language.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "i18n/texts.h"
#include "platform/scripted_platform.h"
#include "platform/user_preferences.h"
#include "play/game_play_layout.h"
#include "record/match_record.h"
#include "scene/element.h"
#include "scene/element_path.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// A translation of the test's own: the words it knows, the English source otherwise.
class WordTexts final : public Texts {
  public:
    std::map<std::string, std::string> words;
    std::string pattern(TextId id) const override {
        const auto it = words.find(id.source);
        return it == words.end() ? id.source : it->second;
    }
};

struct FillCase {
    const char* pattern;
    std::vector<std::string> parts;
    const char* expected;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.pattern << '"';
}

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, PutsEachPartWhereThePatternWantsIt) {
    EXPECT_EQ(fillPattern(GetParam().pattern, GetParam().parts), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Fill,
    ::testing::Values(FillCase{"%1 has won the match.", {"LEE"}, "LEE has won the match."},
                      // A translation may put the parts in another order, or one twice.
                      FillCase{"%2 gegen %1", {"LEE", "KIM"}, "KIM gegen LEE"},
                      FillCase{"%1 : %1", {"7"}, "7 : 7"},
                      // A part that is itself a placeholder's spelling is not filled again.
                      FillCase{"%1 and %2", {"%2", "B"}, "%2 and B"},
                      // Any other % stays, and a placeholder without its part goes.
                      FillCase{"100% of %1", {"rallies"}, "100% of rallies"},
                      FillCase{"%1%", {"5"}, "5%"}, FillCase{"%3 left", {"A"}, " left"},
                      FillCase{"ends in %", {}, "ends in %"},
                      // Only %1 to %9: "%10" is the first part and a 0.
                      FillCase{"%10", {"A"}, "A0"}));

TEST(MessageTest, ShowsItsPartsInTheCatalogsLanguage) {
    WordTexts german;
    german.words = {{"%1 · %2", "%1 · %2"},
                    {"Double Match", "Doppel"},
                    {"3 Sets of %1 points.", "3 Sätze bis %1 Punkte."}};
    const Message format(CM_TEXT("Setup", "%1 · %2"),
                         {Message(CM_TEXT("Result", "Double Match")),
                          Message(CM_TEXT("Result", "3 Sets of %1 points."), {std::string("21")})});
    EXPECT_EQ(englishTexts()(format), "Double Match · 3 Sets of 21 points.");
    EXPECT_EQ(german(format), "Doppel · 3 Sätze bis 21 Punkte.");
    // A name is shown as it is in every language, a placeholder's spelling in it too.
    EXPECT_EQ(german(Message(std::string("%1 DOPPEL"))), "%1 DOPPEL");
    EXPECT_FALSE(Message(std::string("LEE")).translatable());
    EXPECT_TRUE(format.translatable());
}

// The scoreboard of a single match of three sets in play, shown through the test's catalogue.
class ScoreboardLanguage : public ::testing::Test {
  protected:
    ScoreboardLanguage()
        : host(platform.platform(), {{"GamePlay", buildGamePlay}}, platform.matches()) {
        platform.setTexts(shown);
        host.record().reset();
        host.record().set(key::match, 1);
        host.record().set(key::set, 3);
        host.record().set(key::noOfPoints, 21);
        host.record().set(key::team1Name, std::string("LEE"));
        host.record().set(key::team2Name, std::string("KIM"));
        host.record().set(key::serve, 1);
        host.record().set(key::trackServeA, 1);
    }

    void start() {
        host.start("GamePlay");
        host.frameSeconds(0.02);
    }

    std::string text(const char* name) {
        const Element* e = findElement(host.scene(), name);
        return e == nullptr ? "(no " + std::string(name) + ")" : e->text();
    }

    void rally(const char* plus) {
        ASSERT_EQ(host.tap(*findElement(host.scene(), plus)), TapResult::Accepted) << plus;
        for (int i = 0; i < 30; ++i) host.frameSeconds(0.02);
    }

    std::string lastCall() {
        const PlatformEvent* said = platform.last("say");
        return said == nullptr ? "(nothing said)" : said->text;
    }

    WordTexts shown;
    ScriptedPlatform platform;
    Host host;
};

TEST_F(ScoreboardLanguage, ShowsItsTextsInTheLanguageAndAnewWhenItChanges) {
    shown.words = {{"SINGLE MATCH", "EINZEL"},
                   {"1st Set.", "1. Satz"},
                   {"3 Sets of %1 points.", "3 Sätze bis %1 Punkte."}};
    start();
    EXPECT_EQ(text("gamePlayManager.matchDescription"), "EINZEL");
    EXPECT_EQ(text("gamePlayManager.currentSet"), "1. Satz");
    EXPECT_EQ(text("gamePlayManager.description"), "3 Sätze bis 21 Punkte.");
    EXPECT_EQ(text("gamePlayManager.team1Name"), "LEE");

    // The user picks another language: the screen, as it stands, shows its words in it.
    shown.words = {{"SINGLE MATCH", "SIMPLE"}, {"1st Set.", "1er set"}};
    host.languageChanged();
    EXPECT_EQ(text("gamePlayManager.matchDescription"), "SIMPLE");
    EXPECT_EQ(text("gamePlayManager.currentSet"), "1er set");
    EXPECT_EQ(text("gamePlayManager.description"), "3 Sets of 21 points.");
    EXPECT_EQ(text("gamePlayManager.team1Name"), "LEE");
    rally("gamePlayManager.team1Plus");
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "1");
}

TEST_F(ScoreboardLanguage, CallsInEnglishUnlessTheyFollowTheLanguage) {
    shown.words = {{"one", "eins"},
                   {"love", "null"},
                   {"%1 all", "%1 beide"},
                   {"service over", "Aufschlagwechsel"}};
    UserPreferences prefs(platform.preferences());
    prefs.setScoreCalls(true);
    start();
    rally("gamePlayManager.team1Plus");
    EXPECT_EQ(lastCall(), "one, love");
    prefs.setCallsInLanguage(true);
    rally("gamePlayManager.team2Plus");
    EXPECT_EQ(lastCall(), "Aufschlagwechsel, eins beide");
}

TEST(LanguagePreference, KeepsALanguageTheAppSpeaksOrTheSystems) {
    MemoryStore store;
    UserPreferences prefs(store);
    EXPECT_EQ(prefs.language(), "");
    EXPECT_TRUE(prefs.setByName("language", "da"));
    EXPECT_EQ(prefs.language(), "da");
    EXPECT_FALSE(prefs.setByName("language", "pt"));
    EXPECT_FALSE(prefs.setByName("language", "DE"));
    EXPECT_EQ(prefs.language(), "da");
    EXPECT_TRUE(prefs.setByName("language", "system"));
    EXPECT_EQ(prefs.language(), "");
    // A code kept by some other version that this one does not speak is the system's.
    store.writeText(UserPreferences::kLanguage, "pt");
    EXPECT_EQ(prefs.language(), "");
}

}  // namespace
}  // namespace courtmark
