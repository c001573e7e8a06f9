// The splash as a person sees it: the real views offscreen, the panels appearing as the core
// reveals them, the chime and the music, and the move on to the set-up screen.

#include <QFile>
#include <QNetworkInformation>

#include "deferred_sound.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;

namespace {

const QStringList kPanels = {"SplashScript.brought", "SplashScript.myCompany",
                             "SplashScript.myLogo", "SplashScript.develop"};

bool isWhite(QRgb pixel) {
    return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}

bool mapped(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// A point of the emblem's disc that no drawing covers (its lower right).
QPoint bareDiscPoint(const QQuickItem* logo, qreal devicePixelRatio) {
    const QPointF p = logo->mapToScene(QPointF(logo->width() * 0.75, logo->height() * 0.75));
    return (p * devicePixelRatio).toPoint();
}

}  // namespace

class SplashUiTest : public QObject {
    Q_OBJECT

  private slots:
    void soundAndNetworkWaitForTheFirstFrame();
    void revealsThePanelsAndMovesOn();
};

// The first frame owes nothing to the audio stack, the network backend or the splash's
// scene (its court, text and drawings): all of them come once it is out. The first test of the
// program, so that nothing before it has loaded them.
void SplashUiTest::soundAndNetworkWaitForTheFirstFrame() {
    UiHarness ui;
    QVERIFY(!mapped("libQt6Multimedia"));
    QVERIFY(ui.app().start());
    QVERIFY(!ui.app().sound().loaded());
    QVERIFY(!mapped("libQt6Multimedia"));
    QCOMPARE(QNetworkInformation::instance(), nullptr);
    QCOMPARE(ui.item("SplashScript.myLogo"), nullptr);
    // The music was asked for with the first screen; it starts once the sound is there.
    QCOMPARE(ui.app().sound().musicStarts(), 1);

    QVERIFY(QTest::qWaitForWindowExposed(ui.window()));
    ui.draw();
    QTRY_VERIFY(ui.app().sound().loaded());
    QVERIFY(mapped("libQt6Multimedia"));
    QTRY_VERIFY(ui.item("SplashScript.myLogo") != nullptr);
}

void SplashUiTest::revealsThePanelsAndMovesOn() {
    UiHarness ui({.startScreen = {}, .record = {{"Team1Name", std::string("LEFT OVER")}}});
    QVERIFY(ui.start());
    QCOMPARE(ui.window()->title(), QStringLiteral("Courtmark"));
    QCOMPARE(ui.window()->size(), QSize(412, 915));
    QCOMPARE(ui.screen(), QStringLiteral("Splash"));
    for (const QString& panel : kPanels) {
        QVERIFY2(ui.item(panel) != nullptr, qPrintable(panel + " has no item"));
        QVERIFY2(!ui.isShown(panel), qPrintable(panel + " shown before its time"));
    }
    QCOMPARE(ui.app().sound().musicStarts(), 1);

    const qreal dpr = ui.window()->devicePixelRatio();
    const QPoint emblem = bareDiscPoint(ui.item("SplashScript.myLogo"), dpr);
    QVERIFY(!isWhite(ui.screenshot("splash-0-empty").pixel(emblem)));

    // (frame time, panels shown by then, splash chimes by then)
    const struct {
        double at;
        int panels;
        int chimes;
    } timeline[] = {{0.98, 0, 0}, {1.0, 1, 0}, {1.98, 1, 0}, {2.0, 2, 1},
                    {2.78, 2, 1}, {2.8, 3, 1}, {4.58, 3, 1}, {4.6, 4, 1}};
    for (const auto& step : timeline) {
        ui.advance(step.at - ui.host().time() / 1e6);
        for (int i = 0; i < kPanels.size(); ++i) {
            const bool expected = i < step.panels;
            QVERIFY2(ui.isShown(kPanels[i]) == expected,
                     qPrintable(QStringLiteral("%1 at %2 s: expected %3")
                                    .arg(kPanels[i])
                                    .arg(step.at)
                                    .arg(expected ? "shown" : "hidden")));
        }
        QCOMPARE(ui.app().sound().splashes(), step.chimes);
    }

    // Once the fades are over the emblem is really drawn where it stands.
    ui.settle();
    QVERIFY(isWhite(ui.screenshot("splash-1-revealed").pixel(emblem)));

    ui.advance(6.08 - ui.host().time() / 1e6);
    QCOMPARE(ui.screen(), QStringLiteral("Splash"));
    ui.advance(0.02);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
    // The splash view is gone with its screen, and the record was reset on the way.
    for (const QString& panel : kPanels) QVERIFY(ui.item(panel) == nullptr);
    auto* loader = ui.window()->findChild<QObject*>("screenView");
    QVERIFY(loader != nullptr);
    QVERIFY(loader->property("source").toUrl().toString().endsWith("MainMenu.qml"));
    QCOMPARE(ui.app().store().entries().size(), std::size_t(3));
    QCOMPARE(ui.app().sound().musicStarts(), 1);
    ui.settle();
    const QImage menu = ui.screenshot("splash-2-main-menu");
    // The set-up screen's names card: its bar, its boxes, its Start and its OK.
    CM_SHOWS(ui, covers(menu, "menuButton", ui.theme("court"), 0.4));
    CM_SHOWS(ui, covers(menu, "manager_mainMenu.startBtn", ui.theme("court"), 0.4));
    CM_SHOWS(ui, drawsSomething(menu, "manager_mainMenu.readyBtn"));
    CM_SHOWS(ui, drawsSomething(menu, "manager_mainMenu.nameScreen"));
}

CM_UI_TEST_MAIN(SplashUiTest)
#include "splash_ui_test.moc"
