// Sharing as a person does it, on the real views offscreen: the summary's share button and
// the links menu write "shared img.png" into the cache folder, a true 8-bit RGB PNG of the
// window in device pixels showing what was on screen in the frame the share began; the
// next focus change puts the screen back. The desktop's share sheet and URL opener are
// caught at QDesktopServices.

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include "journeys.h"
#include "share_services.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::HarnessOptions;
using courtmark::ui::savePicture;
using courtmark::ui::UiHarness;

namespace {

const QString kStoreLink =
    QStringLiteral("https://play.google.com/store/apps/details?id=app.courtmark.scorer");
const QString kMessage =
    QStringLiteral("\nDownload the app 'Courtmark' on play store at \n") + kStoreLink;

QString screenshotPath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/shared img.png");
}

struct PngHeader {
    bool signature = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

// The file's own header, not what a decoder makes of it: an RGBA or palette file would load
// as an image just as well.
PngHeader readHeader(const QString& path) {
    PngHeader header;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return header;
    const QByteArray bytes = file.read(33);
    if (bytes.size() < 33) return header;
    header.signature = bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) &&
                       bytes.mid(12, 4) == QByteArray("IHDR");
    const auto be32 = [&](int at) {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    };
    header.width = be32(16);
    header.height = be32(20);
    header.bitDepth = static_cast<uchar>(bytes[24]);
    header.colourType = static_cast<uchar>(bytes[25]);
    return header;
}

// Where an item is drawn in a picture of the window, in device pixels.
QRect deviceRect(const QQuickItem* item, qreal dpr) {
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(scene.topLeft() * dpr, scene.size() * dpr).toAlignedRect();
}

// One game to 15 of a double match, one rally from its end at 14-7: level to 7-7, then team 1
// ran away with every rally, so the interval fell at the fifteenth.
HarnessOptions lateDoubleGame() {
    std::string a;
    std::string b;
    int scoreA = 0;
    int scoreB = 0;
    for (int i = 0; i < 14; ++i) {
        const bool first = i % 2 == 0;
        a += first ? " " + std::to_string(++scoreA) : std::string(" -");
        b += first ? std::string(" -") : " " + std::to_string(++scoreB);
    }
    while (scoreA < 14) {
        a += " " + std::to_string(++scoreA);
        b += " -";
    }
    return {.startScreen = "GamePlay",
            .record = {{"Set", 1},
                       {"noOfPoints", 15},
                       {"match", 2},
                       {"Team1Name", std::string("LEE")},
                       {"Teamd1Name", std::string("PARK")},
                       {"Team2Name", std::string("KIM")},
                       {"Teamd2Name", std::string("CHO")},
                       {"toss", 1},
                       {"choiceSelected", 1},
                       {"TeamAScore", 14},
                       {"TeamBScore", 7},
                       {"serve", 1},
                       {"finalSet1ADisplayScore", a},
                       {"finalSet1BDisplayScore", b}}};
}

// The texts an item draws, in their order.
QStringList textsOf(const QQuickItem* item) {
    QStringList texts;
    if (item == nullptr || !item->isVisible()) return texts;
    if (item->inherits("QQuickText")) texts << item->property("text").toString();
    for (const QQuickItem* child : item->childItems()) texts << textsOf(child);
    return texts;
}

// The platform telling the app it went to the back and came to the front again (or the
// other way): the share sheet taking the focus, and giving it back.
void focusGoesAwayAndBack() {
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

}  // namespace

class ShareUiTest : public QObject {
    Q_OBJECT

  private slots:
    void summarySharesThePictureOfTheDetailsPanel();
    void linksMenuSharesTheAppAndOpensEveryLink();
    void aPictureThatCannotBeWrittenIsNotShared();
    void theSharedPictureIsTheWholeSummaryWhateverTheWindowShows();
};

