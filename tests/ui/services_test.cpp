// Qt services of the app that have rules of their own: the back key as the frames see it, the
// scoreboard's keys as the core gets them, the user's settings file over the shipped settings, the
// links the URL opener hands on, the app's own sounds, and the desktop share sheet's stand-in,
// which must not outlive the sheet.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <cstring>
#include <memory>

#include "core_mirror.h"
#include "deferred_sound.h"
#include "frame_driver.h"
#include "qt_services.h"
#include "share_services.h"
#include "ui_harness.h"
#include "user_settings.h"

using courtmark::ui::UiHarness;

class ServicesTest : public QObject {
    Q_OBJECT

  private slots:
    void backKeyAsTheFramesSeeIt_data();
    void backKeyAsTheFramesSeeIt();
    void boardKeysAsTheCoreGetsThem_data();
    void boardKeysAsTheCoreGetsThem();
    void userSettingsOverrideTheShipped();
    void theOpenerHandsOnNoLinkThatReadsAsAnOption_data();
    void theOpenerHandsOnNoLinkThatReadsAsAnOption();
    void soundsReadFromTheAppsResources();
    void shareSheetStandInDiesWithTheSheet_data();
    void shareSheetStandInDiesWithTheSheet();
    void thePngDecodesToThePicture_data();
    void thePngDecodesToThePicture();

  public slots:
    // Takes the share sheet's picture instead of the desktop's viewer.
    void opened(const QUrl&) {}
};

// The share's PNG read back by Qt's reader, pixel for pixel: one band and several (the bands'
// streams joined), rows like the one above, flat colour, noise and fine detail, every filter.
void ServicesTest::thePngDecodesToThePicture_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("look");
    QTest::newRow("one pixel") << 1 << 1 << "noise";
    QTest::newRow("one row") << 64 << 1 << "stripes";
    QTest::newRow("one band") << 7 << 127 << "noise";
    QTest::newRow("bands, flat with stripes") << 1080 << 2420 << "cards";
    QTest::newRow("bands, noise, odd size") << 513 << 1001 << "noise";
    QTest::newRow("bands, gradients") << 300 << 900 << "gradient";
}

void ServicesTest::thePngDecodesToThePicture() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, look);
    courtmark::RgbImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixels.data() +
                              (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                                  3;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                if (look == "noise")
                    p[c] = static_cast<std::uint8_t>(seed >> 24);
                else if (look == "stripes")
                    p[c] = static_cast<std::uint8_t>((x / 3 + c) % 2 ? 255 : 17);
                else if (look == "gradient")
                    p[c] = static_cast<std::uint8_t>(x * (c + 1) + y);
                else  // cards: flat bands, a line of text-like detail now and then
                    p[c] = (y / 200) % 2 == 0
                               ? 0xF2
                               : ((y % 200 < 40 && (x * 7 + y) % 11 < 4) ? 0x17 : 0xDD);
            }
        }
    }
    courtmark::QtPngEncoder png;
    const std::vector<std::uint8_t> bytes = png.encode(image);
    QVERIFY(!bytes.empty());
    const QImage decoded = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG")
                               .convertToFormat(QImage::Format_RGB888);
    QCOMPARE(decoded.size(), QSize(width, height));
    for (int y = 0; y < height; ++y) {
        const int row = y * width * 3;
        if (std::memcmp(decoded.constScanLine(y), image.pixels.data() + row,
                        static_cast<std::size_t>(width) * 3) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }
}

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

// Key events on the window and the presses the core gets, in order: each key the board answers
// by its own name, a held key once, the volume keys only while they are wanted, and nothing
// while a text field has the focus or a sheet is open.
void ServicesTest::boardKeysAsTheCoreGetsThem_data() {
    QTest::addColumn<QList<int>>("qtKeys");
    QTest::addColumn<QString>("state");  // "", "volume", "text", "sheet"
    QTest::addColumn<QList<int>>("presses");
    using K = courtmark::Key;
    const auto all = [](std::initializer_list<K> keys) {
        QList<int> out;
        for (K k : keys) out << static_cast<int>(k);
        return out;
    };
    QTest::newRow("every key of the board")
        << QList<int>{Qt::Key_Left,          Qt::Key_Right,     Qt::Key_Up,
                      Qt::Key_Down,          Qt::Key_PageUp,    Qt::Key_PageDown,
                      Qt::Key_MediaPrevious, Qt::Key_MediaNext, Qt::Key_Backspace}
        << ""
        << all({K::Left, K::Right, K::Up, K::Down, K::PageUp, K::PageDown, K::PreviousTrack,
                K::NextTrack, K::Backspace});
    QTest::newRow("other keys are not the board's")
        << QList<int>{Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete} << ""
        << QList<int>{};
    // -1: the key before it repeats, as a key held on a keyboard does.
    QTest::newRow("a held key, once")
        << QList<int>{Qt::Key_PageDown, -1, -1} << "" << all({K::PageDown});
    QTest::newRow("volume keys set the volume")
        << QList<int>{Qt::Key_VolumeUp, Qt::Key_VolumeDown} << "" << QList<int>{};
    QTest::newRow("volume keys, wanted") << QList<int>{Qt::Key_VolumeUp, Qt::Key_VolumeDown}
                                         << "volume" << all({K::VolumeUp, K::VolumeDown});
    QTest::newRow("a text field with the focus")
        << QList<int>{Qt::Key_Left, Qt::Key_Backspace} << "text" << QList<int>{};
    QTest::newRow("a sheet open") << QList<int>{Qt::Key_Right} << "sheet" << QList<int>{};
}

