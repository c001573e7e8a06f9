// Delayed actions: every button handler of the app plays the click at once and starts the
// timed sequence of its own name, which does its work after the handler's wait; and the
// mechanism's two guards, the flag that overtakes a press and the wizard's card gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "screens/app_screens.h"
#include "shell/delayed_action.h"
#include "shell/screen_builder.h"

namespace courtmark {
namespace {

struct PressCase {
    const char* screen;
    const char* controller;
    const char* handler;
    const char* sequence;
    double wait;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.controller << "." << c.handler;
}

class EveryPress : public ::testing::TestWithParam<PressCase> {};

bool waiting(Host& host, std::string_view sequence) {
    for (std::string_view name : host.scheduler().waitingNames())
        if (name == sequence) return true;
    return false;
}

TEST_P(EveryPress, ClicksAtOnceAndRunsItsNamedSequenceAfterItsWait) {
    const PressCase& c = GetParam();
    ScriptedPlatform platform;
    Host host(platform.platform(), appScreens(), platform.matches());
    host.record().reset();
    host.start(c.screen);
    Controller* controller = host.scene().findController(c.controller);
    ASSERT_NE(controller, nullptr);

    ASSERT_TRUE(host.call(*controller, c.handler));
    EXPECT_EQ(platform.count("click"), 1u);
    EXPECT_TRUE(waiting(host, c.sequence));
    const Micros step = 10000;
    for (Micros t = step; t < toMicros(c.wait); t += step) {
        host.frame(step);
        ASSERT_TRUE(waiting(host, c.sequence)) << "ended early, at " << t << " us";
    }
    host.frame(step);
    EXPECT_FALSE(waiting(host, c.sequence));
}

constexpr const char* kMenu = "MainMenu";
constexpr const char* kBoard = "GamePlay";

INSTANTIATE_TEST_SUITE_P(
    App, EveryPress,
    ::testing::Values(
        PressCase{kMenu, "manager_mainMenu", "OnReadyClick", "waitForReadyClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "singleMatchClick", "waitForSingleMatchClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "doubleMatchClick", "waitFordoubleMatchClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "OneSet", "waitForOneSetClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "ThreeSet", "waitForThreeSetClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "FifteenPoints", "waitForFifteenPointsClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "TwentyFivePoints", "waitForTwentyFivePointsClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "MatchOkClick", "waitForMatchOkClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "DoubleOkClick", "waitForDoubleOkClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "team1PositionLeftClick",
                  "waitForteam1PositionLeftClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "team1PositionRightClick",
                  "waitForteam1PositionRightClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "team1PositionOkClick", "waitForteam1PositionOkClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "team2PositionLeftClick",
                  "waitForteam2PositionLeftClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "team2PositionRightClick",
                  "waitForteam2PositionRightClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "team2PositionOkClick", "waitForteam2PositionOkClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "Team1TossClick", "waitForTeam1TossClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "Team2TossClick", "waitForTeam2TossClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "TossOkClick", "waitForTossOkClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice1ServeClick", "waitForchoice1ServeClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice1ReceiverClick", "waitForchoice1ReceiverClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "choice1CourtClick", "waitForchoice1CourtClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice1OkClick", "waitForchoice1OkClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice2ServeClick", "waitForchoice2ServeClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice2ReceiverClick", "waitForchoice2ReceiverClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "choice2CourtClick", "waitForchoice2CourtClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "choice2OkClick", "waitForchoice2OkClick", 0.5},
        PressCase{kMenu, "manager_mainMenu", "confirmationYesClick", "waitForconfirmationYesClick",
                  0.5},
        PressCase{kMenu, "manager_mainMenu", "confirmationNoClick", "waitForconfirmationNoClick",
                  0.5},
        PressCase{kMenu, "socialShare", "shareClick", "waitForShareClick", 0.5},
        PressCase{kMenu, "socialShare", "OnRateClick", "waitForRateClick", 0.5},
        PressCase{kMenu, "socialShare", "MoreGamesClick", "waitForMoreGamesClick", 0.5},
        PressCase{kMenu, "socialShare", "facebookClick", "waitForfacebookClick", 0.5},
        PressCase{kMenu, "socialShare", "TwitterClick", "waitForTwitterClick", 0.5},
        PressCase{kMenu, "socialShare", "GooglePlusClick", "waitForGooglePlusClick", 0.5},
        PressCase{kMenu, "socialShare", "instagramClick", "waitForinstagramClick", 0.5},
        PressCase{kBoard, "intervalScript", "intervalOkBtnClick", "waitForintervalOkBtnClick", 0.3},
        PressCase{kBoard, "intervalScript", "intervalCancelBtnClick",
                  "waitForintervalCancelBtnClick", 0.3},
        PressCase{kBoard, "intervalScript", "interchangeOkBtnClick", "waitForinterchangeOkBtnClick",
                  0.3}),
    [](const ::testing::TestParamInfo<PressCase>& info) {
        return std::string(info.param.controller) + "_" + info.param.handler;
    });

// A controller with one action of each kind.
class Presser : public Controller {
  public:
    Presser();

    void moveOn() { log.push_back("moved"); }
    void choose() { log.push_back("chose"); }
    void notice() { log.push_back("noticed"); }
    void score() { log.push_back("scored"); }

    Element* btnClickSound = nullptr;
    bool decided = false;
    CardGate cards;
    std::vector<std::string> log;

    static const DelayedAction<Presser> kPresses[];
};

const DelayedAction<Presser> Presser::kPresses[] = {
    {"ok", "waitForokClick", 0.5, &Presser::moveOn, CardStep::Moves},
    {"option", "waitForoptionClick", 0.5, &Presser::choose, CardStep::Stays},
    {"notice", "waitFornoticeClick", 0.5, &Presser::notice},
    {"point", "waitForpointClick", 0.5, &Presser::score, CardStep::None, &Presser::decided},
};

Presser::Presser() : Controller("presser") {
    for (const DelayedAction<Presser>& press : kPresses)
        handles(press.handler, pressOf(*this, press, &cards));
}

struct MechanismTest : ::testing::Test {
    MechanismTest()
        : host(platform.platform(), {{"s", [this](ScreenBuilder& b) {
                                          card = b.panel(b.root(), true);
                                          presser = &b.controller<Presser>(*card);
                                          presser->btnClickSound = b.sound(b.root());
                                      }}}) {
        host.start("s");
    }
    void press(const char* handler) { ASSERT_TRUE(host.call(*presser, handler)); }
    void wait(double s) {
        const Micros end = host.time() + toMicros(s);
        while (host.time() < end) host.frame(20000);
    }

    ScriptedPlatform platform;
    Host host;
    Element* card = nullptr;
    Presser* presser = nullptr;
};

TEST_F(MechanismTest, WhileACardMoveWaitsOnlyPressesOffTheCardsWork) {
    press("ok");
    wait(0.2);
    press("ok");
    press("option");
    press("notice");
    EXPECT_TRUE(presser->cards.pending());
    wait(0.5);
    EXPECT_EQ(presser->log, (std::vector<std::string>{"moved", "noticed"}));
    EXPECT_EQ(platform.count("click"), 4u);
    EXPECT_FALSE(presser->cards.pending());
    press("option");
    wait(0.5);
    EXPECT_EQ(presser->log.back(), "chose");
}

TEST_F(MechanismTest, ACardMoveDroppedUnrunFreesTheCards) {
    press("ok");
    card->hide();
    EXPECT_FALSE(presser->cards.pending());
    card->show();
    press("option");
    wait(0.5);
    EXPECT_EQ(presser->log, std::vector<std::string>{"chose"});
}

TEST_F(MechanismTest, APressOvertakenByItsFlagDoesNoWork) {
    press("point");
    presser->decided = true;
    press("point");
    wait(0.5);
    EXPECT_EQ(presser->log, std::vector<std::string>{"scored"});
}

}  // namespace
}  // namespace courtmark
