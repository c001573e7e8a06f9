// Hostile names through the set-up screen's real name fields: what a field keeps, what the
// record stores, and how the sentences of the wizard show the name.

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_platform.h"
#include "record/match_record.h"
#include "screens/app_screens.h"
#include "setup/manager_main_menu.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE.
const std::string fsi = "\u2068";
const std::string pdi = "\u2069";

struct HostileName {
    const char* what;
    std::string typed;
    // What the field shows and the record stores.
    std::string stored;
    // Whether a sentence shows it inside an isolate.
    bool isolated;
};

void PrintTo(const HostileName& c, std::ostream* os) {
    *os << c.what;
}

struct HostileNameTest : ::testing::TestWithParam<HostileName> {
    HostileNameTest() : host(platform.platform(), appScreens(), platform.matches()) {
        platform.setClock([this] { return host.time(); });
        host.record().reset();
        host.start("MainMenu");
        m = static_cast<manager_mainMenu*>(host.scene().findController("manager_mainMenu"));
    }

    void press(const char* handler) {
        ASSERT_TRUE(host.call(*m, handler)) << handler;
        const Micros end = host.time() + toMicros(0.52);
        while (host.time() < end) host.frame(20000);
    }

    ScriptedPlatform platform;
    Host host;
    manager_mainMenu* m = nullptr;
};

// A double match, so that the name is put into every sentence of the wizard: as team 1, and
// as team 1's partner.
TEST_P(HostileNameTest, IsStoredCleanAndIsolatedInEverySentence) {
    const HostileName& c = GetParam();
    const std::string shown = c.isolated ? fsi + c.stored + pdi : c.stored;

    host.edit(*m->names.fields[0], c.typed);
    host.edit(*m->names.fields[1], "li");
    EXPECT_EQ(m->names.fields[0]->text(), c.stored);
    press("OnReadyClick");
    EXPECT_EQ(host.record().get(key::team1Name), c.stored);

    press("doubleMatchClick");
    press("MatchOkClick");
    host.edit(*m->names.partners[0], c.typed);
    host.edit(*m->names.partners[1], "bo");
    press("DoubleOkClick");
    EXPECT_EQ(host.record().get(key::teamd1Name), c.stored);
    EXPECT_EQ(m->positions[0].title->text(), "POSITION OF " + shown + " Player.");
    EXPECT_EQ(m->toss.names[0]->text(), shown + "+" + shown);
    EXPECT_EQ(m->toss.names[1]->text(), "LI+BO");

    press("Team1TossClick");
    press("TossOkClick");
    EXPECT_EQ(m->choices[0].title->text(), shown + " SELECT THE CHOICE");
    press("choice1ServeClick");
    press("choice1OkClick");
    EXPECT_EQ(m->choices[1].title->text(), "LI SELECT THE CHOICE");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileNameTest,
    ::testing::Values(
        HostileName{"newline", "ann\nlee", "ANN LEE", false},
        HostileName{"a pasted line break", "LEE\nCHONG", "LEE CHONG", false},
        HostileName{"tab", "ann\tlee", "ANN LEE", false},
        HostileName{"NUL", std::string("ann\0lee", 7), "ANNLEE", false},
        HostileName{"ESC sequence", "\x1b[2Jann", "[2JANN", false},
        HostileName{"BEL", "ann\a", "ANN", false},
        // The probe's name: the override turned the rest of every sentence around.
        HostileName{"right-to-left override", "abc\u202edef", "ABCDEF", false},
        HostileName{"Arabic", "عمر", "عمر", true},
        HostileName{"Hebrew with digits", "דני 10", "דני 10", true},
        HostileName{"Latin and Arabic", "ann عمر", "ANN عمر", true},
        HostileName{"combining marks", "zoe\u0301 a\u0308", "ZOE\u0301 A\u0308", false},
        HostileName{"emoji with joiners", "ann \U0001F468\u200D\U0001F469\u200D\U0001F467",
                    "ANN \U0001F468\u200D\U0001F469\u200D\U0001F467", false},
        HostileName{"markup", "<b>x</b>", "<B>X</B>", false},
        // The limit counts what is left: 24 letters and five tabs are a name of 25.
        HostileName{"tabs count as one blank", "abcdefghij\t\t\t\t\tklmnopqrstuvwx",
                    "ABCDEFGHIJ KLMNOPQRSTUVWX", false}));

// A paste of nothing but controls leaves an empty field, which stands for the default name.
TEST_F(HostileNameTest, APasteOfControlsOnlyIsAnEmptyField) {
    host.edit(*m->names.fields[0], "ann");
    host.edit(*m->names.fields[0], "\n\t\x1b\u202e");
    EXPECT_EQ(m->names.fields[0]->text(), "");
    press("OnReadyClick");
    EXPECT_EQ(host.record().get(key::team1Name), "TEAM 1");
}

// A text too long to take keeps its letters as they are, but its line break is a blank.
TEST_F(HostileNameTest, ATooLongPasteStillLosesItsControls) {
    host.edit(*m->names.fields[0], "ann");
    host.edit(*m->names.fields[0], "abcdefghijklm\nnopqrstuvwxyz");
    EXPECT_EQ(m->names.fields[0]->text(), "abcdefghijklm nopqrstuvwxyz");
    press("OnReadyClick");
    EXPECT_EQ(host.record().get(key::team1Name), "abcdefghijklm nopqrstuvwxyz");
}

}  // namespace
}  // namespace courtmark
