// The scoreboard as a person uses it: the real views offscreen, a one-set single match to 11
// scored by taps on the rendered plus areas, through the interval, the change of ends and a
// deuce, to the summary. After every rally what the screen shows must be what the record holds.
// Long names read whole on the serve choice, the court and the umpire's tabs and player choice
// at every window size.

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "journeys.h"
#include "record/match_record.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;
namespace key = courtmark::key;

namespace {

QString shownText(const UiHarness& ui, const QString& name) {
    const QQuickItem* item = ui.item(name);
    return item == nullptr ? QStringLiteral("<no item %1>").arg(name)
                           : item->property("text").toString();
}

QRectF sceneRect(const UiHarness& ui, const QString& name) {
    const QQuickItem* item = ui.item(name);
    return item == nullptr ? QRectF() : item->mapRectToScene(item->boundingRect());
}

// A set's trail on the board keeps its newest rally in view: its lines are scrolled to the end
// (or holds no more than fits). `line` names one of the trail's lines.
bool trailAtEnd(const UiHarness& ui, const QString& line) {
    const QQuickItem* item = ui.item(line);
    if (item == nullptr || item->parentItem() == nullptr) return false;
    for (const QQuickItem* c : item->parentItem()->childItems()) {
        if (!c->inherits("QQuickFlickable")) continue;
        const double x = c->property("contentX").toDouble();
        const double origin = c->property("originX").toDouble();
        const double content = c->property("contentWidth").toDouble();
        return content <= c->width() + 0.5 || x + c->width() >= origin + content - 0.5;
    }
    return false;
}

// The texts an item draws, itself and within it, by their items.
QList<QQuickItem*> textsIn(QQuickItem* item) {
    QList<QQuickItem*> texts;
    if (!item->isVisible()) return texts;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) texts << item;
    for (QQuickItem* child : item->childItems()) texts += textsIn(child);
    return texts;
}

// Every name is drawn whole in the item: no text of it is cut short or runs past its box, and
// its texts hold each name, whatever line it broke on.
// The board of a match of three games to 21 between these sides (a side of two names plays a
// double match).
courtmark::ui::HarnessOptions boardOf(const QStringList& team1, const QStringList& team2) {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "GamePlay";
    const bool doubles = team1.size() == 2;
    options.record = {{"match", doubles ? 2 : 1},
                      {"Set", 3},
                      {"noOfPoints", 21},
                      {"Team1Name", team1[0].toStdString()},
                      {"Team2Name", team2[0].toStdString()}};
    if (doubles) {
        options.record.push_back({"Teamd1Name", team1[1].toStdString()});
        options.record.push_back({"Teamd2Name", team2[1].toStdString()});
    }
    return options;
}

QString namesWhole(UiHarness& ui, const QString& name, const QStringList& names) {
    QQuickItem* item = ui.item(name);
    if (item == nullptr || !item->isVisible()) return name + " is not shown";
    QString drawn;
    for (const QQuickItem* text : textsIn(item)) {
        const QString words = text->property("text").toString();
        if (text->property("truncated").toBool())
            return QStringLiteral("\"%1\" is cut short").arg(words);
        if (text->property("contentWidth").toReal() > text->width() + 1)
            return QStringLiteral("\"%1\" runs past its box").arg(words);
        drawn += words + QLatin1Char(' ');
    }
    drawn.remove(QRegularExpression(QStringLiteral("\\s")));
    for (QString player : names)
        if (!drawn.contains(player.remove(QRegularExpression(QStringLiteral("\\s")))))
            return QStringLiteral("%1 shows \"%2\", not %3").arg(name, drawn, player);
    return {};
}

}  // namespace

class GamePlayUiTest : public QObject {
    Q_OBJECT

  private slots:
    void scoresAOneSetMatchToTheSummary();
    void menuServeChoiceAndLeaving();
    void longNamesReadWhole_data();
    void longNamesReadWhole();
    void tossNamesReadWhole_data() { longNamesReadWhole_data(); }
    void tossNamesReadWhole();
    void emojiInANameAreDrawnInColour_data();
    void emojiInANameAreDrawnInColour();

