// The real-time frame driver of the real app: frames only when something is due. A screen at
// rest runs none; an input wakes it, a key too, and a press's wait counts from the press even
// after a long sleep; a clock asks for one frame a second; a hidden app runs none.

#include <QElapsedTimer>
#include <QTest>

#include "app.h"
#include "core_mirror.h"
#include "element_view.h"
#include "frame_driver.h"
#include "qt_services.h"
#include "record/match_record.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::App;
using courtmark::AppOptions;

class FrameDriverTest : public QObject {
    Q_OBJECT

  private slots:
    void aScreenAtRestRunsNoFrameAndAPressWaitsFromThePress();
    void aKeyWakesADriverAtRest();
    void aTapAfterABackPressThatLeavesTheScreenIsDropped();
    void aRunningClockTakesAFrameASecond();
    void aHiddenAppRunsNoFrame();
};

namespace {

AppOptions realTime(std::string screen,
                    std::vector<std::pair<std::string, courtmark::PreferenceStore::Value>> record) {
    AppOptions options;
    options.memoryStore = true;
    options.startScreen = std::move(screen);
    options.preparedRecord = std::move(record);
    return options;
}

const std::vector<std::pair<std::string, courtmark::PreferenceStore::Value>> kSingleAt3 = {
    {"match", 1},
    {"Set", 3},
    {"Team1Name", std::string("REDS")},
    {"Team2Name", std::string("BLUES")},
    {"serve", 1},
    {"TeamAScore", 3},
    {"TeamBScore", 2}};

// The game's clock runs from the game's first rally: one rally, and the wait it starts run
// out, so the clock is what wakes the driver.
void startTheClock(App& app) {
    courtmark::ElementView* plus =
        app.mirror().element(QStringLiteral("gamePlayManager.team1Plus"));
    QVERIFY(plus && app.mirror().tap(*plus));
    QTRY_COMPARE_WITH_TIMEOUT(app.host().record().get(courtmark::key::teamAScore), 4, 1500);
    QTRY_VERIFY_WITH_TIMEOUT(courtmark::matchSession(app.host()).clockRuns(), 1500);
}

}  // namespace

