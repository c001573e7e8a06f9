#include "play/game_play_layout.h"

#include <string>

#include "play/game_break.h"
#include "play/game_play_manager.h"
#include "play/interval_script.h"
#include "play/rally_guard.h"
#include "play/save_notice.h"
#include "play/umpire_desk.h"
#include "session/host_session.h"
#include "sheet/sheet_layout.h"
#include "shell/screen_builder.h"
#include "summary/summary_elements.h"
#include "text/app_texts.h"

namespace courtmark {

namespace {

// A set slot: its caption is the first child's first child, its set score the second child.
Element* setSlot(ScreenBuilder& b, Element& parent) {
    Element* slot = b.panel(parent, false);
    b.label(*b.panel(*slot));
    b.label(*slot);
    return slot;
}

Element* modalPanel(ScreenBuilder& b, Element& parent) {
    Element* panel = b.panel(parent, false);
    panel->setModal(true);
    return panel;
}

Element* hiddenButton(ScreenBuilder& b, Element& parent, const Controller& c, const char* h) {
    Element* button = b.button(parent, c, h);
    button->hide();
    return button;
}

}  // namespace

// The tree is built in stacking order: a later modal panel lies over an earlier one (the change
// of ends over the interval, the summary over the result, the leave-match panel over
// everything). Each element is named under its controller as it is made.
void buildGamePlay(ScreenBuilder& b) {
    Element& root = b.root();
    auto& gp = b.controller<gamePlayManager>(root);
    b.host().handleKeys(gp, [&gp](Key key) { return gp.pressKey(key); });

    CM_FIELD(gp, btnClickSound, b.sound(root));

    // The header; the summary adds the side names and the format in words to it.
    Element& header = *b.panel(root);
    BoardView& board = gp.board;
    board.description = gp.expose("description", b.label(header));
    board.matchKind = gp.expose("matchDescription", b.label(header));
    board.currentSet = gp.expose("currentSet", b.label(header));
    board.date = gp.expose("showDateTxt", b.label(header));
    gp.clock.hours = gp.expose("hrLabel", b.label(header, "00"));
    gp.clock.minutes = gp.expose("minLabel", b.label(header, "00"));
    gp.clock.seconds = gp.expose("secLabel", b.label(header, "00"));
    board.gamesWon[0] = gp.expose("setOwnTeam1", b.label(header, "0"));
    board.gamesWon[1] = gp.expose("setOwnTeam2", b.label(header, "0"));
    board.pointCall = gp.expose("pointCallTxt", b.label(header));
    board.pointCall->hide();

    // Each side: its score, the plus area, the take-back button, the serve marker and, in a
    // double match, the names on its left and right service courts.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        BoardSide& s = board.sides[i];
        Element& panel = *b.panel(root);
        s.score = gp.expose("team" + n + "ScoreText", b.label(panel, "0"));
        s.plus = gp.expose("team" + n + "Plus", b.button(panel, gp, "addTeam" + n));
        s.minus = gp.expose("team" + n + "Minus", b.button(panel, gp, "lessTeam" + n));
        s.serveMarker = gp.expose(i == 0 ? "serveTxtA" : "serveTxtB", b.panel(panel, false));
        s.nameLeft = gp.expose("team" + n + "nameLeft", b.label(panel));
        s.nameRight = gp.expose("team" + n + "nameRight", b.label(panel));
        s.nameLeft->hide();
        s.nameRight->hide();
    }

