#include "play/game_play_layout.h"

#include <string>

#include "play/game_break.h"
#include "play/game_play_manager.h"
#include "play/interval_script.h"
#include "play/rally_guard.h"
#include "play/save_notice.h"
#include "play/umpire_desk.h"
#include "session/host_session.h"
#include "share/share_layout.h"
#include "sheet/sheet_layout.h"
#include "shell/screen_builder.h"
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

// The tree is built first, in stacking order: a later modal panel lies over an earlier one
// (the change of ends over the interval, the summary over the result, the leave-match panel
// over everything). The fields are recorded afterwards, in their declared order.
void buildGamePlay(ScreenBuilder& b) {
    Element& root = b.root();
    auto& gp = b.controller<gamePlayManager>(root);
    gp.time = 0.0f;
    b.host().handleKeys(gp, [&gp](Key key) { return gp.pressKey(key); });

    Element* clickSound = b.sound(root);

    Element& header = *b.panel(root);
    Element* team1Name = b.label(header);
    Element* team2Name = b.label(header);
    Element* description = b.label(header);
    Element* matchDescription = b.label(header);
    Element* finalResultScreen = b.label(header);
    Element* currentSet = b.label(header);
    Element* showDateTxt = b.label(header);
    Element* hrLabel = b.label(header, "00");
    Element* minLabel = b.label(header, "00");
    Element* secLabel = b.label(header, "00");
    Element* setOwnTeam1 = b.label(header, "0");
    Element* setOwnTeam2 = b.label(header, "0");
    Element* pointCall = b.label(header);
    pointCall->hide();

    // Each side: its score, the plus area, the take-back button, the serve marker and, in a
    // double match, the names on its left and right service courts.
    struct SideElements {
        Element* score;
        Element* plus;
        Element* minus;
        Element* marker;
        Element* nameLeft;
        Element* nameRight;
    };
    const auto side = [&](const char* add, const char* less) {
        Element& panel = *b.panel(root);
        SideElements s{};
        s.score = b.label(panel, "0");
        s.plus = b.button(panel, gp, add);
        s.minus = b.button(panel, gp, less);
        s.marker = b.panel(panel, false);
        s.nameLeft = b.label(panel);
        s.nameRight = b.label(panel);
        s.nameLeft->hide();
        s.nameRight->hide();
        return s;
    };
    const SideElements team1 = side("addTeam1", "lessTeam1");
    const SideElements team2 = side("addTeam2", "lessTeam2");

    // The service courts: where the server stands.
    Element& court = *b.panel(root);
    Element* teamALeftArrow = b.panel(court, false);
    Element* teamARightArrow = b.panel(court, false);
    Element* teamBLeftArrow = b.panel(court, false);
    Element* teamBRightArrow = b.panel(court, false);

    Element& slots = *b.panel(root);
    Element* scoreDisplay[3];
    for (Element*& slot : scoreDisplay) slot = setSlot(b, slots);

    // Set records: one panel per possible set with its score, duration and point trail. The
    // trails of sets 4 and 5 are kept like the others, but no set fills them.
    Element& records = *b.panel(root);
    struct SetRecord {
        Element* panel;
        Element* score;
        Element* duration;
        Element* trailA;
        Element* trailB;
    };
    SetRecord sets[3];
    for (SetRecord& s : sets) {
        s.panel = b.panel(records, false);
        s.score = b.label(*s.panel);
        s.duration = b.label(*s.panel);
        s.trailA = b.label(*s.panel);
        s.trailB = b.label(*s.panel);
    }
    Element& laterSets = *b.panel(records, false);
    Element* laterTrails[4];
    for (Element*& trail : laterTrails) trail = b.label(laterSets);

    // The scoreboard's menu. The points button is offered at 0-0 only, through its
    // interactable flag; the menu itself is never shown or hidden.
    Element& menu = *b.panel(root);
    Element* pointsButton = b.button(menu, gp, "resultPointsOKBtn");
    Element* mainMenuButton = b.button(menu, gp, "mainMenuBtn");
    auto& desk = b.controller<umpireDesk>(root);
    Element* umpireMenuButton = b.button(menu, desk, "umpireMenu");
    Element* shuttleCount = b.label(header, "0");
    // Each side's cards of the match, as the score sheet marks them.
    Element* cards1 = b.label(header);
    Element* cards2 = b.label(header);

    Element* serveScreen = modalPanel(b, root);
    Element* serveTeamA = b.button(*serveScreen, gp, "serveTeamAClick");
    Element* serve1Image = b.imageToggle(*serveScreen, false);
    Element* serveTeamAName = b.label(*serveScreen);
    Element* serveTeamB = b.button(*serveScreen, gp, "serveTeamBClick");
    Element* serve2Image = b.imageToggle(*serveScreen, false);
    Element* serveTeamBName = b.label(*serveScreen);
    Element* serveOkBtn = hiddenButton(b, *serveScreen, gp, "serveOkClick");
    // The toss of a match started from the names card: the side that won it and its choice, to
    // serve, to receive or an end (marked until the other side chooses).
    Element* serveToss = b.panel(*serveScreen, false);
    Element* tossEndImages[2] = {};
    Element* tossSideEndImages[2][2] = {};
    for (int side = 1; side <= 2; ++side) {
        const std::string team = "tossTeam" + std::to_string(side);
        for (const char* choice : {"Serve", "Receive", "LeftEnd", "RightEnd"})
            gp.expose(team + choice + "Btn", b.button(*serveToss, gp, team + choice + "Click"));
        // Marks the side that took an end, whichever it took.
        tossEndImages[side - 1] = b.imageToggle(*serveToss, false);
        tossSideEndImages[side - 1][0] = b.imageToggle(*gp.field(team + "LeftEndBtn"), false);
        tossSideEndImages[side - 1][1] = b.imageToggle(*gp.field(team + "RightEndBtn"), false);
    }

    // The break between games: not modal, the first rally ends it.
    Element* gameBreakScreen = b.panel(root, false);
    auto& gameBreakCtl = b.controller<gameBreak>(*gameBreakScreen);
    Element* breakTimeLeft = b.label(*gameBreakScreen, "120");
    Element* breakChangeEnds = b.label(*gameBreakScreen, texts::kChangeEnds);
    Element* breakSwap1 = b.button(*gameBreakScreen, gameBreakCtl, "swapTeam1Click");
    Element* breakSwap2 = b.button(*gameBreakScreen, gameBreakCtl, "swapTeam2Click");
    Element* breakStart = b.button(*gameBreakScreen, gameBreakCtl, "startGameClick");
    Element* breakClick = b.sound(*gameBreakScreen);
    // Shown while the sides stand at the ends they changed to.
    Element* endsSwapped = b.panel(root, false);

    // The offer to undo a rally tapped twice: not modal, under every panel.
    Element* undoBar = b.panel(root, false);
    auto& guard = b.controller<rallyGuard>(*undoBar);
    Element* undoTxt = b.label(*undoBar);
    Element* undoBtn = b.button(*undoBar, guard, "undoClick");
    Element* undoClick = b.sound(*undoBar);

    Element* intervalScreen = modalPanel(b, root);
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
    Element* intervalTakeBack = b.button(*intervalScreen, gp, "intervalTakeBackBtn");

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

    Element* resultDisplay = modalPanel(b, root);
    Element* resultMessage = b.label(*b.panel(*resultDisplay));
    Element* resultOk = b.button(*resultDisplay, gp, "resultOKBtn");
    Element* resultTakeBack = b.button(*resultDisplay, gp, "resultTakeBackBtn");
    Element* resultGames = b.label(*resultDisplay);

    Element* shareScreen = modalPanel(b, root);
    Element* finalResult = b.label(*shareScreen);
    Element* setAndDate = b.label(*shareScreen);
    Element* matchBetween = b.label(*shareScreen);
    Element* matchSingleOrDouble = b.label(*shareScreen);
    Element* tossOwnBy = b.label(*shareScreen);
    // The score graph of each game marks its interval at this trail entry (none when empty).
    Element* graphInterval1 = b.label(*shareScreen);
    Element* graphInterval2 = b.label(*shareScreen);
    Element* graphInterval3 = b.label(*shareScreen);
    Element* mainMenuBtnOnFinal = b.button(*shareScreen, gp, "mainMenuBtn");
    Element* shareBtnOnFinal = b.button(*shareScreen, gp, "shareBtn");
    Element* rematchBtn = b.button(*shareScreen, gp, "rematchBtn");

    Element* shareDetails = modalPanel(b, root);

    Element* confirmationScreen = modalPanel(b, root);
    Element* confirmationYes = b.button(*confirmationScreen, gp, "confirmationYesBtn");
    Element* confirmationNo = b.button(*confirmationScreen, gp, "confirmationNoBtn");

    Element* inter = b.ads(root);

    CM_FIELD(gp, btnClickSound, clickSound);
    CM_FIELD(gp, team1Name, team1Name);
    CM_FIELD(gp, team2Name, team2Name);
    CM_FIELD(gp, description, description);
    CM_FIELD(gp, matchDescription, matchDescription);
    CM_FIELD(gp, finalResultScreen, finalResultScreen);
    CM_FIELD(gp, currentSet, currentSet);
    CM_FIELD(gp, team1ScoreText, team1.score);
    CM_FIELD(gp, team2ScoreText, team2.score);
    CM_FIELD(gp, scoreDisplay2, scoreDisplay[0]);
    CM_FIELD(gp, scoreDisplay3, scoreDisplay[1]);
    CM_FIELD(gp, scoreDisplay4, scoreDisplay[2]);
    CM_FIELD(gp, team1Minus, team1.minus);
    CM_FIELD(gp, team2Minus, team2.minus);
    CM_FIELD(gp, resultDisplay, resultDisplay);
    CM_FIELD(gp, shareScreen, shareScreen);
    CM_FIELD(gp, setOwnTeam1, setOwnTeam1);
    CM_FIELD(gp, setOwnTeam2, setOwnTeam2);
    CM_FIELD(gp, hrLabel, hrLabel);
    CM_FIELD(gp, minLabel, minLabel);
    CM_FIELD(gp, secLabel, secLabel);
    CM_FIELD(gp, showDateTxt, showDateTxt);
    CM_FIELD(gp, matchBetween, matchBetween);
    CM_FIELD(gp, setAndDate, setAndDate);
    CM_FIELD(gp, finalResult, finalResult);
    CM_FIELD(gp, scoreShare1, sets[0].score);
    CM_FIELD(gp, scoreShare2, sets[1].score);
    CM_FIELD(gp, scoreShare3, sets[2].score);
    CM_FIELD(gp, set1, sets[0].panel);
    CM_FIELD(gp, set2, sets[1].panel);
    CM_FIELD(gp, set3, sets[2].panel);
    CM_FIELD(gp, finalSet1AScore, sets[0].trailA);
    CM_FIELD(gp, finalSet1BScore, sets[0].trailB);
    CM_FIELD(gp, finalSet2AScore, sets[1].trailA);
    CM_FIELD(gp, finalSet2BScore, sets[1].trailB);
    CM_FIELD(gp, finalSet3AScore, sets[2].trailA);
    CM_FIELD(gp, finalSet3BScore, sets[2].trailB);
    CM_FIELD(gp, finalSet4AScore, laterTrails[0]);
    CM_FIELD(gp, finalSet4BScore, laterTrails[1]);
    CM_FIELD(gp, finalSet5AScore, laterTrails[2]);
    CM_FIELD(gp, finalSet5BScore, laterTrails[3]);
    CM_FIELD(gp, TimeDisplaySet1, sets[0].duration);
    CM_FIELD(gp, TimeDisplaySet2, sets[1].duration);
    CM_FIELD(gp, TimeDisplaySet3, sets[2].duration);
    CM_FIELD(gp, shareDetails, shareDetails);
    CM_FIELD(gp, mainMenuBtnOnFinal, mainMenuBtnOnFinal);
    CM_FIELD(gp, shareBtnOnFinal, shareBtnOnFinal);
    CM_FIELD(gp, team1nameLeft, team1.nameLeft);
    CM_FIELD(gp, team1nameRight, team1.nameRight);
    CM_FIELD(gp, team2nameLeft, team2.nameLeft);
    CM_FIELD(gp, team2nameRight, team2.nameRight);
    CM_FIELD(gp, serveScreen, serveScreen);
    CM_FIELD(gp, serveTxtA, team1.marker);
    CM_FIELD(gp, serveTxtB, team2.marker);
    CM_FIELD(gp, serveOkBtn, serveOkBtn);
    CM_FIELD(gp, serve1Image, serve1Image);
    CM_FIELD(gp, serve2Image, serve2Image);
    CM_FIELD(gp, serveTeamAName, serveTeamAName);
    CM_FIELD(gp, serveTeamBName, serveTeamBName);
    CM_FIELD(gp, intervalScreen, intervalScreen);
    CM_FIELD(gp, teamALeftArrow, teamALeftArrow);
    CM_FIELD(gp, teamARightArrow, teamARightArrow);
    CM_FIELD(gp, teamBLeftArrow, teamBLeftArrow);
    CM_FIELD(gp, teamBRightArrow, teamBRightArrow);
    CM_FIELD(gp, confirmationScreen, confirmationScreen);
    CM_FIELD(gp, matchSingleOrDouble, matchSingleOrDouble);
    CM_FIELD(gp, tossOwnBy, tossOwnBy);
    CM_FIELD(gp, graphInterval1, graphInterval1);
    CM_FIELD(gp, graphInterval2, graphInterval2);
    CM_FIELD(gp, graphInterval3, graphInterval3);
    CM_FIELD(gp, inter, inter);

    // Elements no field names, which views and scripts reach by these names.
    gp.expose("team1Plus", team1.plus);
    gp.expose("team2Plus", team2.plus);
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "scoreDisplay" + std::to_string(i + 2);
        gp.expose(slot + "Caption", scoreDisplay[i]->child(0)->child(0));
        gp.expose(slot + "Score", scoreDisplay[i]->child(1));
    }
    gp.expose("resultMessage", resultMessage);
    gp.expose("resultOk", resultOk);
    gp.expose("resultTakeBack", resultTakeBack);
    gp.resultGames = gp.expose("resultGames", resultGames);
    gp.expose("intervalTakeBack", intervalTakeBack);
    gp.pointCallTxt = gp.expose("pointCallTxt", pointCall);
    gp.pointsButton = gp.expose("pointsButton", pointsButton);
    gp.gameBreakScreen = gp.expose("gameBreakScreen", gameBreakScreen);
    gp.rematchBtn = gp.expose("rematchBtn", rematchBtn);
    gp.endsSwapped = gp.expose("endsSwapped", endsSwapped);
    gp.expose("mainMenuButton", mainMenuButton);
    gp.serveTeamA = gp.expose("serveTeamA", serveTeamA);
    gp.serveTeamB = gp.expose("serveTeamB", serveTeamB);
    gp.serveTossScreen = gp.expose("serveTossScreen", serveToss);
    gp.tossTeam1EndImage = gp.expose("tossTeam1EndImage", tossEndImages[0]);
    gp.tossTeam2EndImage = gp.expose("tossTeam2EndImage", tossEndImages[1]);
    gp.tossTeam1LeftEndImage = gp.expose("tossTeam1LeftEndImage", tossSideEndImages[0][0]);
    gp.tossTeam1RightEndImage = gp.expose("tossTeam1RightEndImage", tossSideEndImages[0][1]);
    gp.tossTeam2LeftEndImage = gp.expose("tossTeam2LeftEndImage", tossSideEndImages[1][0]);
    gp.tossTeam2RightEndImage = gp.expose("tossTeam2RightEndImage", tossSideEndImages[1][1]);
    gp.expose("confirmationYes", confirmationYes);
    gp.expose("confirmationNo", confirmationNo);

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

    attachShareAppScore(b, *shareDetails, *mainMenuBtnOnFinal, *shareBtnOnFinal);
    attachSaveNotice(b, root);
    MatchLog& log = matchLog(b.host());
    attachScoreSheet(
        b, *shareScreen, [&log] { return log.matchId(); }, true);
}

}  // namespace courtmark