void ServicesTest::boardKeysAsTheCoreGetsThem() {
    QFETCH(QList<int>, qtKeys);
    QFETCH(QString, state);
    QFETCH(QList<int>, presses);
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    UiHarness ui(options);
    QVERIFY(ui.start());
    courtmark::QtKeyInput& keys = ui.app().keys();
    QObject sheet;
    if (state == "volume") keys.setVolumeKeysWanted(true);
    if (state == "sheet") ui.app().mirror().holdBack(&sheet, true);
    if (state == "text") {
        QQuickItem* field = ui.item("manager_mainMenu.editText1");
        QVERIFY(field != nullptr);
        ui.window()->requestActivate();
        field->forceActiveFocus();
        QTRY_VERIFY(QGuiApplication::focusObject() != nullptr &&
                    QGuiApplication::focusObject()->inherits("QQuickTextInput"));
    }
    keys.takePresses();
    int last = 0;
    for (int qtKey : qtKeys) {
        const bool repeat = qtKey == -1;
        const int code = repeat ? last : qtKey;
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(ui.window(), &down);
        if (!repeat) {
            QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &up);
        }
        last = code;
    }
    QList<int> got;
    for (courtmark::Key k : keys.takePresses()) got << static_cast<int>(k);
    QCOMPARE(got, presses);
    if (state == "sheet") ui.app().mirror().holdBack(&sheet, false);
}

void ServicesTest::userSettingsOverrideTheShipped() {
    const courtmark::Settings shipped = courtmark::Settings::shipped();
    const QString path = courtmark::userSettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            "# mine\n[courtmark]\nadPlacementId = test-placement\n"
            "facebookLink = -option\ntwitterLink = file:///etc/passwd\n"
            "instagramLink = https://example.com/mine\n");
    }
    const courtmark::Settings loaded = courtmark::loadSettings();
    QCOMPARE(loaded.adPlacementId, std::string("test-placement"));
    QCOMPARE(loaded.storePageLink, shipped.storePageLink);
    // Links this desktop may not open leave the shipped ones.
    QCOMPARE(loaded.facebookLink, shipped.facebookLink);
    QCOMPARE(loaded.twitterLink, shipped.twitterLink);
    QCOMPARE(loaded.instagramLink, std::string("https://example.com/mine"));
    {
        // The app's ads service is made with the placement in force.
        UiHarness ui;
        QCOMPARE(ui.app().ads().placementId(), std::string("test-placement"));
    }
    QVERIFY(QFile::remove(path));
    QCOMPARE(courtmark::loadSettings().adPlacementId, shipped.adPlacementId);
}

// A desktop's opener appends the encoded link to its program's command line and splits it
// into words: the link must be one word, and not one that starts like an option.
void ServicesTest::theOpenerHandsOnNoLinkThatReadsAsAnOption_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("handedOn");
    QTest::newRow("web link") << "https://example.com/courtmark?q=a%20b" << true;
    QTest::newRow("store link") << "market://details?id=app.courtmark.scorer" << true;
    QTest::newRow("option") << "-option" << false;
    QTest::newRow("long option") << "--help" << false;
    QTest::newRow("blank and option") << " -x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("relative") << "courtmark/page" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("blank inside") << "https://example.com/a -x" << false;
}

void ServicesTest::theOpenerHandsOnNoLinkThatReadsAsAnOption() {
    QFETCH(QString, link);
    QFETCH(bool, handedOn);
    const QUrl url = courtmark::openableLink(link.toStdString());
    QCOMPARE(!url.isEmpty(), handedOn);
    if (!handedOn) return;
    const QString encoded = QString::fromLatin1(url.toEncoded());
    QVERIFY(encoded.at(0).isLetter());
    QCOMPARE(QProcess::splitCommand(QStringLiteral("opener ") + encoded),
             (QStringList{QStringLiteral("opener"), encoded}));
}

// The build synthesises the clips into the sound module; a bad file, a wrong resource path or
// a module the app cannot find would leave the app silent without a word. Reading them needs
// no audio device. The music asked for before the module is there is
// not lost.
void ServicesTest::soundsReadFromTheAppsResources() {
    courtmark::DeferredSoundPlayer sound;
    sound.startMusic();
    QVERIFY(!sound.loaded());
    QVERIFY(sound.load());
    QVERIFY(sound.ready());
    QCOMPARE(sound.musicStarts(), 1);
    sound.playSplash();
    sound.playClick();
    QVERIFY(sound.ready());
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