  private:
    // One press, its wait, and the frame after it in which the minus buttons follow. Both
    // check with QVERIFY: call them through CM_STEP, which ends the test at a failed check.
    void rally(UiHarness& ui, const char* side);
    void screenMatchesRecord(UiHarness& ui);
    // The scoreboard is in front: both sides show in their own colours, undimmed, with the
    // score drawn, and the serve badge on the serving side only.
    void boardInFront(UiHarness& ui, const QImage& shot);
    // A panel is up over the scoreboard: the sides behind it are dimmed.
    void boardDimmed(UiHarness& ui, const QImage& shot);
};

void GamePlayUiTest::rally(UiHarness& ui, const char* side) {
    const QString plus = QStringLiteral("gamePlayManager.%1Plus").arg(QLatin1String(side));
    QVERIFY2(ui.tap(plus), qPrintable(plus + " could not be tapped"));
    ui.advance(0.52);
}

void GamePlayUiTest::screenMatchesRecord(UiHarness& ui) {
    courtmark::MatchRecord& record = ui.host().record();
    const int a = record.get(key::teamAScore);
    const int b = record.get(key::teamBScore);
    const int serve = record.get(key::serve);
    QCOMPARE(shownText(ui, "gamePlayManager.team1ScoreText"), QString::number(a));
    QCOMPARE(shownText(ui, "gamePlayManager.team2ScoreText"), QString::number(b));
    QCOMPARE(ui.isShown("gamePlayManager.serveTxtA"), serve == 1);
    QCOMPARE(ui.isShown("gamePlayManager.serveTxtB"), serve == 2);
    // The server's arrow: right court on an even score, left on an odd one.
    const int served = serve == 1 ? a : b;
    const QString team = serve == 1 ? QStringLiteral("A") : QStringLiteral("B");
    QCOMPARE(ui.isShown("gamePlayManager.team" + team + "LeftArrow"), served % 2 == 1);
    QCOMPARE(ui.isShown("gamePlayManager.team" + team + "RightArrow"), served % 2 == 0);
    // Only the serving side with a point can take one back, and only it looks pressable.
    QCOMPARE(ui.item("gamePlayManager.team1Minus")->isEnabled(), a >= 1 && serve != 2);
    QCOMPARE(ui.item("gamePlayManager.team2Minus")->isEnabled(), b >= 1 && serve != 1);
}

void GamePlayUiTest::boardInFront(UiHarness& ui, const QImage& shot) {
    CM_SHOWS(ui, covers(shot, "gamePlayManager.team1Plus", ui.theme("team1Light"), 0.4));
    CM_SHOWS(ui, covers(shot, "gamePlayManager.team2Plus", ui.theme("team2Light"), 0.4));
    CM_SHOWS(ui, covers(shot, "scoreMenuButton", ui.theme("court"), 0.4));
    CM_SHOWS(ui, drawsText(shot, "gamePlayManager.team1ScoreText"));
    CM_SHOWS(ui, drawsText(shot, "gamePlayManager.team2ScoreText"));
    const bool a = ui.host().record().get(key::serve) == 1;
    const QString serving = a ? "gamePlayManager.serveTxtA" : "gamePlayManager.serveTxtB";
    const QString receiving = a ? "gamePlayManager.serveTxtB" : "gamePlayManager.serveTxtA";
    CM_SHOWS(ui, covers(shot, serving, ui.theme("shuttle"), 0.3));
    CM_SHOWS(ui, coversAtMost(shot, receiving, ui.theme("shuttle"), 0.02));
}

void GamePlayUiTest::boardDimmed(UiHarness& ui, const QImage& shot) {
    CM_SHOWS(ui, coversAtMost(shot, "gamePlayManager.team1Plus", ui.theme("team1Light"), 0.02));
    // The top bar is court green where nothing lies over it.
    CM_SHOWS(ui, coversAtMost(shot, "scoreMenuButton", ui.theme("court"), 0.02));
}

