// The set-up wizard as a person uses it: the real views offscreen, every choice made by a tap
// on the rendered card and every name typed into its box, then the match played on the
// scoreboard by taps to the summary, which must tell what the wizard set up.

#include <QClipboard>
#include <QFont>
#include <QQuickItem>
#include <QTextLayout>
#include <QVariant>
#include <functional>

#include "qt_services.h"
#include "record/match_record.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;
namespace key = courtmark::key;

namespace {

QString menu(const char* field) {
    return QStringLiteral("manager_mainMenu.") + QLatin1String(field);
}
QString board(const char* field) {
    return QStringLiteral("gamePlayManager.") + QLatin1String(field);
}

QString shownText(const UiHarness& ui, const QString& name) {
    const QQuickItem* item = ui.item(name);
    return item == nullptr ? QStringLiteral("<no item %1>").arg(name)
                           : item->property("text").toString();
}

courtmark::ui::HarnessOptions onTheSetUpScreen() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    return options;
}

}  // namespace

class MainMenuUiTest : public QObject {
    Q_OBJECT

  private slots:
    void setsUpADoubleMatchAndPlaysItToTheSummary();
    void setsUpASingleMatchAndPlaysItToTheSummary();
    void aLetterTypedInTheMiddleOfANameStaysThere();
    void backClosesTheOpenMenuBeforeItStepsBack();
    void oneEscapeOnTheHistoryIsOneStep();
    void aTapWhileTheCardMovesIsPlainlyRefused();
    void hostileNamesArePastedCleanAndShownAsPlainText();

  private:
    // A tap on a rendered item, the wizard's wait, and the frame in which an OK follows;
    // false when the item could not be tapped.
    bool press(UiHarness& ui, const QString& name);
    // A tap into the name box and the keys of `text`, one by one.
    bool type(UiHarness& ui, const QString& name, const QString& text);
    // A tap into the name box and a paste of `text` from the clipboard at the cursor.
    bool paste(UiHarness& ui, const QString& name, const QString& text);
    void back(UiHarness& ui);
    // Taps on a side's plus area, `points` times; true when that ended the set.
    bool winSet(UiHarness& ui, const char* plus, int points);
};

bool MainMenuUiTest::press(UiHarness& ui, const QString& name) {
    if (!ui.tap(name)) return false;
    ui.advance(0.54);
    return true;
}

bool MainMenuUiTest::type(UiHarness& ui, const QString& name, const QString& text) {
    if (!ui.tap(name)) return false;
    // Each character as its own key, with its text: letters beyond Latin-1 included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    ui.advance(0.02);
    return true;
}

bool MainMenuUiTest::paste(UiHarness& ui, const QString& name, const QString& text) {
    ui.settle(20);
    if (!ui.tap(name)) return false;
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(ui.window(), QKeySequence::Paste);
    ui.advance(0.02);
    return true;
}

void MainMenuUiTest::back(UiHarness& ui) {
    ui.backDown();
    ui.advance(0.02);
    ui.backUp();
    ui.advance(0.02);
}

bool MainMenuUiTest::winSet(UiHarness& ui, const char* plus, int points) {
    for (int i = 0; i < points; ++i) {
        if (ui.isShown(board("resultDisplay")) || !ui.tap(board(plus))) return false;
        ui.advance(0.52);
    }
    return ui.isShown(board("resultDisplay"));
}

