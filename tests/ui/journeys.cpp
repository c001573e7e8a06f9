#include "journeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>

#include "matchlog/match_log.h"
#include "platform/platform.h"
#include "rules/rules.h"
#include "scene/element.h"
#include "scene/element_path.h"
#include "session/host_session.h"
#include "shell/host.h"

namespace courtmark::ui {

void VirtualAnimationClock::step(int milliseconds) {
    for (int t = 0; t < milliseconds; t += 16) {
        now_ += 16;
        advance();
    }
}

VirtualAnimationClock& animationClock() {
    static VirtualAnimationClock* clock = [] {
        auto* c = new VirtualAnimationClock;
        c->install();
        return c;
    }();
    return *clock;
}

QString menu(const char* field) {
    return QStringLiteral("manager_mainMenu.") + QLatin1String(field);
}
QString board(const char* field) {
    return QStringLiteral("gamePlayManager.") + QLatin1String(field);
}

void settleViews(UiHarness&) {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        animationClock().step(120);
    }
    QCoreApplication::processEvents();
}

bool press(UiHarness& ui, const QString& name) {
    settleViews(ui);
    // The window lays out a card that has just come up when it next draws.
    ui.window()->grabWindow();
    if (!ui.tap(name)) {
        qWarning("could not tap %s", qPrintable(name));
        return false;
    }
    ui.advance(0.54);
    return true;
}

bool type(UiHarness& ui, const QString& name, const QString& text) {
    if (!press(ui, name)) return false;
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    ui.advance(0.02);
    return true;
}

void back(UiHarness& ui) {
    ui.backDown();
    ui.advance(0.04);
    ui.backUp();
    ui.advance(0.04);
}

// A rally to a side; an interval on the way is ended at once.
bool rally(UiHarness& ui, const char* side) {
    if (ui.isShown(board("intervalScreen"))) {
        if (ui.isShown("intervalScript.interChangeScreen")) {
            if (!press(ui, "intervalScript.interchangeOk")) return false;
        } else if (!press(ui, "intervalScript.intervalCancel")) {
            return false;
        }
    }
    return press(ui, board(side));
}

bool scrollIntoView(UiHarness& ui, const QString& name) {
    settleViews(ui);
    QQuickItem* item = ui.item(name);
    QQuickItem* flick = item;
    while (flick != nullptr && !flick->inherits("QQuickFlickable")) flick = flick->parentItem();
    if (item == nullptr || flick == nullptr) return false;
    const auto* content = flick->property("contentItem").value<QQuickItem*>();
    const qreal end =
        std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", std::min(end, item->mapToItem(content, QPointF(0, 0)).y()));
    settleViews(ui);
    return true;
}

bool rallies(UiHarness& ui, const char* side, int n) {
    for (int i = 0; i < n; ++i)
        if (!rally(ui, side)) return false;
    return true;
}

HarnessOptions setUp() {
    HarnessOptions options;
    options.startScreen = "MainMenu";
    return options;
}

HarnessOptions doubleOfThreeSets() {
    HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 2},
                      {"Set", 3},
                      {"noOfPoints", 21},
                      {"Team1Name", std::string("MARGARETHE")},
                      {"Teamd1Name", std::string("BEA")},
                      {"Team2Name", std::string("CHRISTOPHER")},
                      {"Teamd2Name", std::string("DANIELSSON")},
                      {"positionTeam1", 1},
                      {"positionTeam2", 2},
                      {"serve", 1},
                      {"trackServeA", 1},
                      {"toss", 1},
                      {"choiceSelected", 1}};
    return options;
}

HarnessOptions singleOfOneSet() {
    HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 1},
                      {"Set", 1},
                      {"noOfPoints", 11},
                      {"Team1Name", std::string("REDS")},
                      {"Team2Name", std::string("BLUES")},
                      {"serve", 1},
                      {"trackServeA", 1},
                      {"toss", 1},
                      {"choiceSelected", 1}};
    return options;
}