void GamePlayUiTest::scoresAOneSetMatchToTheSummary() {
    UiHarness ui(courtmark::ui::singleOfOneSet());
    QVERIFY(ui.start());
    QCOMPARE(ui.screen(), QStringLiteral("GamePlay"));
    ui.advance(0.02);
    QCOMPARE(shownText(ui, "gamePlayManager.description"), QStringLiteral("1 Set of 11 points."));
    QCOMPARE(shownText(ui, "gamePlayManager.currentSet"), QStringLiteral("1st Set."));
    QVERIFY(ui.isShown("gamePlayManager.scoreDisplay3"));
    QVERIFY(!ui.isShown("gamePlayManager.scoreDisplay2"));
    CM_STEP(screenMatchesRecord(ui));
    ui.settle(400);
    CM_STEP(boardInFront(ui, ui.screenshot("gameplay-start")));

    // Level to 10-10, one rally each, with a point taken back and won again on the way.
    for (int i = 0; i < 10; ++i) {
        CM_STEP(rally(ui, "team1"));
        CM_STEP(screenMatchesRecord(ui));
        if (i == 4) {
            QVERIFY(ui.tap("gamePlayManager.team1Minus"));
            ui.advance(0.52);
            CM_STEP(screenMatchesRecord(ui));
            CM_STEP(rally(ui, "team1"));
        }
        CM_STEP(rally(ui, "team2"));
        CM_STEP(screenMatchesRecord(ui));
    }
    QCOMPARE(ui.host().record().get(key::teamAScore), 10);
    QCOMPARE(ui.host().record().get(key::teamBScore), 10);
    ui.settle(400);
    const QImage level = ui.screenshot("gameplay-10-10");
    CM_STEP(boardInFront(ui, level));
    // The point trail of the set holds both sides' runs, each in its side's colour.
    CM_SHOWS(ui, drawsText(level, "gamePlayManager.finalSet1AScore"));
    CM_SHOWS(ui, drawsText(level, "gamePlayManager.finalSet1BScore"));
    QVERIFY2(trailAtEnd(ui, "gamePlayManager.finalSet1AScore"), "the newest rally is out of view");
    // Team 2 serves at 10 from its right court: only that arrow is drawn on the court.
    QVERIFY(ui.isShown("gamePlayManager.teamBRightArrow"));
    CM_SHOWS(ui, covers(level, "gamePlayManager.teamBRightArrow", ui.theme("shuttle"), 0.005));

    // Turned on its side the two sides stand next to each other, both whole and apart.
    ui.window()->resize(915, 412);
    ui.settle(300);
    const QRectF window(QPointF(0, 0), ui.window()->size());
    const QRectF plus1 = sceneRect(ui, "gamePlayManager.team1Plus");
    const QRectF plus2 = sceneRect(ui, "gamePlayManager.team2Plus");
    QVERIFY(window.contains(plus1) && window.contains(plus2));
    QVERIFY(!plus1.intersects(plus2));
    QVERIFY(plus1.height() > 200);
    const QImage landscape = ui.screenshot("gameplay-landscape");
    QCOMPARE(landscape.size(), QSize(915, 412) * ui.window()->devicePixelRatio());
    CM_STEP(boardInFront(ui, landscape));
    ui.window()->resize(412, 915);
    ui.settle(300);

    // 11-10: the interval. Its whole minute, then the change of ends of the only set.
    CM_STEP(rally(ui, "team1"));
    QVERIFY(ui.isShown("gamePlayManager.intervalScreen"));
    // The interval keeps fingers off the scoreboard: a finger on team 2's side, clear of the
    // panel's card, is swallowed by its shade.
    const QRectF side2 = sceneRect(ui, "gamePlayManager.team2Plus");
    QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                      QPointF(side2.center().x(), side2.bottom() - 8).toPoint());
    QCoreApplication::processEvents();
    ui.advance(1.0);
    QCOMPARE(ui.host().record().get(key::teamBScore), 10);
    QCOMPARE(shownText(ui, "intervalScript.timeOutTxt"), QStringLiteral("58"));
    ui.settle(400);
    const QImage interval = ui.screenshot("gameplay-interval");
    CM_SHOWS(ui, drawsText(interval, "intervalScript.timeOutTxt"));
    CM_SHOWS(ui, drawsSomething(interval, "intervalScript.intervalCancel"));
    CM_STEP(boardDimmed(ui, interval));
    ui.advance(58.5);
    QVERIFY(ui.isShown("intervalScript.okBtn"));
    QVERIFY(ui.tap("intervalScript.okBtn"));
    ui.advance(0.32);
    QVERIFY(ui.isShown("intervalScript.interChangeScreen"));
    QVERIFY(ui.tap("intervalScript.interchangeOk"));
    ui.advance(0.32);
    QVERIFY(!ui.isShown("gamePlayManager.intervalScreen"));
    QVERIFY(!ui.isShown("intervalScript.interChangeScreen"));
    CM_STEP(screenMatchesRecord(ui));

    // The deuce: 11-11, 12-11, then 13-11 ends the set and the match.
    CM_STEP(rally(ui, "team2"));
    CM_STEP(screenMatchesRecord(ui));
    CM_STEP(rally(ui, "team1"));
    CM_STEP(screenMatchesRecord(ui));
    QVERIFY(!ui.isShown("gamePlayManager.resultDisplay"));
    CM_STEP(rally(ui, "team1"));
    QVERIFY(ui.isShown("gamePlayManager.resultDisplay"));
    QCOMPARE(shownText(ui, "gamePlayManager.resultMessage"),
             QStringLiteral("REDS has won the match."));
    QCOMPARE(shownText(ui, "gamePlayManager.team1ScoreText"), QStringLiteral("13"));
    // The result panel keeps fingers off the scoreboard.
    ui.tap("gamePlayManager.team2Plus");
    ui.advance(0.52);
    QCOMPARE(ui.host().record().get(key::teamBScore), 11);
    QCOMPARE(shownText(ui, "gamePlayManager.scoreDisplay3Score"), QStringLiteral("13 : 11"));
    QCOMPARE(ui.host().record().get(key::ownTeamA), 1);
    ui.settle(400);
    const QImage result = ui.screenshot("gameplay-result");
    CM_SHOWS(ui, drawsText(result, "gamePlayManager.resultMessage"));
    CM_SHOWS(ui, covers(result, "gamePlayManager.resultOk", ui.theme("court"), 0.4));
    CM_STEP(boardDimmed(ui, result));

    QVERIFY(ui.tap("gamePlayManager.resultOk"));
    ui.advance(0.52);
    QVERIFY(ui.isShown("gamePlayManager.shareScreen"));
    QCOMPARE(shownText(ui, "gamePlayManager.finalResult"),
             QStringLiteral("REDS has won the match."));
    QCOMPARE(shownText(ui, "gamePlayManager.matchBetween"),
             QStringLiteral("REDS v/s BLUES  1 - 0"));
    QCOMPARE(shownText(ui, "gamePlayManager.matchSingleOrDouble"), QStringLiteral("Single Match"));
    QCOMPARE(shownText(ui, "gamePlayManager.tossOwnBy"),
             QStringLiteral("REDS had won the toss and selected to serve."));
    QCOMPARE(shownText(ui, "gamePlayManager.setAndDate"),
             shownText(ui, "gamePlayManager.showDateTxt"));
    QCOMPARE(shownText(ui, "gamePlayManager.scoreShare1"), QStringLiteral("13 : 11"));
    QVERIFY(ui.isShown("gamePlayManager.mainMenuBtnOnFinal"));
    QVERIFY(ui.isShown("gamePlayManager.shareBtnOnFinal"));
    ui.settle(500);
    const QImage summary = ui.screenshot("gameplay-summary");
    for (const char* line :
         {"finalResult", "matchBetween", "matchSingleOrDouble", "tossOwnBy", "scoreShare1"})
        CM_SHOWS(ui, drawsText(summary, "gamePlayManager." + QLatin1String(line)));
    // The summary covers the scoreboard whole.
    CM_SHOWS(ui, coversAtMost(summary, "gamePlayManager.team1ScoreText", ui.theme("team1"), 0.0));
    CM_SHOWS(ui, covers(summary, "gamePlayManager.mainMenuBtnOnFinal", ui.theme("court"), 0.1));
    // Leaving a finished match keeps it as finished: the panel does not call it abandoned.
    QVERIFY(ui.tap("gamePlayManager.mainMenuBtnOnFinal"));
    ui.advance(0.52);
    QVERIFY(ui.isShown("gamePlayManager.confirmationScreen"));
    const QString leaveFinished =
        ui.item("gamePlayManager.confirmationScreen")->property("message").toString();
    QVERIFY2(leaveFinished.contains(QLatin1String("kept in the history")) &&
                 !leaveFinished.contains(QLatin1String("abandoned")),
             qPrintable(leaveFinished));
}

