// The set-up screen's layout as the controller relies on it, and the looks of the match
// panel's options.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scripted_platform.h"
#include "screens/app_screens.h"
#include "setup/manager_main_menu.h"
#include "shell/host.h"

namespace courtmark {
namespace {

struct MainMenuTest : ::testing::Test {
    MainMenuTest() : host(platform.platform(), appScreens(), platform.matches()) {
        platform.setClock([this] { return host.time(); });
        host.record().reset();
    }

    manager_mainMenu& enter() {
        host.start("MainMenu");
        return menu();
    }
    manager_mainMenu& menu() {
        // The cast is unchecked, so the name has to be that of a manager_mainMenu, and the screen
        // must have been started.
        return *static_cast<manager_mainMenu*>(host.scene().findController("manager_mainMenu"));
    }
    void wait(double seconds) {
        // Time moves in whole frames of 20000 microseconds: 0.48 s is 24 frames, and a length
        // between two frames is rounded up, so 0.03 s runs two.
        const Micros end = host.time() + toMicros(seconds);
        while (host.time() < end) host.frame(20000);
    }

    // Declared before host, which is built on it: members are destroyed in reverse order, so the
    // platform outlives the host.
    ScriptedPlatform platform;
    Host host;
};

// Visits an element before its children and does not ask whether it is visible, so the toggles
// inside hidden panels are checked too.
void forEachElement(const Element& element, const std::function<void(const Element&)>& fn) {
    fn(element);
    for (const auto& child : element.children()) forEachElement(*child, fn);
}

TEST_F(MainMenuTest, FirstLookShowsTheNamesPanelAloneWithNothingChosen) {
    manager_mainMenu& m = enter();
    EXPECT_TRUE(m.names.screen->visible());
    for (Element* hidden : {m.format.screen, m.names.partnersScreen, m.positions[0].screen,
                            m.positions[1].screen, m.toss.screen, m.choices[0].screen,
                            m.choices[1].screen, m.notices.leave, m.notices.offline})
        EXPECT_FALSE(hidden->shown());
    forEachElement(host.scene().root(), [](const Element& e) {
        if (e.kind() == ElementKind::ImageToggle) {
            EXPECT_FALSE(e.enabled());
        }
    });
    // Each OK is hidden inside its own panel, so it leaves with the panel.
    const std::pair<Element*, Element*> oks[] = {{m.format.screen, m.format.ok},
                                                 {m.names.partnersScreen, m.names.partnersOk},
                                                 {m.positions[0].screen, m.positions[0].ok},
                                                 {m.positions[1].screen, m.positions[1].ok},
                                                 {m.toss.screen, m.toss.ok},
                                                 {m.choices[0].screen, m.choices[0].ok},
                                                 {m.choices[1].screen, m.choices[1].ok}};
    for (const auto& [panel, ok] : oks) {
        EXPECT_FALSE(ok->shown());
        EXPECT_TRUE(panel->contains(ok));
    }
    // The leave confirmation takes every tap while it is up; the internet notice takes none.
    EXPECT_TRUE(m.notices.leave->modal());
    EXPECT_FALSE(m.notices.offline->modal());
    for (Element* field :
         {m.names.fields[0], m.names.fields[1], m.names.partners[0], m.names.partners[1]})
        EXPECT_EQ(field->maxLength(), 25u);
}

// A scorer in a hall without signal must still be able to set up a match, while the
// question whether to leave has to be answered first.
TEST_F(MainMenuTest, TheLeaveQuestionBlocksTheWizardButTheOfflineNoticeDoesNot) {
    manager_mainMenu& m = enter();
    Element& ready = *m.field("readyBtn");
    platform.setReachable(false);
    host.frame(20000);
    ASSERT_TRUE(m.notices.offline->visible());
    EXPECT_EQ(host.scene().tapCheck(ready), TapResult::Accepted);
    EXPECT_EQ(host.scene().tapCheck(*m.notices.offlineOk), TapResult::Accepted);

    platform.setBackHeld(true);
    host.frame(20000);
    ASSERT_TRUE(m.notices.leave->visible());
    EXPECT_EQ(host.scene().tapCheck(ready), TapResult::OutsideModal);
    EXPECT_EQ(host.scene().tapCheck(*m.field("confirmationNoBtn")), TapResult::Accepted);
    EXPECT_EQ(host.scene().tapCheck(*m.field("confirmationYesBtn")), TapResult::Accepted);
}

// The option buttons of the match panel start by showing what the record holds.
struct FirstLookCase {
    int sets;
    int points;
    bool set1Chosen, set3Chosen, points15Chosen, points25Chosen;
};

// MainMenuTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OptionFirstLook : public MainMenuTest, public ::testing::WithParamInterface<FirstLookCase> {};

TEST_P(OptionFirstLook, MatchesTheRecord) {
    const FirstLookCase& c = GetParam();
    host.record().set(key::set, c.sets);
    host.record().set(key::noOfPoints, c.points);
    manager_mainMenu& m = enter();
    const std::pair<Element*, bool> looks[] = {{m.format.sets[0], c.set1Chosen},
                                               {m.format.sets[1], c.set3Chosen},
                                               {m.format.points[0], c.points15Chosen},
                                               {m.format.points[1], c.points25Chosen}};
    for (const auto& [option, chosen] : looks) {
        EXPECT_EQ(option->interactable(), !chosen);
        EXPECT_EQ(option->outline(), chosen ? kOpaqueBlack : m.format.freeOutline);
    }
}

// The points fields do not carry the stored numbers: 11 belongs to points15 and 21 to points25. In
// the last row 0 matches no option, so all four stay free to press.
INSTANTIATE_TEST_SUITE_P(Table, OptionFirstLook,
                         ::testing::Values(FirstLookCase{3, 21, false, true, false, true},
                                           FirstLookCase{1, 11, true, false, true, false},
                                           FirstLookCase{0, 0, false, false, false, false}));

struct OptionCase {
    const char* handler;
    IntKey key;
    int value;
    // The options by the names the scene knows them by.
    const char* chosen;
    const char* free;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.handler;
}

class OptionLooks : public MainMenuTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionLooks, ThePressedOptionIsChosenAndItsPartnerFreedHalfASecondLater) {
    const OptionCase& c = GetParam();
    manager_mainMenu& m = enter();
    Element& chosenOption = *m.field(c.chosen);
    Element& freeOption = *m.field(c.free);
    // Start from the opposite choice, so that both looks have to change.
    chosenOption.setInteractable(true);
    chosenOption.setOutline(m.format.freeOutline);
    freeOption.setInteractable(false);
    freeOption.setOutline(kOpaqueBlack);
    host.record().set(c.key, -1);

    ASSERT_TRUE(host.call(m, c.handler));
    EXPECT_EQ(platform.count("click"), 1u);
    wait(0.48);
    EXPECT_EQ(host.record().get(c.key), -1);
    wait(0.02);
    EXPECT_EQ(host.record().get(c.key), c.value);
    EXPECT_FALSE(chosenOption.interactable());
    EXPECT_EQ(chosenOption.outline(), kOpaqueBlack);
    EXPECT_TRUE(freeOption.interactable());
    EXPECT_EQ(freeOption.outline(), m.format.freeOutline);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionLooks,
    ::testing::Values(OptionCase{"OneSet", key::set, 1, "set1", "set3"},
                      OptionCase{"ThreeSet", key::set, 3, "set3", "set1"},
                      OptionCase{"FifteenPoints", key::noOfPoints, 11, "points15", "points25"},
                      OptionCase{"TwentyFivePoints", key::noOfPoints, 21, "points25", "points15"}));

}  // namespace
}  // namespace courtmark