void MainMenuUiTest::setsUpADoubleMatchAndPlaysItToTheSummary() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);
    QVERIFY(ui.isShown(menu("nameScreen")));
    QVERIFY(!ui.isShown(menu("matchScreen")));

    // Names typed in lower case show in upper case, letter for letter.
    QVERIFY(type(ui, menu("editText1"), QStringLiteral("ann")));
    QVERIFY(type(ui, menu("editText2"), QStringLiteral("cid")));
    QCOMPARE(shownText(ui, menu("editText1")), QStringLiteral("ANN"));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("CID"));
    ui.settle();
    const QImage names = ui.screenshot("mainmenu-names");
    CM_SHOWS(ui, covers(names, "menuButton", ui.theme("court"), 0.4));
    CM_SHOWS(ui, drawsText(names, menu("editText1")));
    CM_SHOWS(ui, drawsText(names, menu("editText2")));
    // Start is the card's main way on, filled; its OK to the rest of the wizard is outlined.
    CM_SHOWS(ui, covers(names, menu("startBtn"), ui.theme("court"), 0.4));
    CM_SHOWS(ui, drawsSomething(names, menu("readyBtn")));
    QVERIFY(press(ui, menu("readyBtn")));
    QVERIFY(!ui.isShown(menu("nameScreen")));
    QVERIFY(ui.isShown(menu("matchScreen")));

    // The match card: its OK only once single or double is chosen; the chosen set and point
    // options cannot be pressed again.
    QVERIFY(!ui.isShown(menu("matchOkBtn")));
    QVERIFY(press(ui, menu("doubleMatchBtn")));
    QVERIFY(ui.isShown(menu("matchOkBtn")));
    QVERIFY(ui.item(menu("set1"))->isEnabled());
    QVERIFY(press(ui, menu("set1")));
    QVERIFY(press(ui, menu("points15")));
    QVERIFY(!ui.item(menu("set1"))->isEnabled());
    QVERIFY(ui.item(menu("set3"))->isEnabled());
    QVERIFY(!ui.item(menu("points15"))->isEnabled());
    ui.settle();
    const QImage match = ui.screenshot("mainmenu-match");
    // The chosen tiles wear the court green and the light fill; the others neither.
    CM_SHOWS(ui, covers(match, menu("doubleMatchBtn"), ui.theme("court"), 0.02));
    CM_SHOWS(ui, coversAtMost(match, menu("singleMatchBtn"), ui.theme("court"), 0.002));
    for (const char* chosen : {"set1", "points15"})
        CM_SHOWS(ui, covers(match, menu(chosen), ui.theme("courtLight"), 0.4));
    for (const char* open : {"set3", "points25"})
        CM_SHOWS(ui, coversAtMost(match, menu(open), ui.theme("courtLight"), 0.05));
    CM_SHOWS(ui, covers(match, menu("matchOkBtn"), ui.theme("court"), 0.4));
    QVERIFY(press(ui, menu("matchOkBtn")));

    QVERIFY(!ui.isShown(menu("doublePlayerOkBtn")));
    QVERIFY(type(ui, menu("editTextd1"), QStringLiteral("bea")));
    QVERIFY(!ui.isShown(menu("doublePlayerOkBtn")));
    QVERIFY(type(ui, menu("editTextd2"), QStringLiteral("dot")));
    QVERIFY(ui.isShown(menu("doublePlayerOkBtn")));
    QVERIFY(press(ui, menu("doublePlayerOkBtn")));

    QCOMPARE(shownText(ui, menu("team1PositionTxt")), QStringLiteral("POSITION OF ANN Player."));
    QVERIFY(!ui.isShown(menu("team1PositionOkbtn")));
    QVERIFY(press(ui, menu("team1PositionLeftBtn")));
    ui.settle();
    const QImage position = ui.screenshot("mainmenu-position");
    CM_SHOWS(ui, drawsText(position, menu("team1PositionTxt")));
    // The chosen half of the court is filled in the side's colour.
    CM_SHOWS(ui, covers(position, menu("team1PositionLeftBtn"), ui.theme("team1"), 0.05));
    CM_SHOWS(ui, coversAtMost(position, menu("team1PositionRightBtn"), ui.theme("team1"), 0.002));
    CM_SHOWS(ui, covers(position, menu("team1PositionOkbtn"), ui.theme("court"), 0.4));
    QVERIFY(press(ui, menu("team1PositionOkbtn")));
    QCOMPARE(shownText(ui, menu("team2PositionTxt")), QStringLiteral("POSITION OF CID Player."));
    QVERIFY(press(ui, menu("team2PositionRightBtn")));
    QVERIFY(press(ui, menu("team2PositionOkbtn")));

    // The toss card shows both sides with both players.
    QVERIFY(ui.isShown(menu("tossScreen")));
    QCOMPARE(shownText(ui, menu("tossTeam1")), QStringLiteral("ANN+BEA"));
    QCOMPARE(shownText(ui, menu("tossTeam2")), QStringLiteral("CID+DOT"));
    // Back (Escape) walks to team 2's position card, its choice kept, and on again.
    ui.advance(1.0);
    back(ui);
    QVERIFY(!ui.isShown(menu("tossScreen")));
    QVERIFY(ui.isShown(menu("team2Position")));
    QVERIFY(ui.isShown(menu("team2PositionOkbtn")));
    QVERIFY(press(ui, menu("team2PositionOkbtn")));
    QVERIFY(press(ui, menu("team2TossBtn")));
    ui.settle();
    const QImage toss = ui.screenshot("mainmenu-toss");
    CM_SHOWS(ui, drawsText(toss, menu("tossTeam1")));
    CM_SHOWS(ui, drawsText(toss, menu("tossTeam2")));
    // The winner of the toss carries the shuttle.
    CM_SHOWS(ui, covers(toss, menu("team2TossBtn"), ui.theme("shuttle"), 0.01));
    CM_SHOWS(ui, coversAtMost(toss, menu("team1TossBtn"), ui.theme("shuttle"), 0.002));
    QVERIFY(press(ui, menu("tossOkBtn")));

    // CID won the toss and takes the court; ANN's side is left serve and receive.
    QCOMPARE(shownText(ui, menu("choice1Screentitle")), QStringLiteral("CID SELECT THE CHOICE"));
    QVERIFY(press(ui, menu("choice1CourtBtn")));
    QVERIFY(press(ui, menu("choice1OkBtn")));
    QCOMPARE(shownText(ui, menu("choice2Screentitle")), QStringLiteral("ANN SELECT THE CHOICE"));
    QVERIFY(ui.isShown(menu("choice2ServeBtn")));
    QVERIFY(ui.isShown(menu("choice2ReceiverBtn")));
    QVERIFY(!ui.isShown(menu("choice2CourtBtn")));
    QVERIFY(press(ui, menu("choice2ReceiverBtn")));
    ui.settle();
    const QImage choice = ui.screenshot("mainmenu-choice2");
    CM_SHOWS(ui, drawsText(choice, menu("choice2Screentitle")));
    CM_SHOWS(ui, covers(choice, menu("choice2ReceiverBtn"), ui.theme("court"), 0.02));
    CM_SHOWS(ui, coversAtMost(choice, menu("choice2ServeBtn"), ui.theme("court"), 0.002));
    QVERIFY(press(ui, menu("choice2OkBtn")));

    // The scoreboard of a one-set double to 11, CID's side serving.
    QCOMPARE(ui.screen(), QStringLiteral("GamePlay"));
    ui.advance(0.02);
    QCOMPARE(shownText(ui, board("description")), QStringLiteral("1 Set of 11 points."));
    QVERIFY(ui.isShown(board("serveTxtB")));
    QVERIFY(!ui.isShown(board("serveTxtA")));
    ui.settle();
    const QImage scoreboard = ui.screenshot("mainmenu-double-scoreboard");
    CM_SHOWS(ui, drawsText(scoreboard, board("description")));
    CM_SHOWS(ui, drawsText(scoreboard, board("team1ScoreText")));
    CM_SHOWS(ui, drawsText(scoreboard, board("team2ScoreText")));
    // Team 2 received the choice of serve and gave it away: the badge is on its side.
    CM_SHOWS(ui, covers(scoreboard, board("serveTxtB"), ui.theme("shuttle"), 0.3));
    CM_SHOWS(ui, coversAtMost(scoreboard, board("serveTxtA"), ui.theme("shuttle"), 0.02));

    QVERIFY(winSet(ui, "team1Plus", 11));
    QVERIFY(ui.tap(board("resultOk")));
    ui.advance(0.52);
    QVERIFY(ui.isShown(board("shareScreen")));
    QCOMPARE(shownText(ui, board("matchBetween")),
             QStringLiteral("ANN / BEA v/s CID / DOT  1 - 0"));
    QCOMPARE(shownText(ui, board("matchSingleOrDouble")), QStringLiteral("Double Match"));
    QCOMPARE(shownText(ui, board("tossOwnBy")),
             QStringLiteral("CID / DOT had won the toss and selected the court."));
    ui.settle();
    const QImage doubleSummary = ui.screenshot("mainmenu-double-summary");
    for (const char* line : {"matchBetween", "matchSingleOrDouble", "tossOwnBy"})
        CM_SHOWS(ui, drawsText(doubleSummary, board(line)));
}