void ShareUiTest::summarySharesThePictureOfTheDetailsPanel() {
    courtmark::ui::DesktopCatcher desktop;
    const qsizetype keptBefore = courtmark::ui::keptPictures().size();
    QFile::remove(screenshotPath());
    UiHarness ui(courtmark::ui::oneRallyFromTheEnd());
    QVERIFY(ui.start());
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team1Plus"));
    ui.advance(1.0);
    ui.settle();
    QVERIFY(ui.tap("gamePlayManager.resultOk"));
    ui.advance(0.5);
    ui.settle();
    QVERIFY(ui.isShown("gamePlayManager.shareScreen"));
    QVERIFY(ui.isShown("gamePlayManager.mainMenuBtnOnFinal"));
    QVERIFY(ui.isShown("gamePlayManager.shareBtnOnFinal"));
    QVERIFY(!ui.isShown("gamePlayManager.shareDetails"));
    ui.screenshot("share-0-summary");

    QVERIFY(ui.tap("gamePlayManager.shareBtnOnFinal"));
    ui.advance(0.48);
    QVERIFY(!QFile::exists(screenshotPath()));
    ui.advance(0.02);
    QVERIFY2(QFile::exists(screenshotPath()), qPrintable(screenshotPath()));

    const PngHeader header = readHeader(screenshotPath());
    QVERIFY(header.signature);
    QCOMPARE(header.bitDepth, 8);
    QCOMPARE(header.colourType, 2);
    // The summary drawn on its own at the picture's width, not the window.
    QCOMPARE(int(header.width), 1080);
    const QImage shared(screenshotPath());
    QCOMPARE(shared.width(), 1080);
    savePicture(shared,
                QDir(UiHarness::outputFolder()).filePath(QStringLiteral("share-1-shared.png")));

    // The share runs with the panel up and the buttons gone.
    QVERIFY(ui.isShown("gamePlayManager.shareDetails"));
    QVERIFY(!ui.isShown("gamePlayManager.mainMenuBtnOnFinal"));
    QVERIFY(!ui.isShown("gamePlayManager.shareBtnOnFinal"));
    ui.settle();
    const QImage sharing = ui.screenshot("share-2-sharing").convertToFormat(QImage::Format_RGB888);
    const qreal dpr = ui.window()->devicePixelRatio();

    // The desktop's share sheet: the picture kept in the user's pictures folder, byte for
    // byte, no viewer started, the message ready to paste; the window says where.
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(courtmark::ui::keptPictures().size(), keptBefore + 1);
    QFile sharedFile(screenshotPath()), keptFile(courtmark::ui::keptPictures().last());
    QVERIFY(sharedFile.open(QIODevice::ReadOnly) && keptFile.open(QIODevice::ReadOnly));
    QVERIFY(sharedFile.readAll() == keptFile.readAll());
    QCOMPARE(QGuiApplication::clipboard()->text(), kMessage);
    ui.settle();
    QVERIFY(ui.isShown("savedPictureNotice"));
    QCOMPARE(ui.item("savedPictureFolder")->property("text").toString(),
             courtmark::QtShareSheet::pictureFolder());
    ui.screenshot("share-2b-saved-notice");

    // The share sheet takes the focus and gives it back: 0.1 s later the summary is whole.
    focusGoesAwayAndBack();
    ui.advance(0.08);
    QVERIFY(ui.isShown("gamePlayManager.shareDetails"));
    ui.advance(0.02);
    QVERIFY(!ui.isShown("gamePlayManager.shareDetails"));
    QVERIFY(ui.isShown("gamePlayManager.mainMenuBtnOnFinal"));
    QVERIFY(ui.isShown("gamePlayManager.shareBtnOnFinal"));
    ui.settle();
    const QImage after = ui.screenshot("share-3-after").convertToFormat(QImage::Format_RGB888);
    // The two buttons are drawn again where the picture had none.
    for (const char* button :
         {"gamePlayManager.mainMenuBtnOnFinal", "gamePlayManager.shareBtnOnFinal"}) {
        const QRect area = deviceRect(ui.item(QString::fromLatin1(button)), dpr);
        QVERIFY2(after.copy(area) != sharing.copy(area), button);
    }
    ui.advance(2.0);
    QVERIFY(desktop.urls.isEmpty());
    // The notice opens the folder, and goes.
    QVERIFY(ui.tap("savedPictureOpenFolder"));
    ui.settle();
    QCOMPARE(desktop.urls,
             QList<QUrl>{QUrl::fromLocalFile(courtmark::QtShareSheet::pictureFolder())});
    QVERIFY(!ui.isShown("savedPictureNotice"));
}