// A double match: the players on their courts, the menu's shorter set with its serve choice,
// and the leave-match panel from the back key, which keeps fingers off the scoreboard.
void GamePlayUiTest::menuServeChoiceAndLeaving() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 2},
                      {"Team1Name", std::string("ANNA")},
                      {"Teamd1Name", std::string("BEA")},
                      {"Team2Name", std::string("CARL")},
                      {"Teamd2Name", std::string("DAN")},
                      {"positionTeam1", 1},
                      {"positionTeam2", 2},
                      {"serve", 1},
                      {"trackServeA", 1}};
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.advance(0.02);
    QCOMPARE(shownText(ui, "gamePlayManager.team1nameLeft"), QStringLiteral("ANNA"));
    QCOMPARE(shownText(ui, "gamePlayManager.team2nameRight"), QStringLiteral("CARL"));
    QVERIFY(ui.isShown("gamePlayManager.team1nameLeft"));

    // The shorter set is offered at 0-0 only.
    CM_STEP(rally(ui, "team1"));
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(200);
    QVERIFY(ui.isShown("gamePlayManager.pointsButton"));
    QVERIFY(!ui.item("gamePlayManager.pointsButton")->isEnabled());
    const QImage menu = ui.screenshot("gameplay-menu");
    CM_SHOWS(ui, drawsSomething(menu, "gamePlayManager.pointsButton"));
    CM_SHOWS(ui, drawsSomething(menu, "gamePlayManager.mainMenuButton"));
    // Offered no more after the first rally: the shorter set is drawn in the disabled ink.
    CM_SHOWS(ui, covers(menu, "gamePlayManager.pointsButton", ui.theme("inkDisabled"), 0.005));
    CM_SHOWS(ui,
             coversAtMost(menu, "gamePlayManager.mainMenuButton", ui.theme("inkDisabled"), 0.0));
    // A tap outside the menu closes it and scores nothing.
    QVERIFY(ui.tap("gamePlayManager.team2Plus"));
    ui.advance(0.52);
    QCOMPARE(ui.host().record().get(key::teamBScore), 0);
    QVERIFY(!ui.isShown("gamePlayManager.pointsButton"));
    QVERIFY(ui.tap("gamePlayManager.team1Minus"));
    ui.advance(0.52);
    QCOMPARE(ui.host().record().get(key::teamAScore), 0);

    QVERIFY(ui.tap("scoreMenuButton"));
    QVERIFY(ui.tap("gamePlayManager.pointsButton"));
    ui.advance(0.52);
    QVERIFY(ui.isShown("gamePlayManager.serveScreen"));
    QVERIFY(!ui.isShown("gamePlayManager.serveOkBtn"));
    QVERIFY(ui.tap("gamePlayManager.serveTeamB"));
    ui.advance(0.52);
    QVERIFY(ui.isShown("gamePlayManager.serveOkBtn"));
    ui.settle(400);
    const QImage serveChoice = ui.screenshot("gameplay-serve-choice");
    CM_SHOWS(ui, drawsText(serveChoice, "gamePlayManager.serveTeamAName"));
    CM_SHOWS(ui, drawsText(serveChoice, "gamePlayManager.serveTeamBName"));
    // Only the chosen side's mark is filled, and the OK is there to start the set.
    CM_SHOWS(ui, covers(serveChoice, "gamePlayManager.serve2Image", ui.theme("shuttle"), 0.3));
    CM_SHOWS(ui,
             coversAtMost(serveChoice, "gamePlayManager.serve1Image", ui.theme("shuttle"), 0.02));
    CM_SHOWS(ui, covers(serveChoice, "gamePlayManager.serveOkBtn", ui.theme("court"), 0.4));
    CM_STEP(boardDimmed(ui, serveChoice));
    QVERIFY(ui.tap("gamePlayManager.serveOkBtn"));
    ui.advance(0.52);
    ui.settle(100);
    QCOMPARE(shownText(ui, "gamePlayManager.description"), QStringLiteral("3 Sets of 11 points."));
    QVERIFY(ui.isShown("gamePlayManager.serveTxtB"));
    QVERIFY(ui.isShown("gamePlayManager.teamBRightArrow"));
    QVERIFY(!ui.isShown("gamePlayManager.serveScreen"));

    // The back key brings the leave-match panel; the sides cannot be scored under it.
    ui.backDown();
    ui.advance(0.04);
    ui.backUp();
    ui.advance(0.04);
    QVERIFY(ui.isShown("gamePlayManager.confirmationScreen"));
    // A match left in play is kept as abandoned, and the panel says so.
    QVERIFY(ui.item("gamePlayManager.confirmationScreen")
                ->property("message")
                .toString()
                .contains(QLatin1String("abandoned")));
    ui.tap("gamePlayManager.team2Plus");
    ui.advance(0.52);
    QCOMPARE(ui.host().record().get(key::teamBScore), 0);
    ui.settle(400);
    const QImage leave = ui.screenshot("gameplay-leave");
    CM_SHOWS(ui, drawsSomething(leave, "gamePlayManager.confirmationNo"));
    CM_SHOWS(ui, drawsSomething(leave, "gamePlayManager.confirmationYes"));
    CM_STEP(boardDimmed(ui, leave));
    QVERIFY(ui.tap("gamePlayManager.confirmationNo"));
    ui.advance(0.52);
    QVERIFY(!ui.isShown("gamePlayManager.confirmationScreen"));
    CM_STEP(rally(ui, "team2"));
    QCOMPARE(ui.host().record().get(key::teamBScore), 1);
    // Team 2 served and won: its players changed courts.
    QCOMPARE(shownText(ui, "gamePlayManager.team2nameRight"), QStringLiteral("DAN"));
    ui.settle(400);
    const QImage doubles = ui.screenshot("gameplay-doubles");
    CM_STEP(boardInFront(ui, doubles));
    // The four players' names stand on their courts.
    for (const char* name : {"team1nameLeft", "team1nameRight", "team2nameLeft", "team2nameRight"})
        CM_SHOWS(ui, drawsText(doubles, "gamePlayManager." + QLatin1String(name)));
}