void MainMenuUiTest::setsUpASingleMatchAndPlaysItToTheSummary() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);

    // Back on the names card asks whether to leave; No starts the screen afresh.
    QVERIFY(type(ui, menu("editText1"), QStringLiteral("gone")));
    back(ui);
    QVERIFY(ui.isShown(menu("confirmationScreen")));
    ui.settle();
    const QImage leave = ui.screenshot("mainmenu-leave");
    CM_SHOWS(ui, drawsText(leave, menu("confirmationText")));
    CM_SHOWS(ui, drawsSomething(leave, menu("confirmationNoBtn")));
    CM_SHOWS(ui, drawsSomething(leave, menu("confirmationYesBtn")));
    // The question lies over the wizard, which is dimmed behind it.
    CM_SHOWS(ui, coversAtMost(leave, "menuButton", ui.theme("court"), 0.02));
    // The question takes every touch while it is up: a tap on the OK beneath does nothing.
    QVERIFY(ui.tap(menu("readyBtn")));
    ui.advance(0.54);
    QVERIFY(ui.isShown(menu("nameScreen")));
    QVERIFY(!ui.isShown(menu("matchScreen")));
    QVERIFY(press(ui, menu("confirmationNoBtn")));
    QVERIFY(!ui.isShown(menu("confirmationScreen")));
    QCOMPARE(shownText(ui, menu("editText1")), QString());

    // Team 1 left empty; team 2's box takes 25 characters and no more.
    QVERIFY(type(ui, menu("editText2"), QStringLiteral("zoé and the long name test")));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("ZOÉ AND THE LONG NAME TES"));
    QVERIFY(press(ui, menu("readyBtn")));
    QCOMPARE(ui.host().record().get(key::team1Name), std::string("TEAM 1"));

    // Single, three sets (as the card shows chosen already) of 11 points.
    QVERIFY(!ui.item(menu("set3"))->isEnabled());
    QVERIFY(press(ui, menu("singleMatchBtn")));
    QVERIFY(press(ui, menu("points15")));
    QVERIFY(press(ui, menu("matchOkBtn")));
    QVERIFY(ui.isShown(menu("tossScreen")));
    QCOMPARE(shownText(ui, menu("tossTeam1")), QStringLiteral("TEAM 1"));
    QCOMPARE(shownText(ui, menu("tossTeam2")), QStringLiteral("ZOÉ AND THE LONG NAME TES"));
    QVERIFY(press(ui, menu("team1TossBtn")));
    QVERIFY(press(ui, menu("tossOkBtn")));
    QVERIFY(press(ui, menu("choice1ServeBtn")));
    QVERIFY(press(ui, menu("choice1OkBtn")));
    QVERIFY(!ui.isShown(menu("choice2ServeBtn")));
    QVERIFY(press(ui, menu("choice2ReceiverBtn")));
    QVERIFY(press(ui, menu("choice2OkBtn")));

    QCOMPARE(ui.screen(), QStringLiteral("GamePlay"));
    ui.advance(0.02);
    QCOMPARE(shownText(ui, board("description")), QStringLiteral("3 Sets of 11 points."));
    QVERIFY(ui.isShown(board("serveTxtA")));
    // Two sets to team 1, the second on a scoreboard entered afresh.
    QVERIFY(winSet(ui, "team1Plus", 11));
    QVERIFY(ui.tap(board("resultOk")));
    ui.advance(0.52);
    ui.advance(0.02);
    QCOMPARE(shownText(ui, board("currentSet")), QStringLiteral("2nd Set."));
    QVERIFY(winSet(ui, "team1Plus", 11));
    QVERIFY(ui.tap(board("resultOk")));
    ui.advance(0.52);
    QVERIFY(ui.isShown(board("shareScreen")));
    QCOMPARE(shownText(ui, board("matchBetween")),
             QStringLiteral("TEAM 1 v/s ZOÉ AND THE LONG NAME TES  2 - 0"));
    QCOMPARE(shownText(ui, board("matchSingleOrDouble")), QStringLiteral("Single Match"));
    QCOMPARE(shownText(ui, board("tossOwnBy")),
             QStringLiteral("TEAM 1 had won the toss and selected to serve."));
    ui.settle();
    const QImage singleSummary = ui.screenshot("mainmenu-single-summary");
    for (const char* line : {"matchBetween", "matchSingleOrDouble", "tossOwnBy"})
        CM_SHOWS(ui, drawsText(singleSummary, board(line)));
}