    // The service courts: where the server stands.
    Element& court = *b.panel(root);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string team = i == 0 ? "teamA" : "teamB";
        board.sides[i].leftArrow = gp.expose(team + "LeftArrow", b.panel(court, false));
        board.sides[i].rightArrow = gp.expose(team + "RightArrow", b.panel(court, false));
    }

    Element& slots = *b.panel(root);
    for (std::size_t i = 0; i < 3; ++i) {
        Element* slot = setSlot(b, slots);
        const std::string name = "scoreDisplay" + std::to_string(i + 2);
        board.setSlots[i] = gp.expose(name, slot);
        gp.expose(name + "Caption", &BoardView::slotCaption(*slot));
        gp.expose(name + "Score", &BoardView::slotScore(*slot));
    }

    // Set records: one panel per possible set with its score, duration and point trail, made
    // with the summary below. The trails of sets 4 and 5 are kept like the others, but no set
    // fills them.
    Element& records = *b.panel(root);
    Element& laterSets = *b.panel(records, false);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string name =
            "finalSet" + std::to_string(4 + i / 2) + (i % 2 == 0 ? "AScore" : "BScore");
        board.laterTrails[i] = gp.expose(name, b.label(laterSets));
    }

    // The scoreboard's menu. The points button is offered at 0-0 only, through its
    // interactable flag; the menu itself is never shown or hidden.
    Element& menu = *b.panel(root);
    gp.pointsButton = gp.expose("pointsButton", b.button(menu, gp, "resultPointsOKBtn"));
    gp.expose("mainMenuButton", b.button(menu, gp, "mainMenuBtn"));
    auto& desk = b.controller<umpireDesk>(root);
    Element* umpireMenuButton = b.button(menu, desk, "umpireMenu");
    Element* shuttleCount = b.label(header, "0");
    // Each side's cards of the match, as the score sheet marks them.
    Element* cards1 = b.label(header);
    Element* cards2 = b.label(header);

    ServeChoice& serve = gp.serve;
    serve.screen = gp.expose("serveScreen", modalPanel(b, root));
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string team = i == 0 ? "serveTeamA" : "serveTeamB";
        serve.sides[i] = gp.expose(team, b.button(*serve.screen, gp, team + "Click"));
        serve.pictures[i] =
            gp.expose(i == 0 ? "serve1Image" : "serve2Image", b.imageToggle(*serve.screen, false));
        serve.names[i] = gp.expose(team + "Name", b.label(*serve.screen));
    }
    serve.okButton = gp.expose("serveOkBtn", hiddenButton(b, *serve.screen, gp, "serveOkClick"));
    serve.firstServer = gp.expose("serveFirstTxt", b.label(*serve.screen));
    serve.firstServer->hide();
    // The toss of a match started from the names card: the side that won it and its choice, to
    // serve, to receive or an end (marked until the other side chooses).
    serve.tossScreen = gp.expose("serveTossScreen", b.panel(*serve.screen, false));
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string team = "tossTeam" + std::to_string(i + 1);
        for (const char* choice : {"Serve", "Receive", "LeftEnd", "RightEnd"})
            gp.expose(team + choice + "Btn",
                      b.button(*serve.tossScreen, gp, team + choice + "Click"));
        serve.endTaken[i] = gp.expose(team + "EndImage", b.imageToggle(*serve.tossScreen, false));
        for (std::size_t e = 0; e < 2; ++e) {
            const std::string end = e == 0 ? "LeftEnd" : "RightEnd";
            serve.ends[i][e] = gp.expose(team + end + "Image",
                                         b.imageToggle(*gp.field(team + end + "Btn"), false));
        }
    }

    // The break between games: not modal, the first rally ends it.
    Element* gameBreakScreen = gp.expose("gameBreakScreen", b.panel(root, false));
    gp.breaks.betweenGames = gameBreakScreen;
    auto& gameBreakCtl = b.controller<gameBreak>(*gameBreakScreen);
    Element* breakTimeLeft = b.label(*gameBreakScreen, "120");
    Element* breakChangeEnds = b.label(*gameBreakScreen, texts::kChangeEnds);
    Element* breakSwap1 = b.button(*gameBreakScreen, gameBreakCtl, "swapTeam1Click");
    Element* breakSwap2 = b.button(*gameBreakScreen, gameBreakCtl, "swapTeam2Click");
    Element* breakStart = b.button(*gameBreakScreen, gameBreakCtl, "startGameClick");
    Element* breakClick = b.sound(*gameBreakScreen);
    // Shown while the sides stand at the ends they changed to.
    board.endsSwapped = gp.expose("endsSwapped", b.panel(root, false));

    // The offer to undo a rally tapped twice: not modal, under every panel.
    Element* undoBar = b.panel(root, false);
    auto& guard = b.controller<rallyGuard>(*undoBar);
    Element* undoTxt = b.label(*undoBar);
    Element* undoBtn = b.button(*undoBar, guard, "undoClick");
    Element* undoClick = b.sound(*undoBar);

    Element* intervalScreen = gp.expose("intervalScreen", modalPanel(b, root));
    gp.breaks.interval = intervalScreen;
    auto& interval = b.controller<intervalScript>(*intervalScreen);
    Element* timeOutTxt = b.label(*intervalScreen, "60");
    Element* intervalOk = hiddenButton(b, *intervalScreen, interval, "intervalOkBtnClick");
    Element* intervalCancel = b.button(*intervalScreen, interval, "intervalCancelBtnClick");
    Element* intervalClick = b.sound(*intervalScreen);
    // Inside the interval panel, so that whatever hides the break (its cancel too, pressed
    // while the OK still waits) takes the change of ends with it instead of stranding it.
    Element* interChangeScreen = modalPanel(b, *intervalScreen);
    Element* interChangeTxt = b.label(*interChangeScreen);
    Element* interchangeOk = b.button(*interChangeScreen, interval, "interchangeOkBtnClick");
    gp.expose("intervalTakeBack", b.button(*intervalScreen, gp, "intervalTakeBackBtn"));

    // The umpire's menu, its question before a match ends, and the panel while play stands.
    Element* umpireScreen = modalPanel(b, root);
    constexpr const char* kDeskButtons[] = {
        "warnTeam1",       "warnTeam2",           "faultTeam1",         "faultTeam2",
        "disqualifyTeam1", "disqualifyTeam2",     "retireTeam1",        "retireTeam2",
        "walkoverTeam1",   "walkoverTeam2",       "injuryTeam1",        "injuryTeam2",
        "suspendMatch",    "shuttleAdd",          "markServiceFault",   "markOverruled",
        "markReferee",     "markCorrection",      "umpirePlayer1",      "umpirePlayer2",
        "umpireClose",     "correctServiceTeam1", "correctServiceTeam2"};
    for (const char* handler : kDeskButtons) {
        Element* button = b.button(*umpireScreen, desk, handler);
        desk.expose(std::string(handler) + "Btn", button);
        if (std::string_view(handler) == "umpireClose") umpireScreen->setBackButton(button);
    }
    Element* player1Image = b.imageToggle(*umpireScreen, true);
    Element* player2Image = b.imageToggle(*umpireScreen, false);
    Element* umpireNote = b.inputField(*umpireScreen, desk, "umpireNoteChanged", 120);
    // The players the choice names: each side's first-named player and partner.
    Element* playerNames[4];
    for (Element*& name : playerNames) name = b.label(*umpireScreen);
    Element* umpireConfirmation = modalPanel(b, root);
    Element* umpireQuestion = b.label(*umpireConfirmation);
    desk.expose("umpireYesBtn", b.button(*umpireConfirmation, desk, "umpireYes"));
    Element* umpireNo = b.button(*umpireConfirmation, desk, "umpireNo");
    desk.expose("umpireNoBtn", umpireNo);
    umpireConfirmation->setBackButton(umpireNo);
    Element* standScreen = modalPanel(b, root);
    Element* standTitle = b.label(*standScreen);
    Element* standClock = b.label(*standScreen, "00:00");
    desk.expose("resumePlayBtn", b.button(*standScreen, desk, "resumePlay"));
    Element* deskClick = b.sound(root);

    CM_FIELD(gp, resultDisplay, modalPanel(b, root));
    gp.expose("resultMessage", b.label(*b.panel(*gp.resultDisplay)));
    gp.expose("resultOk", b.button(*gp.resultDisplay, gp, "resultOKBtn"));
    gp.expose("resultTakeBack", b.button(*gp.resultDisplay, gp, "resultTakeBackBtn"));
    CM_FIELD(gp, resultGames, b.label(*gp.resultDisplay));

    Element* shareScreen = gp.expose("shareScreen", modalPanel(b, root));
    gp.summary = buildSummary(b, gp, {.panel = shareScreen, .sides = &header, .sets = &records},
                              {.backName = "mainMenuBtnOnFinal",
                               .back = "mainMenuBtn",
                               .share = "shareBtn",
                               .rematch = "rematchBtn"});

    CM_FIELD(gp, confirmationScreen, modalPanel(b, root));
    gp.expose("confirmationYes", b.button(*gp.confirmationScreen, gp, "confirmationYesBtn"));
    gp.expose("confirmationNo", b.button(*gp.confirmationScreen, gp, "confirmationNoBtn"));

    CM_FIELD(gp, inter, b.ads(root));

    CM_FIELD(guard, btnClickSound, undoClick);
    CM_FIELD(guard, undoTxt, undoTxt);
    CM_FIELD(guard, undoBtn, undoBtn);
    guard.expose("undoBar", undoBar);
    guard.board = &gp;
    gp.guard = &guard;

    CM_FIELD(gameBreakCtl, timeLeftTxt, breakTimeLeft);
    CM_FIELD(gameBreakCtl, changeEndsTxt, breakChangeEnds);
    CM_FIELD(gameBreakCtl, team1Swap, breakSwap1);
    CM_FIELD(gameBreakCtl, team2Swap, breakSwap2);
    CM_FIELD(gameBreakCtl, btnClickSound, breakClick);
    gameBreakCtl.board = &gp;
    gameBreakCtl.expose("startGame", breakStart);

    CM_FIELD(interval, timeOutTxt, timeOutTxt);
    CM_FIELD(interval, okBtn, intervalOk);
    CM_FIELD(interval, btnClickSound, intervalClick);
    CM_FIELD(interval, interChangeScreen, interChangeScreen);
    interval.cancelBtn = interval.expose("intervalCancel", intervalCancel);
    CM_FIELD(interval, interChangeTxt, interChangeTxt);
    interval.expose("interchangeOk", interchangeOk);

    CM_FIELD(desk, btnClickSound, deskClick);
    CM_FIELD(desk, umpireScreen, umpireScreen);
    CM_FIELD(desk, umpireConfirmation, umpireConfirmation);
    CM_FIELD(desk, umpireQuestion, umpireQuestion);
    CM_FIELD(desk, umpirePlayer1Image, player1Image);
    CM_FIELD(desk, umpireTeam1PlayerTxt, playerNames[0]);
    CM_FIELD(desk, umpireTeam1PartnerTxt, playerNames[1]);
    CM_FIELD(desk, umpireTeam2PlayerTxt, playerNames[2]);
    CM_FIELD(desk, umpireTeam2PartnerTxt, playerNames[3]);
    CM_FIELD(desk, umpirePlayer2Image, player2Image);
    CM_FIELD(desk, umpireNote, umpireNote);
    CM_FIELD(desk, standScreen, standScreen);
    CM_FIELD(desk, standTitle, standTitle);
    CM_FIELD(desk, standClockTxt, standClock);
    CM_FIELD(desk, shuttleCountTxt, shuttleCount);
    CM_FIELD(desk, cardsTeam1Txt, cards1);
    CM_FIELD(desk, cardsTeam2Txt, cards2);
    desk.walkoverTeam1Btn = desk.field("walkoverTeam1Btn");
    desk.walkoverTeam2Btn = desk.field("walkoverTeam2Btn");
    desk.expose("umpireMenuBtn", umpireMenuButton);
    desk.board = &gp;

    attachSaveNotice(b, root);
    MatchLog& log = matchLog(b.host());
    attachScoreSheet(
        b, *shareScreen, [&log] { return log.matchId(); }, true);
}

}  // namespace courtmark
