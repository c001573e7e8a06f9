#include "history/history_layout.h"

#include "history/match_history_manager.h"
#include "sheet/sheet_layout.h"
#include "shell/screen_builder.h"
#include "summary/summary_elements.h"

namespace courtmark {

namespace {

// The longest path an import takes, in 16-bit units.
constexpr std::size_t kPathUnits = 1024;

Element* modalPanel(ScreenBuilder& b, Element& parent) {
    Element* panel = b.panel(parent, false);
    panel->setModal(true);
    return panel;
}

}  // namespace

// Built in stacking order: the players' records and the summary over the list, the share
// panel over the summary.
void buildHistory(ScreenBuilder& b) {
    b.musicKeeper();
    Element& root = b.root();
    auto& h = b.controller<matchHistory>(root);

    Element* clickSound = b.sound(root);

    Element& bar = *b.panel(root);
    Element* backBtn = b.button(bar, h, "BackClick");
    Element* playersBtn = b.button(bar, h, "PlayersClick");

    Element* list = b.panel(root);
    Element* more = b.button(root, h, "MoreClick");
    more->hide();
    Element* empty = b.label(root, CM_TEXT("History", "No matches kept yet."));
    Element* message = b.label(root);
    Element* notice = b.label(root);

    Element& tools = *b.panel(root);
    Element* exportCsvBtn = b.button(tools, h, "ExportCsvClick");
    Element* exportJsonBtn = b.button(tools, h, "ExportJsonClick");
    Element* importPath = b.inputField(tools, h, "ImportPathChanged", kPathUnits);
    Element* importBtn = b.button(tools, h, "ImportClick");

    Element* work = modalPanel(b, root);
    Element* workText = b.label(*work);
    Element* workProgress = b.label(*work, "0");
    Element* workCancel = b.button(*work, h, "WorkCancelClick");

    Element* confirmation = modalPanel(b, root);
    Element* confirmationText = b.label(*confirmation, CM_TEXT("History", "Delete this match?"));
    Element* yes = b.button(*confirmation, h, "DeleteYesClick");
    Element* no = b.button(*confirmation, h, "DeleteNoClick");

    Element* players = modalPanel(b, root);
    Element* playersEmpty = b.label(*players, CM_TEXT("History", "No match has a winner yet."));
    Element* playersBack = b.button(*players, h, "PlayersBackClick");

    Element* summary = h.expose("summaryScreen", modalPanel(b, root));
    h.summary = buildSummary(b, h, {.panel = summary, .sides = summary, .sets = summary},
                             {.backName = "summaryBackBtn",
                              .back = "SummaryBackClick",
                              .share = "ShareClick",
                              .rematch = "RematchClick"});

    // The history closes these at the back key's press, without a button's wait.
    confirmation->setBackToScreen(true);
    summary->setBackToScreen(true);
    players->setBackToScreen(true);
    // The back key stops an export or import under way, as the panel's cancel does.
    work->setBackToScreen(true);

    CM_FIELD(h, btnClickSound, clickSound);
    CM_FIELD(h, historyList, list);
    CM_FIELD(h, emptyText, empty);
    CM_FIELD(h, historyMessage, message);
    CM_FIELD(h, importPath, importPath);
    CM_FIELD(h, moreBtn, more);
    CM_FIELD(h, historyNotice, notice);
    CM_FIELD(h, workPanel, work);
    CM_FIELD(h, workText, workText);
    CM_FIELD(h, workProgress, workProgress);
    CM_FIELD(h, workCancelBtn, workCancel);
    CM_FIELD(h, deleteConfirmation, confirmation);
    CM_FIELD(h, deleteText, confirmationText);
    CM_FIELD(h, playersScreen, players);
    CM_FIELD(h, playersEmpty, playersEmpty);

    // The buttons no field names, which views and scripts reach by these names.
    h.expose("backBtn", backBtn);
    h.expose("exportCsvBtn", exportCsvBtn);
    h.expose("exportJsonBtn", exportJsonBtn);
    h.expose("importBtn", importBtn);
    h.expose("deleteYesBtn", yes);
    h.expose("deleteNoBtn", no);
    h.expose("playersBtn", playersBtn);
    h.expose("playersBackBtn", playersBack);

    scoreSheetShare& sheet = attachScoreSheet(
        b, *summary, [&h] { return h.shownMatch(); }, false);
    // The history closes it at the back key's press, at once, keeping what was typed.
    sheet.sheetScreen->setBackToScreen(true);
    h.closeOverSummary = [&sheet] { return sheet.closeSheet(); };
}

}  // namespace courtmark