void ShareUiTest::linksMenuSharesTheAppAndOpensEveryLink() {
    courtmark::ui::DesktopCatcher desktop;
    const qsizetype keptBefore = courtmark::ui::keptPictures().size();
    QFile::remove(screenshotPath());
    UiHarness ui({.startScreen = "MainMenu", .record = {}});
    QVERIFY(ui.start());
    ui.settle(100);
    QVERIFY(ui.tap("menuButton"));
    ui.settle();
    const QImage menu = ui.screenshot("share-links-menu");
    // The sheet is up, every link drawn on it.
    for (const char* button : {"shareButton", "rateButton", "moreAppsButton", "facebookButton",
                               "twitterButton", "googlePlusButton", "instagramButton"})
        CM_SHOWS(ui, drawsSomething(menu, QStringLiteral("socialShare.") + QLatin1String(button)));

    // Each link 0.5 s after its press, in the menu's order.
    const QStringList buttons = {"rateButton",    "moreAppsButton",   "facebookButton",
                                 "twitterButton", "googlePlusButton", "instagramButton"};
    const QList<QUrl> links = {
        QUrl(kStoreLink),
        QUrl(QStringLiteral("https://play.google.com/store/search?q=pub:Courtmark%20Apps")),
        QUrl(QStringLiteral("https://www.facebook.com/courtmarkapp")),
        QUrl(QStringLiteral("https://twitter.com/courtmarkapp")),
        QUrl(QStringLiteral("https://plus.google.com/+CourtmarkApp")),
        QUrl(QStringLiteral("https://www.instagram.com/courtmarkapp"))};
    for (int i = 0; i < buttons.size(); ++i) {
        QVERIFY2(ui.tap(QStringLiteral("socialShare.") + buttons[i]), qPrintable(buttons[i]));
        ui.advance(0.48);
        QCOMPARE(desktop.urls.size(), i);
        ui.advance(0.02);
        QCOMPARE(desktop.urls.size(), i + 1);
        QCOMPARE(desktop.urls.last(), links[i]);
    }
    desktop.urls.clear();

    // Sharing the app: the app share panel fills the window, and that is the picture.
    QVERIFY(!ui.isShown("socialShare.shareImage"));
    QVERIFY(ui.tap("socialShare.shareButton"));
    ui.advance(0.5);
    QVERIFY(ui.isShown("socialShare.shareImage"));
    QVERIFY(QFile::exists(screenshotPath()));
    const QImage shared(screenshotPath());
    const qreal dpr = ui.window()->devicePixelRatio();
    QCOMPARE(shared.size(), (QSizeF(ui.window()->size()) * dpr).toSize());
    QCOMPARE(readHeader(screenshotPath()).colourType, 2);
    QCOMPARE(deviceRect(ui.item("socialShare.shareImage"), dpr),
             QRect(QPoint(0, 0), shared.size()));
    ui.settle();
    QVERIFY(shared.convertToFormat(QImage::Format_RGB888) ==
            ui.screenshot("share-4-app").convertToFormat(QImage::Format_RGB888));
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(courtmark::ui::keptPictures().size(), keptBefore + 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), kMessage);

    // While the panel is up it takes the touches; the focus change closes it.
    ui.tap("socialShare.rateButton");
    ui.advance(1.0);
    QVERIFY(desktop.urls.isEmpty());
    focusGoesAwayAndBack();
    ui.advance(0.1);
    QVERIFY(!ui.isShown("socialShare.shareImage"));
}