HarnessOptions quickStarted() {
    HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 1},
                      {"Set", 1},
                      {"noOfPoints", 11},
                      {"Team1Name", std::string("MARGARETHE")},
                      {"Team2Name", std::string("CHRISTOPHER")},
                      {"tossOnBoard", 1}};
    return options;
}

void keep(MatchLog& log, const MatchSetup& setup, const std::string& rallies,
          MatchOutcome outcome) {
    std::int64_t now = setup.startedAt;
    log.setWallClock([&now] { return now; });
    log.beginMatch(setup);
    const rules::Format format = *rules::formatFor(setup.points, setup.sets);
    std::array<int, 2> won{0, 0};
    int set = 1;
    Micros clock = 0;
    const auto begin = [&] {
        rules::SetStart start;
        start.server = rules::Side::A;
        start.firstName = setup.name;
        start.partnerName = setup.partner;
        log.beginSet(set, start, setup.points, won, 0);
        clock = 0;
    };
    begin();
    for (char c : rallies) {
        if (c == '|') {
            const auto& s = log.state(format);
            ++won[s.score[0] > s.score[1] ? 0 : 1];
            ++set;
            begin();
            continue;
        }
        clock += 1000000;
        now += 1000;
        log.rally(format, c == 'A' ? rules::Side::A : rules::Side::B, clock);
    }
    if (outcome != MatchOutcome::InPlay) log.endMatch(outcome, now);
    log.setWallClock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

void keepTwoMatches(MatchLog& log) {
    const std::string a21(21, 'A'), b21(21, 'B');
    keep(log,
         {.kind = 2,
          .sets = 3,
          .points = 21,
          .name = {"ANN", "CID"},
          .partner = {"BEA", "DOT"},
          .toss = 2,
          .choice = 3,
          .position = {1, 2},
          .firstServer = 1,
          .startedAt = kKeptDoubleStart},
         std::string(15, 'B') + a21 + "|" + std::string(18, 'A') + b21 + "|" +
             std::string(19, 'B') + a21,
         MatchOutcome::Finished);
    keep(log,
         {.kind = 1,
          .sets = 1,
          .points = 11,
          .name = {"LEE", "KIM"},
          .partner = {},
          .toss = 1,
          .choice = 1,
          .position = {0, 0},
          .firstServer = 1,
          .startedAt = kKeptSingleStart},
         "AAB", MatchOutcome::Abandoned);
}

HarnessOptions leftInPlay() {
    static QTemporaryDir folder;
    HarnessOptions options;
    options.startScreen = "MainMenu";
    options.matchDatabase = folder.filePath(QStringLiteral("matches.sqlite"));
    MatchLog log(options.matchDatabase.toStdString());
    keep(log,
         {.kind = 2,
          .sets = 3,
          .points = 21,
          .name = {"MARGARETHE", "CHRISTOPHER"},
          .partner = {"BEA", "DANIELSSON"},
          .toss = 1,
          .choice = 1,
          .position = {1, 2},
          .firstServer = 1,
          .startedAt = kKeptSingleStart},
         "AABAB", MatchOutcome::InPlay);
    return options;
}

const std::vector<Path>& paths() {
    static const std::vector<Path> all = [] {
        const auto nothing = [](UiHarness&) { return true; };
        const auto toStatistics = [](UiHarness& ui) {
            return scrollIntoView(ui, QStringLiteral("matchStatistics"));
        };
        const auto toSettingsEnd = [](UiHarness& ui) {
            return scrollIntoView(ui, QStringLiteral("settingsCallsInLanguage"));
        };
        std::vector<Path> p;
        // The splash with all four of its panels up, just before the set-up screen follows.
        p.push_back({{},
                     {{"splash",
                       [](UiHarness& ui) {
                           ui.advance(5.5);
                           return ui.screen() == QStringLiteral("Splash") &&
                                  ui.isShown("SplashScript.develop");
                       },
                       {}}}});
        p.push_back(
            {setUp(),
             {{"wizard-names",
               [](UiHarness& ui) {
                   return type(ui, menu("editText1"), QStringLiteral("margarethe")) &&
                          type(ui, menu("editText2"), QStringLiteral("christopher"));
               },
               {menu("editText1"), menu("editText2"), menu("startFormat"), menu("startBtn"),
                menu("readyBtn")}},
              // As the set-up screen comes up when the phone has no network.
              {"wizard-offline",
               [](UiHarness& ui) {
                   courtmark::Element* notice =
                       courtmark::findElement(ui.host().scene(), "manager_mainMenu.internetMenu");
                   if (notice == nullptr) return false;
                   notice->show();
                   ui.advance(0.02);
                   return ui.isShown(menu("internetMenu"));
               },
               {menu("readyBtn"), menu("internetOk")}},
              {"menu-sheet",
               [](UiHarness& ui) {
                   if (!press(ui, menu("internetOk"))) return false;
                   ui.advance(0.3);
                   return !ui.isShown(menu("internetMenu")) && press(ui, "menuButton");
               },
               {"socialShare.shareButton", "socialShare.instagramButton"}},
              // The settings, over the set-up screen.
              {"settings-sheet",
               [](UiHarness& ui) {
                   return press(ui, "linksMenuSettings") && ui.isShown("settingsDone");
               },
               {"settingsDone", "settingsMusic"}},
              // Scrolled down to the last settings: the title and Done stay in view.
              {"settings-sheet-end",
               toSettingsEnd,
               {"settingsDone", "settingsCallsInLanguage"},
               toSettingsEnd},
              {"wizard-match",
               [](UiHarness& ui) {
                   back(ui);
                   return press(ui, menu("readyBtn")) && press(ui, menu("doubleMatchBtn"));
               },
               {menu("singleMatchBtn"), menu("doubleMatchBtn"), menu("set1"), menu("set3"),
                menu("points15"), menu("pointsTo15"), menu("points25"), menu("matchOkBtn")}},
              {"wizard-partners",
               [](UiHarness& ui) {
                   return press(ui, menu("matchOkBtn")) &&
                          type(ui, menu("editTextd1"), QStringLiteral("bea")) &&
                          type(ui, menu("editTextd2"), QStringLiteral("danielsson"));
               },
               {menu("editTextd1"), menu("editTextd2"), menu("doublePlayerOkBtn")}},
              {"wizard-team1-position",
               [](UiHarness& ui) {
                   return press(ui, menu("doublePlayerOkBtn")) &&
                          press(ui, menu("team1PositionLeftBtn"));
               },
               {menu("team1PositionLeftBtn"), menu("team1PositionRightBtn"),
                menu("team1PositionOkbtn")}},
              {"wizard-team2-position",
               [](UiHarness& ui) {
                   return press(ui, menu("team1PositionOkbtn")) &&
                          press(ui, menu("team2PositionRightBtn"));
               },
               {menu("team2PositionLeftBtn"), menu("team2PositionRightBtn"),
                menu("team2PositionOkbtn")}},
              {"wizard-toss",
               [](UiHarness& ui) {
                   return press(ui, menu("team2PositionOkbtn")) && press(ui, menu("team2TossBtn"));
               },
               {menu("team1TossBtn"), menu("team2TossBtn"), menu("tossOkBtn")}},
              {"wizard-choice1",
               [](UiHarness& ui) {
                   return press(ui, menu("tossOkBtn")) && press(ui, menu("choice1CourtBtn")) &&
                          press(ui, menu("end1LeftBtn"));
               },
               {menu("choice1ServeBtn"), menu("choice1ReceiverBtn"), menu("choice1CourtBtn"),
                menu("end1LeftBtn"), menu("end1RightBtn"), menu("choice1OkBtn")}},
              {"wizard-choice2",
               [](UiHarness& ui) {
                   return press(ui, menu("choice1OkBtn")) && press(ui, menu("choice2ReceiverBtn"));
               },
               {menu("choice2ServeBtn"), menu("choice2ReceiverBtn"), menu("choice2OkBtn")}},
              {"wizard-leave",
               [](UiHarness& ui) {
                   for (int i = 0; i < 10 && !ui.isShown(menu("confirmationScreen")); ++i) {
                       back(ui);
                       ui.advance(1.1);
                   }
                   return ui.isShown(menu("confirmationScreen"));
               },
               {menu("confirmationNoBtn"), menu("confirmationYesBtn")}}}});
        p.push_back(
            {doubleOfThreeSets(),
             {{"board-doubles", nothing, {board("team1Minus"), board("team2Minus")}},
              {"board-menu",
               [](UiHarness& ui) { return press(ui, "scoreMenuButton"); },
               {board("pointsButton"), board("mainMenuButton")}},
              {"serve-choice",
               [](UiHarness& ui) {
                   return press(ui, board("pointsButton")) && press(ui, board("serveTeamB"));
               },
               {board("serveTeamA"), board("serveTeamB"), board("serveOkBtn")}},
              {"board-rallies",
               [](UiHarness& ui) {
                   return press(ui, board("serveOkBtn")) && rallies(ui, "team1Plus", 4) &&
                          rallies(ui, "team2Plus", 3) && rally(ui, "team1Plus");
               },
               {board("team1Minus"), board("team2Minus")}},
              {"umpire-menu",
               [](UiHarness& ui) {
                   return press(ui, "scoreMenuButton") && press(ui, "umpireDesk.umpireMenuBtn") &&
                          ui.isShown("umpireDesk.umpireScreen");
               },
               {"umpirePart0", "umpirePart1", "umpirePart2", "umpireDesk.umpirePlayer2Btn",
                "umpireDesk.faultTeam1Btn", "umpireDesk.disqualifyTeam1Btn",
                "umpireDesk.umpireCloseBtn"}},
              {"umpire-match-records",
               [](UiHarness& ui) { return press(ui, "umpirePart2"); },
               {"umpireDesk.shuttleAddBtn", "umpireDesk.markCorrectionBtn",
                "umpireDesk.umpireNote"}},
              {"umpire-confirm",
               [](UiHarness& ui) {
                   return press(ui, "umpirePart1") && press(ui, "umpireDesk.retireTeam2Btn") &&
                          ui.isShown("umpireDesk.umpireConfirmation");
               },
               {"umpireDesk.umpireNoBtn", "umpireDesk.umpireYesBtn"}},
              {"umpire-stand",
               [](UiHarness& ui) {
                   // "No" leaves the umpire's menu open.
                   return press(ui, "umpireDesk.umpireNoBtn") &&
                          ui.isShown("umpireDesk.umpireScreen") && press(ui, "umpirePart0") &&
                          press(ui, "umpireDesk.injuryTeam1Btn") &&
                          ui.isShown("umpireDesk.standScreen");
               },
               {"umpireDesk.resumePlayBtn"}},
              {"umpire-play-on",
               [](UiHarness& ui) {
                   return press(ui, "umpireDesk.resumePlayBtn") &&
                          !ui.isShown("umpireDesk.standScreen");
               },
               {board("team1Minus"), board("team2Minus")}},
              {"board-pending",
               [](UiHarness& ui) {
                   settleViews(ui);
                   ui.window()->grabWindow();
                   return ui.tap(board("team2Plus"));
               },
               {}},
              {"leave-match",
               [](UiHarness& ui) {
                   ui.advance(0.54);
                   back(ui);
                   return ui.isShown(board("confirmationScreen"));
               },
               {board("confirmationNo"), board("confirmationYes")}},
              {"set-result",
               [](UiHarness& ui) {
                   return press(ui, board("confirmationNo")) && rallies(ui, "team1Plus", 5) &&
                          rallies(ui, "team2Plus", 8) && rallies(ui, "team1Plus", 5);
               },
               {board("resultOk")}},
              {"game-break",
               [](UiHarness& ui) {
                   return press(ui, board("resultOk")) && ui.isShown(board("gameBreakScreen"));
               },
               {"gameBreak.team1Swap", "gameBreak.team2Swap", "gameBreak.startGame",
                board("team1Plus"), board("team2Plus")}},
              // Three quick rallies for a side: the last can be undone from the board.
              {"board-second-set",
               [](UiHarness& ui) { return rallies(ui, "team2Plus", 3); },
               {board("team1Minus"), board("team2Minus"), "rallyGuard.undoBtn"}},
              {"summary-three-sets",
               [](UiHarness& ui) {
                   return rallies(ui, "team2Plus", 8) && press(ui, board("resultOk")) &&
                          rallies(ui, "team1Plus", 11) && press(ui, board("resultOk"));
               },
               {board("rematchBtn"), board("mainMenuBtnOnFinal"), board("shareBtnOnFinal")}},
              // Scrolled down to the statistics of the match's log.
              {"summary-statistics", toStatistics, {"statisticsLabel0"}, toStatistics}}});
        p.push_back(
            {singleOfOneSet(),
             {{"board-single", nothing, {board("team1Minus"), board("team2Minus")}},
              {"interval",
               [](UiHarness& ui) {
                   for (int i = 0; i < 10; ++i)
                       if (!press(ui, board("team1Plus")) || !press(ui, board("team2Plus")))
                           return false;
                   return press(ui, board("team1Plus")) && ui.isShown(board("intervalScreen"));
               },
               {"intervalScript.intervalCancel"}},
              {"interval-time-up",
               [](UiHarness& ui) {
                   ui.advance(60);
                   return ui.isShown("intervalScript.okBtn");
               },
               {"intervalScript.okBtn"}},
              {"change-ends",
               [](UiHarness& ui) {
                   return press(ui, "intervalScript.okBtn") &&
                          ui.isShown("intervalScript.interChangeScreen");
               },
               {"intervalScript.interchangeOk"}},
              {"match-result",
               [](UiHarness& ui) {
                   return press(ui, "intervalScript.interchangeOk") &&
                          press(ui, board("team1Plus"));
               },
               {board("resultOk")}},
              {"summary-one-set",
               [](UiHarness& ui) { return press(ui, board("resultOk")); },
               {board("mainMenuBtnOnFinal"), board("shareBtnOnFinal")}},
              // While the picture is taken and handed on: the summary without its buttons.
              {"summary-sharing",
               [](UiHarness& ui) {
                   return press(ui, board("shareBtnOnFinal")) && ui.isShown(board("shareDetails"));
               },
               {board("finalResult")}}}});
        // The quick start: two names and Start on the names card, with the last match's sides
        // offered and its format told.
        p.push_back({setUp(),
                     {{"quick-names",
                       [](UiHarness& ui) {
                           return type(ui, menu("editText1"), QStringLiteral("margarethe")) &&
                                  type(ui, menu("editText2"), QStringLiteral("christopher"));
                       },
                       {menu("editText1"), menu("editText2"), menu("samePlayersBtn"),
                        menu("startFormat"), menu("startBtn"), menu("readyBtn")}}},
                     [](UiHarness& ui) { keepTwoMatches(courtmark::matchLog(ui.host())); }});
        // The scoreboard as Start leaves it: the toss on its first screen, then the first rally.
        p.push_back({quickStarted(),
                     {{"quick-toss",
                       [](UiHarness& ui) { return ui.isShown(board("serveTossScreen")); },
                       {board("tossTeam1ServeBtn"), board("tossTeam1ReceiveBtn"),
                        board("tossTeam1LeftEndBtn"), board("tossTeam1RightEndBtn"),
                        board("tossTeam2ServeBtn"), board("tossTeam2ReceiveBtn"),
                        board("tossTeam2LeftEndBtn"), board("tossTeam2RightEndBtn")}},
                      // Team 1 took the end right of the umpire: team 2 chooses.
                      {"quick-toss-end",
                       [](UiHarness& ui) { return press(ui, board("tossTeam1RightEndBtn")); },
                       {board("tossTeam2ServeBtn"), board("tossTeam2ReceiveBtn")}},
                      {"quick-board",
                       [](UiHarness& ui) {
                           return press(ui, board("tossTeam2ReceiveBtn")) &&
                                  !ui.isShown(board("serveScreen")) && rally(ui, "team1Plus");
                       },
                       {board("team1Plus"), board("team2Plus"), board("team1Minus")}}}});
        // The set-up screen of a run after one that was killed during a match.
        p.push_back(
            {leftInPlay(), {{"wizard-resume", nothing, {menu("resumeBtn"), menu("newMatchBtn")}}}});
        HarnessOptions history;
        history.startScreen = "History";
        p.push_back({history,
                     // Both kept matches whole, above the tools, at every size: the list
                     // takes what the bar and the tools leave of the window.
                     {{"history-list",
                       nothing,
                       {"matchHistory.backBtn", "matchHistory.historyList/1/2",
                        "matchHistory.historyList/1/6", "matchHistory.importBtn"}},
                      {"history-summary",
                       [](UiHarness& ui) {
                           return press(ui, QStringLiteral("matchHistory.historyList/1/5")) &&
                                  ui.isShown(QStringLiteral("matchHistory.summaryScreen"));
                       },
                       {"matchHistory.rematchBtn", "matchHistory.summaryBackBtn",
                        "matchHistory.shareBtnOnFinal"}},
                      {"history-statistics", toStatistics, {"statisticsLabel0"}, toStatistics},
                      // The score sheet's details over the summary.
                      {"history-sheet",
                       [](UiHarness& ui) {
                           return press(ui, QStringLiteral("scoreSheetShare.scoreSheetBtn")) &&
                                  ui.isShown(QStringLiteral("scoreSheetShare.sheetScreen"));
                       },
                       {"scoreSheetShare.sheetServiceJudge", "scoreSheetShare.sheetMakeBtn",
                        "scoreSheetShare.sheetCloseBtn"}},
                      {"history-players",
                       [](UiHarness& ui) {
                           if (!press(ui, QStringLiteral("scoreSheetShare.sheetCloseBtn")))
                               return false;
                           back(ui);
                           ui.advance(0.6);
                           return press(ui, QStringLiteral("matchHistory.playersBtn")) &&
                                  ui.isShown(QStringLiteral("matchHistory.playersScreen"));
                       },
                       {"matchHistory.playersBackBtn"}},
                      {"history-delete",
                       [](UiHarness& ui) {
                           back(ui);
                           ui.advance(0.6);
                           return press(ui, QStringLiteral("matchHistory.historyList/0/6"));
                       },
                       {}}},
                     [](UiHarness& ui) { keepTwoMatches(courtmark::matchLog(ui.host())); }});
        return p;
    }();
    return all;
}

void Journey::setLanguage(const std::string& code) {
    if (code == language_) return;
    language_ = code;
    ui_.reset();
}

UiHarness* Journey::reach(int path, int state) {
    if (path_ != path || reached_ > state || !ui_) {
        ui_.reset();
        HarnessOptions options = paths()[path].options;
        if (!language_.empty()) options.preferences.push_back({"pref.language", language_});
        ui_ = std::make_unique<UiHarness>(options);
        path_ = path;
        reached_ = -1;
        if (paths()[path].prepare) paths()[path].prepare(*ui_);
        if (!ui_->start()) return nullptr;
        ui_->window()->resize(412, 915);
        ui_->advance(0.04);
    }
    while (reached_ < state) {
        const State& next = paths()[path].states[reached_ + 1];
        if (!next.reach(*ui_)) {
            qWarning("could not reach %s", next.name);
            ui_.reset();
            return nullptr;
        }
        ++reached_;
    }
    return ui_.get();
}

}  // namespace courtmark::ui