// A typo mended in the middle of a name: the box hands every edit to the element, which gives
// it back in capitals, and the next letter still goes where the cursor was.
void MainMenuUiTest::aLetterTypedInTheMiddleOfANameStaysThere() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);
    QVERIFY(type(ui, menu("editText1"), QStringLiteral("ac")));
    QTest::keyClick(ui.window(), Qt::Key_Left);
    for (const QChar c : QStringLiteral("bx"))
        QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    ui.advance(0.02);
    QCOMPARE(shownText(ui, menu("editText1")), QStringLiteral("ABXC"));
    QCOMPARE(ui.item(menu("editText1"))->property("cursorPosition").toInt(), 3);
    QVERIFY(press(ui, menu("readyBtn")));
    QCOMPARE(ui.host().record().get(key::team1Name), std::string("ABXC"));
}

// The links menu is the view's own sheet: the back key closes it first, the next press
// reaches the wizard (the leave question on the names card), and the one after that closes
// the question as its No does, without leaving the app.
void MainMenuUiTest::backClosesTheOpenMenuBeforeItStepsBack() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);
    QVERIFY(ui.tap("menuButton"));
    ui.advance(0.02);
    back(ui);
    ui.advance(0.1);
    QVERIFY(!ui.item("linksMenu")->property("open").toBool());
    QVERIFY(!ui.isShown(menu("confirmationScreen")));
    back(ui);
    ui.advance(0.1);
    QVERIFY(ui.isShown(menu("confirmationScreen")));
    back(ui);
    ui.advance(0.54);
    QVERIFY(!ui.isShown(menu("confirmationScreen")));
    QVERIFY(ui.isShown(menu("nameScreen")));
    QCOMPARE(ui.app().control().quitRequests(), 0);
}

