// Qt services of the app that have rules of their own: the back key as the frames see it, the
// user's settings file over the shipped settings, the app's own sounds, and the desktop share
// sheet's stand-in, which must not outlive the sheet.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <memory>

#include "frame_driver.h"
#include "qt_services.h"
#include "qt_sound.h"
#include "share_services.h"
#include "ui_harness.h"
#include "user_settings.h"

using courtmark::ui::UiHarness;

class ServicesTest : public QObject {
    Q_OBJECT

  private slots:
    void backKeyAsTheFramesSeeIt_data();
    void backKeyAsTheFramesSeeIt();
    void userSettingsOverrideTheShipped();
    void soundsDecodeFromTheAppsResources();
    void shareSheetStandInDiesWithTheSheet_data();
    void shareSheetStandInDiesWithTheSheet();

  public slots:
    // Takes the share sheet's picture instead of the desktop's viewer.
    void opened(const QUrl&) {}
};

// A script of key events and frames: D / U the Escape key goes down / up, d / u an
// auto-repeated down / up (a key held on a desktop), F the window loses the focus (the key's
// release then goes to another window), + a frame that must see the key held, - a frame that
// must not.
void ServicesTest::backKeyAsTheFramesSeeIt_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("held over frames") << "- D + + + U - -";
    // A press and release between two frames is still seen, by one frame only.
    QTest::newRow("quick tap") << "D U + -";
    QTest::newRow("two taps in one frame") << "D U D U + -";
    QTest::newRow("released and pressed again") << "D + U - D + U -";
    QTest::newRow("auto-repeat does not release") << "D + u d + u d + U -";
    QTest::newRow("focus lost while held") << "D + + F - -";
    // A press that the focus loss follows before any frame is still seen once.
    QTest::newRow("focus lost right after a press") << "D F + -";
}

void ServicesTest::backKeyAsTheFramesSeeIt() {
    QFETCH(QString, script);
    UiHarness ui;
    QVERIFY(ui.start());
    int frame = 0;
    for (const QString& step : script.split(' ')) {
        const QChar c = step.at(0);
        if (c == '+' || c == '-') {
            ++frame;
            QVERIFY2(ui.app().keys().backHeld() == (c == '+'),
                     qPrintable(QStringLiteral("frame %1").arg(frame)));
            ui.app().frames().step(courtmark::FrameDriver::kTestStep);
        } else if (c == 'D') {
            ui.backDown();
        } else if (c == 'U') {
            ui.backUp();
        } else if (c == 'F') {
            QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(ui.window(), &lost);
        } else {
            QKeyEvent repeat(c == 'd' ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Escape,
                             Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(ui.window(), &repeat);
        }
    }
}

void ServicesTest::userSettingsOverrideTheShipped() {
    const courtmark::Settings shipped = courtmark::Settings::shipped();
    const QString path = courtmark::userSettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("# mine\n[courtmark]\nadPlacementId = test-placement\n");
    }
    const courtmark::Settings loaded = courtmark::loadSettings();
    QCOMPARE(loaded.adPlacementId, std::string("test-placement"));
    QCOMPARE(loaded.storePageLink, shipped.storePageLink);
    QCOMPARE(loaded.instagramLink, shipped.instagramLink);
    {
        // The app's ads service is made with the placement in force.
        UiHarness ui;
        QCOMPARE(ui.app().ads().placementId(), std::string("test-placement"));
    }
    QVERIFY(QFile::remove(path));
    QCOMPARE(courtmark::loadSettings().adPlacementId, shipped.adPlacementId);
}

// The build synthesises the clips; a bad file or a wrong resource path would leave the app
// silent without a word. Decoding needs no audio device.
void ServicesTest::soundsDecodeFromTheAppsResources() {
    courtmark::QtSoundPlayer sound;
    QTRY_VERIFY_WITH_TIMEOUT(sound.ready(), 5000);
}

void ServicesTest::shareSheetStandInDiesWithTheSheet_data() {
    QTest::addColumn<bool>("sheetKept");
    QTest::addColumn<int>("standIns");
    QTest::newRow("kept") << true << 1;
    QTest::newRow("gone") << false << 0;
}

void ServicesTest::shareSheetStandInDiesWithTheSheet() {
    QFETCH(bool, sheetKept);
    QFETCH(int, standIns);
    // The stand-in speaks only for an app at the front.
    QWindow front;
    front.show();
    QVERIFY(QTest::qWaitForWindowActive(&front));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "opened");
    int called = 0;
    auto sheet = std::make_unique<courtmark::QtShareSheet>();
    sheet->setStandIn([&called] { ++called; }, 20);
    sheet->share({"shared img.png", "", ""});
    if (!sheetKept) sheet.reset();
    QTest::qWait(200);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(called, standIns);
}

CM_UI_TEST_MAIN(ServicesTest)
#include "services_test.moc"
