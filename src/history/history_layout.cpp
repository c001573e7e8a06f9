#include "history/history_layout.h"

#include "history/match_history_manager.h"
#include "share/share_layout.h"
#include "sheet/sheet_layout.h"
#include "shell/screen_builder.h"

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

    Element* summary = modalPanel(b, root);
    Element* finalResult = b.label(*summary);
    Element* setAndDate = b.label(*summary);
    Element* matchBetween = b.label(*summary);
    Element* matchSingleOrDouble = b.label(*summary);
    Element* description = b.label(*summary);
    Element* tossOwnBy = b.label(*summary);
    // The sides as the score graphs name them, and where each game's graph marks its interval.
    Element* team1Name = b.label(*summary);
    Element* team2Name = b.label(*summary);
    Element* graphIntervals[3];
    for (Element*& interval : graphIntervals) interval = b.label(*summary);
    struct SetRecord {
        Element* panel;
        Element* score;
        Element* duration;
        Element* trailA;
        Element* trailB;
    };
    SetRecord sets[3];
    for (SetRecord& s : sets) {
        s.panel = b.panel(*summary, false);
        s.score = b.label(*s.panel);
        s.duration = b.label(*s.panel);
        s.trailA = b.label(*s.panel);
        s.trailB = b.label(*s.panel);
    }
    Element* summaryBack = b.button(*summary, h, "SummaryBackClick");
    Element* share = b.button(*summary, h, "ShareClick");
    Element* rematch = b.button(*summary, h, "RematchClick");

    Element* shareDetails = modalPanel(b, root);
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
    CM_FIELD(h, summaryScreen, summary);
    CM_FIELD(h, finalResult, finalResult);
    CM_FIELD(h, setAndDate, setAndDate);
    CM_FIELD(h, matchBetween, matchBetween);
    CM_FIELD(h, matchSingleOrDouble, matchSingleOrDouble);
    CM_FIELD(h, finalResultScreen, description);
    CM_FIELD(h, tossOwnBy, tossOwnBy);
    CM_FIELD(h, set1, sets[0].panel);
    CM_FIELD(h, set2, sets[1].panel);
    CM_FIELD(h, set3, sets[2].panel);
    CM_FIELD(h, scoreShare1, sets[0].score);
    CM_FIELD(h, scoreShare2, sets[1].score);
    CM_FIELD(h, scoreShare3, sets[2].score);
    CM_FIELD(h, TimeDisplaySet1, sets[0].duration);
    CM_FIELD(h, TimeDisplaySet2, sets[1].duration);
    CM_FIELD(h, TimeDisplaySet3, sets[2].duration);
    CM_FIELD(h, finalSet1AScore, sets[0].trailA);
    CM_FIELD(h, finalSet1BScore, sets[0].trailB);
    CM_FIELD(h, finalSet2AScore, sets[1].trailA);
    CM_FIELD(h, finalSet2BScore, sets[1].trailB);
    CM_FIELD(h, finalSet3AScore, sets[2].trailA);
    CM_FIELD(h, finalSet3BScore, sets[2].trailB);
    CM_FIELD(h, team1Name, team1Name);
    CM_FIELD(h, team2Name, team2Name);
    CM_FIELD(h, graphInterval1, graphIntervals[0]);
    CM_FIELD(h, graphInterval2, graphIntervals[1]);
    CM_FIELD(h, graphInterval3, graphIntervals[2]);
    CM_FIELD(h, summaryBackBtn, summaryBack);
    CM_FIELD(h, shareBtnOnFinal, share);
    CM_FIELD(h, rematchBtn, rematch);
    CM_FIELD(h, shareDetails, shareDetails);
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

    attachShareAppScore(b, *shareDetails, *summaryBack, *share);
    scoreSheetShare& sheet = attachScoreSheet(
        b, *summary, [&h] { return h.shownMatch(); }, false);
    // The history closes it at the back key's press, at once, keeping what was typed.
    sheet.sheetScreen->setBackToScreen(true);
    h.closeOverSummary = [&sheet] { return sheet.closeSheet(); };
}

}  // namespace courtmark