// One Escape on the history, held as a finger holds a key, goes back to the set-up once: the
// names card, and no question whether to leave.
void MainMenuUiTest::oneEscapeOnTheHistoryIsOneStep() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "History";
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.advance(0.02);
    ui.backDown();
    ui.advance(0.3);
    ui.backUp();
    ui.advance(1.2);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
    QVERIFY(ui.isShown(menu("nameScreen")));
    QVERIFY(!ui.isShown(menu("confirmationScreen")));
}

// The trial's lost tap: Double, OK, and Single a moment later while the OK's move waits. The
// card that is leaving shows it takes no more presses (dimmed, under a shield), Single is not
// taken, and the wizard goes on as the OK said; back on the card, Single is taken at once.
void MainMenuUiTest::aTapWhileTheCardMovesIsPlainlyRefused() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);
    QVERIFY(press(ui, menu("readyBtn")));
    QVERIFY(press(ui, menu("doubleMatchBtn")));
    ui.advance(0.02);
    ui.settle();
    QVERIFY(ui.tap(menu("matchOkBtn")));
    ui.advance(0.1);
    ui.settle(100);
    const QQuickItem* shield =
        ui.item(menu("matchScreen"))->findChild<QQuickItem*>(QStringLiteral("stepShield"));
    QVERIFY(shield != nullptr && shield->isVisible());
    const QImage moving = ui.screenshot("mainmenu-card-moving");
    // Dimmed: the option's words are no longer drawn in the ink of a card that takes presses.
    CM_SHOWS(ui, coversAtMost(moving, menu("singleMatchBtn"), ui.theme("ink"), 0.0));
    ui.tap(menu("singleMatchBtn"));
    ui.advance(0.54);
    QVERIFY(ui.isShown(menu("doublePlayerNameScreen")));
    QCOMPARE(ui.host().record().get(key::match), 2);
    QVERIFY(!shield->isVisible());

    back(ui);
    QVERIFY(ui.isShown(menu("matchScreen")));
    ui.settle();
    QVERIFY(press(ui, menu("singleMatchBtn")));
    QCOMPARE(ui.host().record().get(key::match), 1);
    QVERIFY(press(ui, menu("matchOkBtn")));
    QVERIFY(ui.isShown(menu("tossScreen")));
}