void GamePlayUiTest::longNamesReadWhole_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QStringList>("team1");
    QTest::addColumn<QStringList>("team2");
    QTest::addColumn<QString>("server");
    const QSize sizes[] = {{360, 640}, {800, 360}, {1280, 800}};
    for (const QSize& size : sizes) {
        const QByteArray at =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("single@" + at)
            << size << QStringList{"LEE"} << QStringList{"KIM"} << QStringLiteral("KIM");
        QTest::newRow("long-single@" + at)
            << size << QStringList{"MARGARETHE"} << QStringList{"CHRISTOPHERSON"}
            << QStringLiteral("CHRISTOPHERSON");
        QTest::newRow("full-names-single@" + at)
            << size << QStringList{"CHRISTOPHER DANIELSSON"} << QStringList{"MARGARETHE LINDQVIST"}
            << QStringLiteral("MARGARETHE LINDQVIST");
        // Team 2's first-named player stands left: the partner serves from the right.
        QTest::newRow("long-double@" + at)
            << size << QStringList{"MARGARETHE", "BEA"} << QStringList{"CHRISTOPHER", "DANIELSSON"}
            << QStringLiteral("DANIELSSON");
        QTest::newRow("emoji-double@" + at)
            << size << QStringList{QStringLiteral("MARGARETHE \U0001F3F8"), "BEA"}
            << QStringList{"KIM", "LEE"} << QStringLiteral("LEE");
    }
}

