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

#include "shell/host.h"
#include "ui_harness.h"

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

// Receives what the app hands to the desktop.
class DesktopCatcher : public QObject {
    Q_OBJECT

  public:
    DesktopCatcher() {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
    }
    ~DesktopCatcher() override {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> urls;

  public slots:
    void opened(const QUrl& url) { urls.append(url); }
};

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
};

void ShareUiTest::summarySharesThePictureOfTheDetailsPanel() {
    DesktopCatcher desktop;
    QFile::remove(screenshotPath());
    // One rally from the end of an 11-point single set.
    UiHarness ui({.startScreen = "GamePlay",
                  .record = {{"Set", 1},
                             {"noOfPoints", 11},
                             {"Team1Name", std::string("REDS")},
                             {"Team2Name", std::string("BLUES")},
                             {"TeamAScore", 10},
                             {"TeamBScore", 4},
                             {"serve", 1}}});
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
    const QImage before = ui.screenshot("share-0-summary");

    QVERIFY(ui.tap("gamePlayManager.shareBtnOnFinal"));
    ui.advance(0.48);
    QVERIFY(!QFile::exists(screenshotPath()));
    ui.advance(0.02);
    QVERIFY2(QFile::exists(screenshotPath()), qPrintable(screenshotPath()));

    const qreal dpr = ui.window()->devicePixelRatio();
    const QSize devicePixels = (QSizeF(ui.window()->size()) * dpr).toSize();
    const PngHeader header = readHeader(screenshotPath());
    QVERIFY(header.signature);
    QCOMPARE(header.bitDepth, 8);
    QCOMPARE(header.colourType, 2);
    QCOMPARE(QSize(int(header.width), int(header.height)), devicePixels);
    const QImage shared(screenshotPath());
    QCOMPARE(shared.size(), devicePixels);
    shared.save(QDir(UiHarness::outputFolder()).filePath(QStringLiteral("share-1-shared.png")));

    // The picture is the window as it stood once the panel was up and the buttons gone,
    // not a frame earlier and not half drawn.
    QVERIFY(ui.isShown("gamePlayManager.shareDetails"));
    QVERIFY(!ui.isShown("gamePlayManager.mainMenuBtnOnFinal"));
    QVERIFY(!ui.isShown("gamePlayManager.shareBtnOnFinal"));
    ui.settle();
    const QImage sharing = ui.screenshot("share-2-sharing").convertToFormat(QImage::Format_RGB888);
    QVERIFY(shared.convertToFormat(QImage::Format_RGB888) == sharing);
    const QRect panel = deviceRect(ui.item("gamePlayManager.shareDetails"), dpr);
    QVERIFY(!panel.isEmpty());
    QVERIFY(before.convertToFormat(QImage::Format_RGB888).copy(panel) != sharing.copy(panel));

    // The desktop's share sheet: the picture opened, the message ready to paste.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(screenshotPath())});
    QCOMPARE(QGuiApplication::clipboard()->text(), kMessage);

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
    QCOMPARE(desktop.urls.size(), 1);
}

void ShareUiTest::linksMenuSharesTheAppAndOpensEveryLink() {
    DesktopCatcher desktop;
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
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(screenshotPath())});
    QCOMPARE(QGuiApplication::clipboard()->text(), kMessage);

    // While the panel is up it takes the touches; the focus change closes it.
    ui.tap("socialShare.rateButton");
    ui.advance(1.0);
    QCOMPARE(desktop.urls.size(), 1);
    focusGoesAwayAndBack();
    ui.advance(0.1);
    QVERIFY(!ui.isShown("socialShare.shareImage"));
}

// A folder where the picture should go: the write fails, the panel says so on screen, no
// share sheet is asked, and the panel closes by itself.
void ShareUiTest::aPictureThatCannotBeWrittenIsNotShared() {
    DesktopCatcher desktop;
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
    ui.advance(3.0);
    QVERIFY(!ui.isShown("socialShare.shareImage"));
    QVERIFY(desktop.urls.isEmpty());
    QVERIFY(QDir(screenshotPath()).removeRecursively());
}

CM_UI_TEST_MAIN(ShareUiTest)
#include "share_ui_test.moc"