namespace {

void forEachText(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    if (item->inherits("QQuickText")) fn(item);
    for (QQuickItem* child : item->childItems()) forEachText(child, fn);
}

// The labels on screen that show `name`: each must show it as plain text, never as markup.
int plainTextLabelsShowing(const UiHarness& ui, const QString& name) {
    int found = 0;
    forEachText(ui.window()->contentItem(), [&](QQuickItem* text) {
        if (!text->isVisible() || !text->property("text").toString().contains(name)) return;
        ++found;
        // Text.PlainText is 0; AutoText would show "<B>X</B>" as a bold X.
        if (text->property("textFormat").toInt() != 0) found = -1000;
    });
    return found;
}

// Where the cursor before each of the text's characters lies on one line in `font`, laid out
// as a label lays it out: the paragraph's direction taken from the text.
QList<qreal> cursorXs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) xs.append(line.cursorToX(i));
    return xs;
}

// True when every character of `name` in `sentence` lies left of the first of `words`, and
// the words read from left to right: the sentence kept its order around the name.
bool readsInOrder(const QString& sentence, const QString& name, const QFont& font,
                  const QStringList& words) {
    const QList<qreal> xs = cursorXs(sentence, font);
    const auto at = sentence.indexOf(name);
    if (at < 0 || words.isEmpty()) return false;
    qreal left = 0;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const auto word = sentence.indexOf(words[w], at + name.size());
        if (word < 0 || (w > 0 && xs[word] <= left)) return false;
        left = xs[word];
    }
    const qreal firstWord = xs[sentence.indexOf(words[0], at + name.size())];
    for (qsizetype i = at; i < at + name.size(); ++i) {
        if (xs[i] >= firstWord) return false;
    }
    return true;
}

}  // namespace