void FrameDriverTest::aScreenAtRestRunsNoFrameAndAPressWaitsFromThePress() {
    {
        App history(realTime("History", {}));
        QVERIFY(history.start());
        QTRY_VERIFY_WITH_TIMEOUT(history.frames().rests() > 0, 2000);
        const std::uint64_t before = history.frames().realTimeFrames();
        QTest::qWait(700);
        QCOMPARE(history.frames().realTimeFrames(), before);
        QVERIFY(!history.frames().running());
    }

    // Between two seconds of the game's clock the driver sleeps; a press then is timed from
    // the press, not from the frame before the sleep.
    App app(realTime("GamePlay", kSingleAt3));
    QVERIFY(app.start());
    startTheClock(app);
    if (QTest::currentTestFailed()) return;
    courtmark::FrameDriver& frames = app.frames();
    QTest::qWait(300);
    const std::uint64_t seen = frames.realTimeFrames();
    QTRY_VERIFY_WITH_TIMEOUT(frames.realTimeFrames() != seen, 2000);
    QTest::qWait(50);
    const courtmark::Micros asleepAt = app.host().time();
    QTest::qWait(600);
    courtmark::ElementView* plus =
        app.mirror().element(QStringLiteral("gamePlayManager.team1Plus"));
    QVERIFY(app.mirror().tap(*plus));
    QVERIFY2(app.host().time() - asleepAt >= 550'000,
             qPrintable(QString::number(app.host().time() - asleepAt)));
    const courtmark::Micros due = app.host().scheduler().earliestDue();
    QCOMPARE(due - app.host().time(), courtmark::Micros{500'000});
    QVERIFY(frames.running());
    QCOMPARE(app.host().record().get(courtmark::key::teamAScore), 4);
    QTRY_COMPARE_WITH_TIMEOUT(app.host().record().get(courtmark::key::teamAScore), 5, 1500);
    QVERIFY(app.host().time() >= due);
}

// The back key and the scoreboard's keys reach the core through no tap: their press alone
// must bring a frame to a driver that sleeps with nothing due.
void FrameDriverTest::aKeyWakesADriverAtRest() {
    {
        App history(realTime("History", {}));
        QVERIFY(history.start());
        QTRY_VERIFY_WITH_TIMEOUT(history.frames().rests() > 0 && !history.frames().running(), 2000);
        history.keys().press();
        history.keys().release();
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(history.host().scene().name()),
                                  QStringLiteral("MainMenu"), 1500);
    }
    // No rally yet: the game's clock stands, and the board rests.
    App app(realTime("GamePlay", kSingleAt3));
    QVERIFY(app.start());
    QTRY_VERIFY_WITH_TIMEOUT(app.frames().rests() > 0 && !app.frames().running(), 2000);
    app.keys().pressKey(courtmark::Key::Right);
    QTRY_COMPARE_WITH_TIMEOUT(app.host().record().get(courtmark::key::teamBScore), 3, 1500);
}

// A tap catches the core's time up first: a back press not yet taken then leaves the history,
// and the tap's element is gone with it. The tap is dropped, and nothing breaks.
void FrameDriverTest::aTapAfterABackPressThatLeavesTheScreenIsDropped() {
    App history(realTime("History", {}));
    QVERIFY(history.start());
    QTRY_VERIFY_WITH_TIMEOUT(history.frames().rests() > 0 && !history.frames().running(), 2000);
    courtmark::ElementView* back = history.mirror().element(QStringLiteral("matchHistory.backBtn"));
    QVERIFY(back != nullptr && back->element() != nullptr);
    history.keys().press();
    history.keys().release();
    // Before the driver's own wake, as a rule: the tap is the first to run a frame, the press
    // leaves the screen and the tap finds nothing to press. (On a busy machine the press may
    // be seen only after the tap; either way the history is left once.)
    history.mirror().tap(*back);
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(history.host().scene().name()),
                              QStringLiteral("MainMenu"), 1500);
    QTest::qWait(700);
    QCOMPARE(QString::fromStdString(history.host().scene().name()), QStringLiteral("MainMenu"));
}

// Each whole second of the game's clock is a frame (and the frame after that looks at what
// it changed); nothing in between.
void FrameDriverTest::aRunningClockTakesAFrameASecond() {
    App app(realTime("GamePlay", kSingleAt3));
    QVERIFY(app.start());
    startTheClock(app);
    if (QTest::currentTestFailed()) return;
    courtmark::FrameDriver& frames = app.frames();
    QTest::qWait(500);
    const std::uint64_t before = frames.realTimeFrames();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(2200);
    const double seconds = double(wall.elapsed()) / 1000.0;
    const auto ran = double(frames.realTimeFrames() - before);
    QVERIFY2(ran >= 1.5 * (seconds - 1) && ran <= 2 * (seconds + 1),
             qPrintable(QStringLiteral("%1 frames in %2 s").arg(ran).arg(seconds)));
    QCOMPARE(
        app.mirror().element(QStringLiteral("gamePlayManager.secLabel"))->text(),
        QStringLiteral("%1").arg(
            courtmark::matchSession(app.host()).gameClock(app.host().platform().clock.nowMillis()) /
                1'000'000 % 60,
            2, 10, QChar('0')));
}

void FrameDriverTest::aHiddenAppRunsNoFrame() {
    App app(realTime("GamePlay", kSingleAt3));
    QVERIFY(app.start());
    courtmark::FrameDriver& frames = app.frames();
    QTest::qWait(500);
    app.applicationStateChanged(Qt::ApplicationHidden);
    QVERIFY(frames.paused());
    const std::uint64_t before = frames.realTimeFrames();
    const courtmark::Micros hiddenAt = app.host().time();
    QTest::qWait(700);
    QCOMPARE(frames.realTimeFrames(), before);
    app.applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(!frames.paused());
    // Back in front, one frame catches up on the time away.
    QVERIFY(frames.realTimeFrames() > before);
    QVERIFY(app.host().time() - hiddenAt >= 650'000);
}

CM_UI_TEST_MAIN(FrameDriverTest)

#include "frame_driver_test.moc"
