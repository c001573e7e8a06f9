// Which button the back key presses on each dialog of each screen: every modal panel of every
// layout is in the table, so a new dialog, or a renamed handler, decides its answer here.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/scripted_platform.h"
#include "screens/app_screens.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// The field a layout filled with the element, as "controller.field".
std::string fieldName(const Scene& scene, const Element& element) {
    for (const Controller* c : scene.controllers())
        for (const auto& [name, field] : c->fields())
            if (field == &element) return c->name() + "." + name;
    return "?";
}

void modalPanels(const Element& element, std::vector<const Element*>& out) {
    if (element.modal()) out.push_back(&element);
    for (const auto& child : element.children()) modalPanels(*child, out);
}

// The handler the back key runs on each dialog; empty where the key goes to the screen (a
// result to be read, a choice to be made, a picture being taken).
const std::map<std::string, std::string> kAnswers = {
    {"manager_mainMenu.confirmationScreen", "manager_mainMenu.confirmationNoClick"},
    {"manager_mainMenu.historyNotice", "manager_mainMenu.HistoryNoticeOkClick"},
    {"gamePlayManager.serveScreen", ""},
    {"gamePlayManager.intervalScreen", "intervalScript.intervalCancelBtnClick"},
    {"intervalScript.interChangeScreen", ""},
    {"gamePlayManager.resultDisplay", ""},
    {"gamePlayManager.shareScreen", ""},
    {"gamePlayManager.shareDetails", ""},
    {"gamePlayManager.confirmationScreen", "gamePlayManager.confirmationNoBtn"},
    {"umpireDesk.umpireScreen", "umpireDesk.umpireClose"},
    {"umpireDesk.umpireConfirmation", "umpireDesk.umpireNo"},
    // Play stands until the umpire says it goes on: the key does not end an injury.
    {"umpireDesk.standScreen", ""},
    // The history answers for these itself, at once.
    {"matchHistory.deleteConfirmation", ""},
    {"matchHistory.summaryScreen", ""},
    {"matchHistory.playersScreen", ""},
    {"matchHistory.shareDetails", ""},
    {"matchHistory.workPanel", ""},
    // On the scoreboard's summary the sheet's panel closes with its Close; the history closes
    // it itself, at once. (A name that differs by screen is written "Screen:name".)
    {"GamePlay:scoreSheetShare.sheetScreen", "scoreSheetShare.sheetClose"},
    {"History:scoreSheetShare.sheetScreen", ""},
};

class BackButton : public ::testing::TestWithParam<const char*> {};

TEST_P(BackButton, OfEveryDialogIsItsNoOrNone) {
    ScriptedPlatform platform;
    Host host(platform.platform(), appScreens(), platform.matches());
    host.record().reset();
    host.start(GetParam());
    std::vector<const Element*> panels;
    modalPanels(host.scene().root(), panels);
    ASSERT_FALSE(panels.empty());
    for (const Element* panel : panels) {
        const std::string name = fieldName(host.scene(), *panel);
        auto expected = kAnswers.find(std::string(GetParam()) + ":" + name);
        if (expected == kAnswers.end()) expected = kAnswers.find(name);
        ASSERT_NE(expected, kAnswers.end()) << name << " is a dialog the table does not know";
        const Element* answer = host.scene().backButton(*panel);
        EXPECT_EQ(answer == nullptr ? "" : answer->handlerName(), expected->second) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackButton, ::testing::Values("MainMenu", "GamePlay", "History"));

}  // namespace
}  // namespace courtmark
