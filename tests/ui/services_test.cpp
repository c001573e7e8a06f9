// Qt services of the app that have rules of their own: the back key as the frames see it, the
// user's settings file over the shipped settings, and the app's own sounds.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>

#include "deferred_sound.h"
#include "frame_driver.h"
#include "qt_services.h"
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

// The build synthesises the clips into the sound module; a bad file, a wrong resource path or
// a module the app cannot find would leave the app silent without a word. Decoding needs no
// audio device. The music asked for before the module is there is not lost.
void ServicesTest::soundsDecodeFromTheAppsResources() {
    courtmark::DeferredSoundPlayer sound;
    sound.startMusic();
    QVERIFY(!sound.loaded());
    QVERIFY(sound.load());
    QTRY_VERIFY_WITH_TIMEOUT(sound.ready(), 5000);
    QCOMPARE(sound.musicStarts(), 1);
}

CM_UI_TEST_MAIN(ServicesTest)
#include "services_test.moc"