// The toss asked on the board, before the first rally, names each side whole.
void GamePlayUiTest::tossNamesReadWhole() {
    QFETCH(QSize, window);
    QFETCH(QStringList, team1);
    QFETCH(QStringList, team2);
    courtmark::ui::HarnessOptions options = boardOf(team1, team2);
    options.record.push_back({"tossOnBoard", 1});
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.window()->resize(window);
    ui.settle(400);
    QVERIFY(ui.isShown("gamePlayManager.serveTossScreen"));
    QCOMPARE(namesWhole(ui, "tossTeam1", team1), QString());
    QCOMPARE(namesWhole(ui, "tossTeam2", team2), QString());
}

// On the serve choice each side's tile names all its players, and the line beneath names the
// one who serves first; on the umpire's menu each side's tab does.
void GamePlayUiTest::longNamesReadWhole() {
    QFETCH(QSize, window);
    QFETCH(QStringList, team1);
    QFETCH(QStringList, team2);
    QFETCH(QString, server);
    courtmark::ui::HarnessOptions options = boardOf(team1, team2);
    const bool doubles = team1.size() == 2;
    options.record.push_back({"serve", 1});
    options.record.push_back({"trackServeA", 1});
    if (doubles) {
        options.record.push_back({"positionTeam1", 1});
        options.record.push_back({"positionTeam2", 1});
    }
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.window()->resize(window);
    using courtmark::ui::press;
    QVERIFY(press(ui, "scoreMenuButton"));
    QVERIFY(press(ui, "gamePlayManager.pointsButton"));
    QVERIFY(press(ui, "gamePlayManager.serveTeamB"));
    ui.settle(400);
    const QImage choice =
        ui.screenshot("gameplay-serve-names-" + QLatin1String(QTest::currentDataTag()));
    QCOMPARE(namesWhole(ui, "gamePlayManager.serveTeamA", team1), QString());
    QCOMPARE(namesWhole(ui, "gamePlayManager.serveTeamB", team2), QString());
    QCOMPARE(shownText(ui, "gamePlayManager.serveFirstTxt"), server + " serves first");
    CM_SHOWS(ui, drawsText(choice, "gamePlayManager.serveFirstTxt"));

    QVERIFY(press(ui, "gamePlayManager.serveOkBtn"));
    if (doubles) {
        // Each player's name stands whole on their service court, and a court with room for
        // it (a tablet's) sets them no smaller than the phone's small type (14 px).
        ui.settle(400);
        const QImage court =
            ui.screenshot("gameplay-court-names-" + QLatin1String(QTest::currentDataTag()));
        QStringList onCourt;
        qreal smallestLine = 1e9;
        for (const char* spot :
             {"team1nameLeft", "team1nameRight", "team2nameLeft", "team2nameRight"}) {
            const QString label = "gamePlayManager." + QLatin1String(spot);
            const QString shown = shownText(ui, label);
            QCOMPARE(namesWhole(ui, label, {shown}), QString());
            onCourt << QString(shown).remove(QRegularExpression(QStringLiteral("\\s")));
            CM_SHOWS(ui, drawsText(court, label));
            const QQuickItem* item = ui.item(label);
            smallestLine = std::min(smallestLine, item->property("contentHeight").toReal() /
                                                      item->property("lineCount").toInt());
        }
        // A word too long for its line breaks in two: the name is there, whatever its lines.
        for (QString player : team1 + team2)
            QVERIFY2(onCourt.contains(player.remove(QRegularExpression(QStringLiteral("\\s")))),
                     qPrintable(onCourt.join(", ")));
        if (window.width() >= 1000 && window.height() >= 700)
            QVERIFY2(smallestLine >= 16, qPrintable(QString::number(smallestLine)));
    }
    QVERIFY(press(ui, "scoreMenuButton"));
    QVERIFY(press(ui, "umpireDesk.umpireMenuBtn"));
    ui.settle(400);
    const QImage tabs =
        ui.screenshot("gameplay-umpire-tabs-" + QLatin1String(QTest::currentDataTag()));
    QCOMPARE(namesWhole(ui, "umpirePart0", team1), QString());
    QCOMPARE(namesWhole(ui, "umpirePart1", team2), QString());
    // In a double match the first side's tab is open, and its two players are offered by name.
    if (doubles) {
        QCOMPARE(namesWhole(ui, "umpireDesk.umpirePlayer1Btn", {team1[0]}), QString());
        QCOMPARE(namesWhole(ui, "umpireDesk.umpirePlayer2Btn", {team1[1]}), QString());
    }
    // Every tab stays a finger's size.
    for (const char* tab : {"umpirePart0", "umpirePart1", "umpirePart2"}) {
        QVERIFY(ui.area(tab).width() >= 48);
        QVERIFY(ui.area(tab).height() >= 48);
        CM_SHOWS(ui, drawsSomething(tabs, tab));
    }
}