// Names pasted with line breaks, tabs, an override and markup, through the real boxes: the
// boxes keep only the name, never half a character at the limit; the labels show names as
// plain text, and a right-to-left name leaves the sentence around it in its order.
void MainMenuUiTest::hostileNamesArePastedCleanAndShownAsPlainText() {
    UiHarness ui(onTheSetUpScreen());
    QVERIFY(ui.start());
    ui.advance(0.02);

    QVERIFY(paste(ui, menu("editText1"), QString::fromUtf8("عمر\n")));
    QCOMPARE(shownText(ui, menu("editText1")), QString::fromUtf8("عمر"));
    // A pasted line break between two words is a blank: "LEE<LF>CHONG" is two words.
    QVERIFY(paste(ui, menu("editText2"), QStringLiteral("lee\nchong")));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("LEE CHONG"));
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui.window(), Qt::Key_Backspace);
    ui.advance(0.02);
    QVERIFY(paste(ui, menu("editText2"), QStringLiteral("<b>x</b>\n\t\x1b\u202eend")));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("<B>X</B> END"));
    // 12 units: a family of joined emoji (8 units) pasted after 13 more does not fit, and
    // goes as a whole; a letter with its mark goes with its mark.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QVERIFY(paste(ui, menu("editText2"), QStringLiteral("abcdefghijklm") + family));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("<B>X</B> ENDABCDEFGHIJKLM"));
    // The cursor stays where the paste ended, less what the box could not take.
    QCOMPARE(ui.item(menu("editText2"))->property("cursorPosition").toInt(), 25);
    QVERIFY(paste(ui, menu("editText2"), QStringLiteral("e\u0301")));
    QCOMPARE(shownText(ui, menu("editText2")), QStringLiteral("<B>X</B> ENDABCDEFGHIJKLM"));
    QVERIFY(press(ui, menu("readyBtn")));
    QCOMPARE(ui.host().record().get(key::team1Name), std::string("عمر"));
    QCOMPARE(ui.host().record().get(key::team2Name), std::string("<B>X</B> ENDABCDEFGHIJKLM"));

    QVERIFY(press(ui, menu("singleMatchBtn")));
    QVERIFY(press(ui, menu("set1")));
    QVERIFY(press(ui, menu("points15")));
    QVERIFY(press(ui, menu("matchOkBtn")));
    QCOMPARE(plainTextLabelsShowing(ui, QStringLiteral("<B>X</B>")), 1);
    QVERIFY(press(ui, menu("team1TossBtn")));
    QVERIFY(press(ui, menu("tossOkBtn")));

    const QString title = shownText(ui, menu("choice1Screentitle"));
    const QString name = QString::fromUtf8("عمر");
    const QFont font = ui.item(menu("choice1Screentitle"))->property("font").value<QFont>();
    const QStringList words{QStringLiteral("SELECT"), QStringLiteral("THE"),
                            QStringLiteral("CHOICE")};
    QVERIFY2(readsInOrder(title, name, font, words), qPrintable(title));
    // Without its isolate the same name would turn the title around: the check sees it.
    QVERIFY(!readsInOrder(name + QStringLiteral(" SELECT THE CHOICE"), name, font, words));

    QVERIFY(press(ui, menu("choice1ServeBtn")));
    QVERIFY(press(ui, menu("choice1OkBtn")));
    QVERIFY(press(ui, menu("choice2ReceiverBtn")));
    QVERIFY(press(ui, menu("choice2OkBtn")));
    QCOMPARE(ui.screen(), QStringLiteral("GamePlay"));
    ui.advance(0.02);
    ui.settle(20);
    QVERIFY(plainTextLabelsShowing(ui, QStringLiteral("<B>X</B>")) >= 1);
    QVERIFY(winSet(ui, "team2Plus", 11));
    QVERIFY(ui.tap(board("resultOk")));
    ui.advance(0.52);
    ui.settle(20);
    QVERIFY(ui.isShown(board("shareScreen")));
    QVERIFY(plainTextLabelsShowing(ui, QStringLiteral("<B>X</B>")) >= 2);
    ui.screenshot("mainmenu-hostile-summary");
}

CM_UI_TEST_MAIN(MainMenuUiTest)
#include "main_menu_ui_test.moc"
