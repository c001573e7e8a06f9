#include "sheet/sheet_layout.h"

#include "shell/screen_builder.h"

namespace courtmark {

// The controller sits on the screen's root, so that it starts with the screen (where a match
// begun takes the day's details); its panel lies over the summary, modal within it.
scoreSheetShare& attachScoreSheet(ScreenBuilder& b, Element& summary,
                                  scoreSheetShare::MatchOf matchOf, bool today) {
    auto& sheet = b.controller<scoreSheetShare>(b.root(), std::move(matchOf), today);
    Element* clickSound = b.sound(summary);
    Element* button = b.button(summary, sheet, "scoreSheet");
    Element* panel = b.panel(summary, false);
    panel->setModal(true);
    const auto detail = [&] {
        return b.inputField(*panel, sheet, "sheetDetailChanged", scoreSheetShare::kDetailUnits);
    };
    Element* event = detail();
    Element* court = detail();
    Element* umpire = detail();
    Element* serviceJudge = detail();
    Element* message = b.label(*panel);
    Element* make = b.button(*panel, sheet, "sheetMake");
    Element* close = b.button(*panel, sheet, "sheetClose");

    CM_FIELD(sheet, btnClickSound, clickSound);
    CM_FIELD(sheet, sheetScreen, panel);
    CM_FIELD(sheet, sheetEvent, event);
    CM_FIELD(sheet, sheetCourt, court);
    CM_FIELD(sheet, sheetUmpire, umpire);
    CM_FIELD(sheet, sheetServiceJudge, serviceJudge);
    CM_FIELD(sheet, sheetMessage, message);
    sheet.expose("scoreSheetBtn", button);
    sheet.expose("sheetMakeBtn", make);
    sheet.expose("sheetCloseBtn", close);
    return sheet;
}

}  // namespace courtmark
