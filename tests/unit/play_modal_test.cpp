// The scoreboard's modal panels keep fingers off what lies outside them, the later panel of
// two lying over the earlier one. The set decision relies on it: a take-back and a new point
// after the decision would decide the set a second time.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "play/game_play_layout.h"
#include "record/match_record.h"
#include "shell/host.h"

namespace courtmark {
namespace {

struct TapCase {
    std::vector<std::string> shown;  // "controller.field" of the panels shown
    std::string tapped;
    TapResult expected;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.tapped << " with";
    for (const std::string& s : c.shown) *os << ' ' << s;
}

class ScoreboardTaps : public ::testing::TestWithParam<TapCase> {
  protected:
    ScoreboardTaps()
        : host(platform.platform(), {{"GamePlay", buildGamePlay}}, platform.matches()) {
        host.record().reset();
        host.record().set(key::set, 3);
        host.record().set(key::serve, 1);
        host.record().set(key::teamAScore, 4);
        host.start("GamePlay");
        host.frameSeconds(0.02);
    }

    Element& element(const std::string& qualified) {
        const auto dot = qualified.find('.');
        Controller* c = host.scene().findController(qualified.substr(0, dot));
        Element* e = c == nullptr ? nullptr : c->field(qualified.substr(dot + 1));
        if (e == nullptr) throw std::runtime_error("no element " + qualified);
        return *e;
    }

    ScriptedPlatform platform;
    Host host;
};

TEST_P(ScoreboardTaps, RoutesTheFinger) {
    const TapCase& c = GetParam();
    for (const std::string& panel : c.shown) element(panel).show();
    EXPECT_EQ(host.scene().tapCheck(element(c.tapped)), c.expected);
}

constexpr auto kOk = TapResult::Accepted;
constexpr auto kOutside = TapResult::OutsideModal;

INSTANTIATE_TEST_SUITE_P(
    ModalPanels, ScoreboardTaps,
    ::testing::Values(
        // Nothing modal up: the scoreboard is free to use.
        TapCase{{}, "gamePlayManager.team1Plus", kOk},
        TapCase{{}, "gamePlayManager.team1Minus", kOk},
        TapCase{{}, "gamePlayManager.pointsButton", TapResult::NotInteractable},
        // Each panel keeps the scoreboard off and its own buttons usable.
        TapCase{{"gamePlayManager.resultDisplay"}, "gamePlayManager.team1Minus", kOutside},
        TapCase{{"gamePlayManager.resultDisplay"}, "gamePlayManager.team2Plus", kOutside},
        TapCase{{"gamePlayManager.resultDisplay"}, "gamePlayManager.resultOk", kOk},
        TapCase{{"gamePlayManager.intervalScreen"}, "gamePlayManager.team1Plus", kOutside},
        TapCase{{"gamePlayManager.intervalScreen"}, "intervalScript.intervalCancel", kOk},
        TapCase{{"gamePlayManager.serveScreen"}, "gamePlayManager.mainMenuButton", kOutside},
        TapCase{{"gamePlayManager.serveScreen"}, "gamePlayManager.serveTeamB", kOk},
        TapCase{{"gamePlayManager.confirmationScreen"}, "gamePlayManager.team1Plus", kOutside},
        TapCase{{"gamePlayManager.confirmationScreen"}, "gamePlayManager.confirmationNo", kOk},
        TapCase{{"gamePlayManager.resultDisplay", "gamePlayManager.shareScreen"},
                "gamePlayManager.shareBtnOnFinal",
                kOk},
        TapCase{{"gamePlayManager.resultDisplay", "gamePlayManager.shareDetails"},
                "gamePlayManager.team1Plus",
                kOutside},
        // Stacking: the summary over the result, the change of ends over the interval, the
        // leave-match panel over everything.
        TapCase{{"gamePlayManager.resultDisplay", "gamePlayManager.shareScreen"},
                "gamePlayManager.resultOk",
                kOutside},
        TapCase{{"gamePlayManager.intervalScreen", "intervalScript.interChangeScreen"},
                "intervalScript.intervalCancel",
                kOutside},
        TapCase{{"gamePlayManager.intervalScreen", "intervalScript.interChangeScreen"},
                "intervalScript.interchangeOk",
                kOk},
        TapCase{{"gamePlayManager.intervalScreen", "gamePlayManager.confirmationScreen"},
                "intervalScript.intervalCancel",
                kOutside},
        TapCase{{"gamePlayManager.intervalScreen", "gamePlayManager.confirmationScreen"},
                "gamePlayManager.confirmationYes",
                kOk},
        TapCase{{"gamePlayManager.resultDisplay", "gamePlayManager.shareScreen",
                 "gamePlayManager.confirmationScreen"},
                "gamePlayManager.mainMenuBtnOnFinal",
                kOutside},
        TapCase{{"gamePlayManager.serveScreen", "gamePlayManager.confirmationScreen"},
                "gamePlayManager.serveTeamA",
                kOutside}));

}  // namespace
}  // namespace courtmark