void GamePlayUiTest::emojiInANameAreDrawnInColour_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("shuttlecock") << QStringLiteral("LEE \U0001F3F8");
    QTest::newRow("thumbs up") << QStringLiteral("\U0001F44D KIM");
    QTest::newRow("flag") << QStringLiteral("ANN \U0001F1E9\U0001F1F0");
}

// A name with an emoji in it is drawn with the emoji's own colours (the colour emoji font),
// not as an empty box in the label's ink: some of the label's pixels are far from every blend
// of its ink and its ground.
void GamePlayUiTest::emojiInANameAreDrawnInColour() {
    QFETCH(QString, name);
    courtmark::ui::HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 1},
                      {"Set", 1},
                      {"noOfPoints", 21},
                      {"Team1Name", name.toStdString()},
                      {"Team2Name", std::string("KIM")},
                      {"serve", 1},
                      {"trackServeA", 1}};
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.window()->resize(412, 915);
    ui.settle(400);
    const QString label = QStringLiteral("gamePlayManager.team1Name");
    const QImage shot = ui.screenshot("gameplay-emoji-" + QLatin1String(QTest::currentDataTag()));
    CM_SHOWS(ui, drawsText(shot, label));
    const QRect area = ui.area(label).intersected(shot.rect());
    const QColor ink = ui.colourOf(label);
    const QColor ground = shot.pixelColor(area.topLeft());
    const auto offTheBlend = [&](const QColor& c) {
        // The distance in RGB from the segment between the ink and the ground.
        const double d[3] = {double(ground.red() - ink.red()), double(ground.green() - ink.green()),
                             double(ground.blue() - ink.blue())};
        const double p[3] = {double(c.red() - ink.red()), double(c.green() - ink.green()),
                             double(c.blue() - ink.blue())};
        const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double t =
            length == 0 ? 0
                        : std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length, 0.0, 1.0);
        double far = 0;
        for (int i = 0; i < 3; ++i) far += (p[i] - t * d[i]) * (p[i] - t * d[i]);
        return std::sqrt(far) > 60;
    };
    int coloured = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            coloured += offTheBlend(shot.pixelColor(x, y));
    QVERIFY2(coloured >= 30, qPrintable(QStringLiteral("%1 pixels off the ink in %2x%3")
                                            .arg(coloured)
                                            .arg(area.width())
                                            .arg(area.height())));
}

CM_UI_TEST_MAIN(GamePlayUiTest)
#include "game_play_ui_test.moc"