// A folder where the picture should go: the write fails, the panel says so on screen, no
// share sheet is asked, and the panel closes by itself.
void ShareUiTest::aPictureThatCannotBeWrittenIsNotShared() {
    courtmark::ui::DesktopCatcher desktop;
    const qsizetype keptBefore = courtmark::ui::keptPictures().size();
    QFile::remove(screenshotPath());
    QVERIFY(QDir().mkpath(screenshotPath()));
    UiHarness ui({.startScreen = "MainMenu", .record = {}});
    QVERIFY(ui.start());
    ui.settle(100);
    QVERIFY(ui.tap("menuButton"));
    ui.settle();
    QVERIFY(!ui.isShown("shareApp.saveFailed"));
    QVERIFY(ui.tap("socialShare.shareButton"));
    // The write fails at the end of the frame that shows the panel; the next frame shows why.
    ui.advance(0.52);
    ui.settle();
    QVERIFY(ui.isShown("socialShare.shareImage"));
    QVERIFY(ui.isShown("shareApp.saveFailed"));
    const QQuickItem* notice = ui.item("shareApp.saveFailed");
    QCOMPARE(notice->property("text").toString(), QStringLiteral("Could not save the picture"));
    const qreal dpr = ui.window()->devicePixelRatio();
    const QRect area = deviceRect(notice, dpr);
    QVERIFY(!area.isEmpty());
    QVERIFY(QRect(QPoint(0, 0), (QSizeF(ui.window()->size()) * dpr).toSize()).contains(area));
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(courtmark::ui::keptPictures().size(), keptBefore);
    ui.advance(3.0);
    QVERIFY(!ui.isShown("socialShare.shareImage"));
    QVERIFY(desktop.urls.isEmpty());
    QVERIFY(QDir(screenshotPath()).removeRecursively());
}

