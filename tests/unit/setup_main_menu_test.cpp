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
        return *static_cast<manager_mainMenu*>(host.scene().findController("manager_mainMenu"));
    }
    void wait(double seconds) {
        const Micros end = host.time() + toMicros(seconds);
        while (host.time() < end) host.frame(20000);
    }

    ScriptedPlatform platform;
    Host host;
};

void forEachElement(const Element& element, const std::function<void(const Element&)>& fn) {
    fn(element);
    for (const auto& child : element.children()) forEachElement(*child, fn);
}

TEST_F(MainMenuTest, FirstLookShowsTheNamesPanelAloneWithNothingChosen) {
    manager_mainMenu& m = enter();
    EXPECT_TRUE(m.nameScreen->visible());
    for (Element* hidden :
         {m.matchScreen, m.doublePlayerNameScreen, m.team1Position, m.team2Position, m.tossScreen,
          m.choice1Screen, m.choice2Screen, m.confirmationScreen, m.internetMenu})
        EXPECT_FALSE(hidden->shown());
    forEachElement(host.scene().root(), [](const Element& e) {
        if (e.kind() == ElementKind::ImageToggle) {
            EXPECT_FALSE(e.enabled());
        }
    });
    // Each OK is hidden inside its own panel, so it leaves with the panel.
    const std::pair<Element*, Element*> oks[] = {{m.matchScreen, m.matchOkBtn},
                                                 {m.doublePlayerNameScreen, m.doublePlayerOkBtn},
                                                 {m.team1Position, m.team1PositionOkbtn},
                                                 {m.team2Position, m.team2PositionOkbtn},
                                                 {m.tossScreen, m.tossOkBtn},
                                                 {m.choice1Screen, m.choice1OkBtn},
                                                 {m.choice2Screen, m.choice2OkBtn}};
    for (const auto& [panel, ok] : oks) {
        EXPECT_FALSE(ok->shown());
        EXPECT_TRUE(panel->contains(ok));
    }
    // The leave confirmation takes every tap while it is up; the internet notice takes none.
    EXPECT_TRUE(m.confirmationScreen->modal());
    EXPECT_FALSE(m.internetMenu->modal());
    for (Element* field : {m.editText1, m.editText2, m.editTextd1, m.editTextd2})
        EXPECT_EQ(field->maxLength(), 25u);
}

// A scorer in a hall without signal must still be able to set up a match, while the
// question whether to leave has to be answered first.
TEST_F(MainMenuTest, TheLeaveQuestionBlocksTheWizardButTheOfflineNoticeDoesNot) {
    manager_mainMenu& m = enter();
    Element& ready = *m.field("readyBtn");
    platform.setReachable(false);
    host.frame(20000);
    ASSERT_TRUE(m.internetMenu->visible());
    EXPECT_EQ(host.scene().tapCheck(ready), TapResult::Accepted);
    EXPECT_EQ(host.scene().tapCheck(*m.internetOk), TapResult::Accepted);

    platform.setBackHeld(true);
    host.frame(20000);
    ASSERT_TRUE(m.confirmationScreen->visible());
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

class OptionFirstLook : public MainMenuTest, public ::testing::WithParamInterface<FirstLookCase> {};

TEST_P(OptionFirstLook, MatchesTheRecord) {
    const FirstLookCase& c = GetParam();
    host.record().set(key::set, c.sets);
    host.record().set(key::noOfPoints, c.points);
    manager_mainMenu& m = enter();
    const std::pair<Element*, bool> looks[] = {{m.set1, c.set1Chosen},
                                               {m.set3, c.set3Chosen},
                                               {m.points15, c.points15Chosen},
                                               {m.points25, c.points25Chosen}};
    for (const auto& [option, chosen] : looks) {
        EXPECT_EQ(option->interactable(), !chosen);
        EXPECT_EQ(option->outline(), chosen ? kOpaqueBlack : m.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OptionFirstLook,
                         ::testing::Values(FirstLookCase{3, 21, false, true, false, true},
                                           FirstLookCase{1, 11, true, false, true, false},
                                           FirstLookCase{0, 0, false, false, false, false}));

struct OptionCase {
    const char* handler;
    IntKey key;
    int value;
    Element* manager_mainMenu::*chosen;
    Element* manager_mainMenu::*free;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.handler;
}

class OptionLooks : public MainMenuTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionLooks, ThePressedOptionIsChosenAndItsPartnerFreedHalfASecondLater) {
    const OptionCase& c = GetParam();
    manager_mainMenu& m = enter();
    // Start from the opposite choice, so that both looks have to change.
    (m.*c.chosen)->setInteractable(true);
    (m.*c.chosen)->setOutline(m.colour);
    (m.*c.free)->setInteractable(false);
    (m.*c.free)->setOutline(kOpaqueBlack);
    host.record().set(c.key, -1);

    ASSERT_TRUE(host.call(m, c.handler));
    EXPECT_EQ(platform.count("click"), 1u);
    wait(0.48);
    EXPECT_EQ(host.record().get(c.key), -1);
    wait(0.02);
    EXPECT_EQ(host.record().get(c.key), c.value);
    EXPECT_FALSE((m.*c.chosen)->interactable());
    EXPECT_EQ((m.*c.chosen)->outline(), kOpaqueBlack);
    EXPECT_TRUE((m.*c.free)->interactable());
    EXPECT_EQ((m.*c.free)->outline(), m.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionLooks,
    ::testing::Values(
        OptionCase{"OneSet", key::set, 1, &manager_mainMenu::set1, &manager_mainMenu::set3},
        OptionCase{"ThreeSet", key::set, 3, &manager_mainMenu::set3, &manager_mainMenu::set1},
        OptionCase{"FifteenPoints", key::noOfPoints, 11, &manager_mainMenu::points15,
                   &manager_mainMenu::points25},
        OptionCase{"TwentyFivePoints", key::noOfPoints, 21, &manager_mainMenu::points25,
                   &manager_mainMenu::points15}));

}  // namespace
}  // namespace courtmark
