// The quick start as a person makes it, from the launch of the app: the real views offscreen,
// every tap counted. Two names typed on the names card (a tap into each box, then the
// keyboard), Start, and the toss answered on the scoreboard's first screen reach the first serve
// of a single match in four taps; with "Same players again" in three. The tap that scores the
// first rally follows, and the record and the log then hold the match as it was started.

#include <QQuickItem>
#include <QTest>
#include <QVariant>
#include <functional>

#include "journeys.h"
#include "matchlog/match_log.h"
#include "record/match_record.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;
namespace key = courtmark::key;

namespace {

using courtmark::ui::board;
using courtmark::ui::menu;

// Every finger on the glass goes through here, so none goes uncounted.
class Finger {
  public:
    explicit Finger(UiHarness& ui) : ui_(ui) {}

    // A tap, and the press's wait; false when the item could not be tapped.
    bool tap(const QString& name) {
        if (!ui_.tap(name)) return false;
        ++taps_;
        ui_.advance(0.54);
        return true;
    }
    // A tap into the box, then the keyboard's keys, which are no taps.
    bool type(const QString& name, const QString& text) {
        if (!ui_.tap(name)) return false;
        ++taps_;
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, ui_.window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        ui_.advance(0.02);
        return true;
    }
    int taps() const { return taps_; }

  private:
    UiHarness& ui_;
    int taps_ = 0;
};

struct QuickCase {
    // What the log holds before the launch.
    std::function<void(courtmark::MatchLog&)> kept;
    // The taps on the names card, up to and without Start.
    std::function<bool(Finger&)> names;
    int tapsToFirstServe;
    std::string team1;
    std::string team2;
    int sets;
    int points;
};

QRectF sceneRect(const UiHarness& ui, const QString& name) {
    const QQuickItem* item = ui.item(name);
    return item == nullptr ? QRectF() : item->mapRectToScene(item->boundingRect());
}

}  // namespace

Q_DECLARE_METATYPE(QuickCase)

class QuickStartUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { courtmark::ui::animationClock(); }
    void reachesTheFirstRallyInFourTaps_data();
    void reachesTheFirstRallyInFourTaps();
    void startTakesADeliberateTapOnly();

  private:
    courtmark::ui::DesktopCatcher desktop_;
};

void QuickStartUiTest::reachesTheFirstRallyInFourTaps_data() {
    QTest::addColumn<QuickCase>("row");
    QTest::newRow("two names typed")
        << QuickCase{[](courtmark::MatchLog&) {},
                     [](Finger& f) {
                         return f.type(menu("editText1"), QStringLiteral("ann")) &&
                                f.type(menu("editText2"), QStringLiteral("bea"));
                     },
                     4,
                     "ANN",
                     "BEA",
                     3,
                     21};
    // The last match's sides and format.
    QTest::newRow("same players again")
        << QuickCase{[](courtmark::MatchLog& log) {
                         courtmark::ui::keep(log,
                                             {.kind = 1,
                                              .sets = 1,
                                              .points = 11,
                                              .name = {"LEE", "KIM"},
                                              .partner = {},
                                              .toss = 1,
                                              .choice = 1,
                                              .position = {0, 0},
                                              .firstServer = 1,
                                              .startedAt = courtmark::ui::kKeptSingleStart},
                                             "AAB", courtmark::MatchOutcome::Finished);
                     },
                     [](Finger& f) { return f.tap(menu("samePlayersBtn")); },
                     3,
                     "LEE",
                     "KIM",
                     1,
                     11};
}