// Shared from a small window with the summary scrolled to its end, and again from a large one
// unscrolled: the same picture, 1080 pixels wide, with the result band, the result and both
// sides' score lines; the summary on screen draws the same graph.
void ShareUiTest::theSharedPictureIsTheWholeSummaryWhateverTheWindowShows() {
    courtmark::ui::DesktopCatcher desktop;
    const qsizetype keptBefore = courtmark::ui::keptPictures().size();
    UiHarness ui(lateDoubleGame());
    QVERIFY(ui.start());
    ui.window()->resize(360, 640);
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team1Plus"));
    ui.advance(1.0);
    QVERIFY(ui.tap("gamePlayManager.resultOk"));
    ui.advance(0.5);
    ui.settle();
    QVERIFY(ui.isShown("gamePlayManager.shareScreen"));
    QVERIFY(courtmark::ui::scrollIntoView(ui, QStringLiteral("scoreGraphs")));

    // On screen, scrolled into view: the game's graph in both colours and the interval's thin
    // gold rule, the whole card inside the window (so no gold of the band's trophy counts).
    QVERIFY(ui.isShown("scoreGraphs"));
    const QImage screen = ui.screenshot("share-graph-on-screen");
    const QRect graph = ui.area("scoreGraphs");
    QVERIFY(!graph.isEmpty());
    QVERIFY(QRect(QPoint(0, 0), ui.window()->size()).contains(graph));
    const std::pair<const char*, double> drawn[] = {
        {"team1", 0.004}, {"team2", 0.004}, {"shuttle", 0.0015}};
    for (const auto& [colour, atLeast] : drawn)
        QVERIFY2(UiHarness::share(screen, graph, ui.theme(colour), 20) > atLeast, colour);
    // The result is scrolled out of the window.
    const QRect result = ui.area("gamePlayManager.finalResult");
    QVERIFY2(!QRect(QPoint(0, 0), ui.window()->size()).intersects(result),
             "the result is still in view: the check would not show anything");

    // Further down, the statistics of the game's log: the one rally played, 15-7 from 14-7,
    // won by team 1 on its serve; a game's first rally has no time.
    QVERIFY(courtmark::ui::scrollIntoView(ui, QStringLiteral("matchStatistics")));
    const QImage statistics = ui.screenshot("share-statistics-on-screen");
    CM_SHOWS(ui, drawsSomething(statistics, QStringLiteral("statisticsRow0")));
    CM_SHOWS(ui, drawsSomething(statistics, QStringLiteral("statisticsRow5")));
    QCOMPARE(textsOf(ui.item(QStringLiteral("statisticsRow0"))),
             (QStringList{"Points won on serve", "1", "0"}));
    QCOMPARE(textsOf(ui.item(QStringLiteral("statisticsRow3"))),
             (QStringList{"Largest lead", "8", "0"}));
    QCOMPARE(textsOf(ui.item(QStringLiteral("statisticsRow5"))), (QStringList{"Rallies", "1"}));
    QVERIFY(ui.item(QStringLiteral("statisticsRow6")) == nullptr);
    // Each side's column is headed by its graph's colour.
    QVERIFY(UiHarness::share(statistics, ui.area(QStringLiteral("statisticsSide1")),
                             ui.theme("team1"), 20) > 0.8);
    QVERIFY(UiHarness::share(statistics, ui.area(QStringLiteral("statisticsSide2")),
                             ui.theme("team2"), 20) > 0.8);

    const auto share = [&](const QString& shot) {
        QFile::remove(screenshotPath());
        if (!ui.tap("gamePlayManager.shareBtnOnFinal")) return QImage();
        ui.advance(0.5);
        const QImage picture = QImage(screenshotPath()).convertToFormat(QImage::Format_RGB888);
        savePicture(picture,
                    QDir(UiHarness::outputFolder()).filePath(shot + QStringLiteral(".png")));
        focusGoesAwayAndBack();
        ui.advance(0.2);
        return picture;
    };
    const QImage scrolled = share(QStringLiteral("share-scrolled-360x640"));
    QCOMPARE(readHeader(screenshotPath()).colourType, 2);
    QCOMPARE(scrolled.width(), 1080);
    QVERIFY2(scrolled.height() > 1200, qPrintable(QString::number(scrolled.height())));

    // The band at the top, the result in the first card below it, the graph further down.
    const QRect band(0, 0, 1080, 320);
    QVERIFY(UiHarness::share(scrolled, band, ui.theme("court")) > 0.6);
    const QRect resultRows(40, 400, 1000, 100);
    QVERIFY(UiHarness::share(scrolled, resultRows, ui.theme("ink"), 30) > 0.01);
    QVERIFY(UiHarness::colours(scrolled, resultRows) > 8);
    const QRect lower(0, scrolled.height() / 2, 1080, scrolled.height() / 2);
    // The two lines, and the thinner rule of the interval.
    const std::pair<const char*, double> marks[] = {
        {"team1", 0.002}, {"team2", 0.002}, {"shuttle", 0.0005}};
    for (const auto& [colour, atLeast] : marks)
        QVERIFY2(UiHarness::share(scrolled, lower, ui.theme(colour), 20) > atLeast, colour);
    // The statistics come last, above the foot's margin: their rows, banded, with their
    // figures in ink.
    const QRect foot(40, scrolled.height() - 40 - 300, 1000, 300);
    QVERIFY(UiHarness::share(scrolled, foot, ui.theme("surfaceSunk"), 4) > 0.2);
    QVERIFY(UiHarness::share(scrolled, foot, ui.theme("ink"), 30) > 0.005);

    // A large window, nothing scrolled: the very same picture.
    ui.window()->resize(800, 1280);
    ui.settle();
    QVERIFY(ui.isShown("gamePlayManager.shareBtnOnFinal"));
    const QImage whole = share(QStringLiteral("share-unscrolled-800x1280"));
    QVERIFY(whole == scrolled);
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(courtmark::ui::keptPictures().size(), keptBefore + 2);
}

CM_UI_TEST_MAIN(ShareUiTest)
#include "share_ui_test.moc"