void QuickStartUiTest::reachesTheFirstRallyInFourTaps() {
    QFETCH(QuickCase, row);
    UiHarness ui;
    row.kept(courtmark::matchLog(ui.host()));
    QVERIFY(ui.start());
    ui.window()->resize(360, 640);
    // The launch: the splash, then the set-up screen, with no tap.
    for (int i = 0; i < 500 && ui.screen() != QStringLiteral("MainMenu"); ++i) ui.advance(0.02);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
    courtmark::ui::settleViews(ui);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    Finger finger(ui);
    QVERIFY(row.names(finger));
    QVERIFY(finger.tap(menu("startBtn")));
    QCOMPARE(ui.screen(), QStringLiteral("GamePlay"));
    ui.advance(0.02);
    // The scoreboard's first screen asks the toss.
    QVERIFY(ui.isShown(board("serveTossScreen")));
    courtmark::ui::settleViews(ui);
    const QImage toss = ui.screenshot(QStringLiteral("quick-start-toss-") + tag);
    for (const char* choice :
         {"tossTeam1ServeBtn", "tossTeam1ReceiveBtn", "tossTeam2ServeBtn", "tossTeam2ReceiveBtn"})
        CM_SHOWS(ui, drawsSomething(toss, board(choice)));
    // Team 2 won the toss and chose to receive: team 1 serves.
    QVERIFY(finger.tap(board("tossTeam2ReceiveBtn")));
    ui.advance(0.02);
    QVERIFY(!ui.isShown(board("serveScreen")));
    QVERIFY(ui.isShown(board("serveTxtA")));
    QCOMPARE(finger.taps(), row.tapsToFirstServe);
    QVERIFY(finger.taps() <= 4);

    // The first rally, won by the server.
    QVERIFY(finger.tap(board("team1Plus")));
    ui.advance(0.02);
    const courtmark::MatchRecord& record = ui.host().record();
    QCOMPARE(record.get(key::match), 1);
    QCOMPARE(record.get(key::team1Name), row.team1);
    QCOMPARE(record.get(key::team2Name), row.team2);
    QCOMPARE(record.get(key::set), row.sets);
    QCOMPARE(record.get(key::noOfPoints), row.points);
    QCOMPARE(record.get(key::toss), 2);
    QCOMPARE(record.get(key::choiceSelected), 2);
    QCOMPARE(record.get(key::teamAScore), 1);
    QCOMPARE(record.get(key::teamBScore), 0);
    QCOMPARE(record.get(key::serve), 1);
    QCOMPARE(record.get(key::trackServeA), 2);
    // The log keeps the match with its toss, its first rally counted.
    const courtmark::MatchLog& log = courtmark::matchLog(ui.host());
    const auto kept = log.matches();
    QVERIFY(!kept.empty());
    QCOMPARE(kept.front().setup.name[0], row.team1);
    QCOMPARE(kept.front().setup.toss, 2);
    QCOMPARE(kept.front().setup.choice, 2);
    QCOMPARE(kept.front().setup.firstServer, 1);
    QCOMPARE(static_cast<int>(log.rallies().size()), 1);
    courtmark::ui::settleViews(ui);
    const QImage first = ui.screenshot(QStringLiteral("quick-start-first-rally-") + tag);
    CM_SHOWS(ui, drawsText(first, board("team1ScoreText")));
    QCOMPARE(ui.item(board("team1ScoreText"))->property("text").toString(), QStringLiteral("1"));
}

// Start is a press of its own: the keyboard's Return in a name box starts nothing, and Start
// stands apart from the OK that leads through the wizard, at a finger's size.
void QuickStartUiTest::startTakesADeliberateTapOnly() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    UiHarness ui(options);
    QVERIFY(ui.start());
    ui.window()->resize(360, 640);
    ui.advance(0.04);
    courtmark::ui::settleViews(ui);
    Finger finger(ui);
    QVERIFY(finger.type(menu("editText2"), QStringLiteral("bea")));
    QTest::keyClick(ui.window(), Qt::Key_Return);
    ui.advance(0.6);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
    QVERIFY(ui.isShown(menu("nameScreen")));

    const QRectF start = sceneRect(ui, menu("startBtn"));
    const QRectF ok = sceneRect(ui, menu("readyBtn"));
    QVERIFY(start.width() >= 48 && start.height() >= 48);
    QVERIFY(!start.intersects(ok));
    const qreal gap = std::max(start.left() - ok.right(), ok.left() - start.right());
    QVERIFY2(gap >= 12 || start.top() - ok.bottom() >= 12 || ok.top() - start.bottom() >= 12,
             qPrintable(QStringLiteral("Start and the OK lie %1 px apart").arg(gap)));
    // Start says what it plays; the OK says where it leads.
    QCOMPARE(ui.item(menu("startBtn"))->property("text").toString(), QStringLiteral("Start"));
    QCOMPARE(ui.item(menu("readyBtn"))->property("text").toString(),
             QStringLiteral("More choices"));
}

CM_UI_TEST_MAIN(QuickStartUiTest)
#include "quick_start_ui_test.moc"
