// The match history on the real views offscreen, as a person reaches it: the set-up screen's
// menu opens it, every kept match is a card with its date, sides, set scores and duration,
// a card opens the summary, the bin deletes after a Yes, and the exports go to the share
// sheet as files in the cache folder. Screenshots of the list and of a summary, at a small
// phone's size, are checked for the texts drawn where the cards say they are.

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "journeys.h"
#include "matchlog/data_lock.h"
#include "matchlog/match_log.h"
#include "session/host_session.h"
#include "share_services.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::savePicture;
using courtmark::ui::UiHarness;

namespace {

using namespace courtmark;

constexpr std::int64_t kFirstStart = courtmark::ui::kKeptDoubleStart;
constexpr std::int64_t kSecondStart = courtmark::ui::kKeptSingleStart;

QString localStart(std::int64_t millis) {
    return QDateTime::fromMSecsSinceEpoch(millis).toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

// Dark ink somewhere inside the item's area of the picture: its text was drawn there.
bool inkDrawnIn(const QImage& image, const QQuickItem* item) {
    const qreal dpr = image.devicePixelRatio();
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area = QRectF(scene.topLeft() * dpr, scene.size() * dpr).toAlignedRect() &
                       QRect(QPoint(0, 0), image.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < 110) return true;
        }
    }
    return false;
}

// An item by its objectName through the visual tree: a Repeater's cards are children of the
// list's items, not of the window's object tree.
QQuickItem* findItem(QQuickItem* from, const QString& name) {
    if (from == nullptr) return nullptr;
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

// Wholly inside the window: nothing of it is cut off at a small size.
bool insideWindow(const QQuickItem* item, const QQuickWindow* window) {
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(0, 0, window->width(), window->height()).contains(scene);
}

}  // namespace

class HistoryUiTest : public QObject {
    Q_OBJECT

  private slots:
    void listOpensDeletesAndExports();
    void aSecondRunShowsTheHistoryReadOnly();
};

// Another run holds the data folder: this one says so, lists the history it can read, and
// offers no delete.
void HistoryUiTest::aSecondRunShowsTheHistoryReadOnly() {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("matches.sqlite"));
    {
        MatchLog kept(database.toStdString());
        courtmark::ui::keepTwoMatches(kept);
    }
    const DataLock first(folder.path().toStdString());
    QVERIFY(first.held());
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    options.matchDatabase = database;
    UiHarness ui(options);
    QCOMPARE(courtmark::matchLog(ui.host()).access(), MatchLog::Access::ReadOnly);
    QVERIFY(ui.start());
    ui.window()->resize(360, 640);
    ui.settle(100);
    // The set-up screen tells it first.
    QCOMPARE(ui.item(QStringLiteral("manager_mainMenu.historyNoticeText"))->property("text"),
             QString::fromUtf8(kAlreadyRunning.source));
    QVERIFY(ui.tap(QStringLiteral("manager_mainMenu.historyNoticeOk")));
    ui.advance(0.6);
    ui.settle();
    QVERIFY(ui.tap(QStringLiteral("menuButton")));
    ui.settle();
    QVERIFY(ui.tap(QStringLiteral("historyLink.historyButton")));
    ui.advance(0.6);
    QCOMPARE(ui.screen(), QStringLiteral("History"));
    ui.settle();
    const QImage shot = ui.screenshot(QStringLiteral("history-read-only"));
    CM_SHOWS(ui, drawsText(shot, QStringLiteral("matchHistory.historyNotice")));
    QCOMPARE(ui.item(QStringLiteral("matchHistory.historyNotice"))->property("text"),
             QString::fromUtf8(kAlreadyRunning.source));
    CM_SHOWS(ui, drawsText(shot, QStringLiteral("matchHistory.historyList/0/1")));
    QVERIFY(!ui.host()
                 .scene()
                 .findController("matchHistory")
                 ->field("historyList")
                 ->child(0)
                 ->child(6)
                 ->visible());
}

void HistoryUiTest::listOpensDeletesAndExports() {
    courtmark::ui::DesktopCatcher desktop;
    const qsizetype keptBefore = courtmark::ui::keptPictures().size();
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    UiHarness ui(options);
    MatchLog& log = courtmark::matchLog(ui.host());
    courtmark::ui::keepTwoMatches(log);

    QVERIFY(ui.start());
    ui.window()->resize(360, 640);
    ui.settle(100);
    QVERIFY(ui.tap(QStringLiteral("menuButton")));
    ui.settle();
    QVERIFY(ui.tap(QStringLiteral("historyLink.historyButton")));
    ui.advance(0.6);
    QCOMPARE(ui.screen(), QStringLiteral("History"));
    ui.settle();

    const auto item = [&](const QString& name) {
        QQuickItem* found = ui.item(name);
        return found != nullptr ? found : findItem(ui.window()->contentItem(), name);
    };
    const auto shown = [&](const QString& name) {
        const QQuickItem* found = item(name);
        return found != nullptr && found->isVisible();
    };
    // A finger on the item's centre.
    const auto tap = [&](const QString& name) {
        QQuickItem* target = item(name);
        if (target == nullptr || !target->isVisible() || !target->isEnabled()) return false;
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
        return true;
    };
    const auto text = [&](const QString& name) {
        const QQuickItem* found = item(name);
        return found == nullptr ? QStringLiteral("<none>") : found->property("text").toString();
    };
    const QString row0 = QStringLiteral("matchHistory.historyList/0/");
    const QString row1 = QStringLiteral("matchHistory.historyList/1/");
    QCOMPARE(text(row0 + "0"), localStart(kSecondStart));
    QCOMPARE(text(row0 + "1"), QStringLiteral("LEE v/s KIM"));
    QCOMPARE(text(row0 + "2"), QStringLiteral("2 : 1"));
    QCOMPARE(text(row0 + "3"), QStringLiteral("00:00:03"));
    QVERIFY(shown(row0 + "4"));
    QCOMPARE(text(row0 + "4"), QStringLiteral("abandoned"));
    QCOMPARE(text(row1 + "0"), localStart(kFirstStart));
    QCOMPARE(text(row1 + "1"), QStringLiteral("ANN / BEA v/s CID / DOT"));
    QCOMPARE(text(row1 + "2"), QStringLiteral("21 : 15  18 : 21  21 : 19"));
    QCOMPARE(text(row1 + "3"), QStringLiteral("00:01:55"));
    QVERIFY(!shown(row1 + "4"));
    QVERIFY(!shown(QStringLiteral("matchHistory.emptyText")));

    const QImage list = ui.screenshot(QStringLiteral("history-list"));
    QCOMPARE(list.width(), qRound(360 * list.devicePixelRatio()));
    for (const QString& name : {row0 + "0", row0 + "1", row0 + "2", row0 + "3", row0 + "4",
                                row1 + "1", row1 + "2", row1 + "3"}) {
        QVERIFY2(insideWindow(item(name), ui.window()), qPrintable(name));
        QVERIFY2(inkDrawnIn(list, item(name)), qPrintable(name));
    }
    for (const char* button :
         {"matchHistory.historyList/0/6", "matchHistory.exportCsvBtn", "matchHistory.exportJsonBtn",
          "matchHistory.importBtn", "matchHistory.importPath", "matchHistory.backBtn"}) {
        const QQuickItem* found = item(QString::fromLatin1(button));
        QVERIFY2(found != nullptr && insideWindow(found, ui.window()), button);
        QVERIFY2(found->height() >= 48 && found->width() >= 48, button);
    }

    // The finished match as its summary.
    QVERIFY(tap(row1 + "5"));
    ui.advance(0.6);
    ui.settle();
    QVERIFY(shown(QStringLiteral("matchHistory.summaryScreen")));
    QCOMPARE(text(QStringLiteral("matchHistory.finalResult")),
             QStringLiteral("ANN / BEA team has won the match."));
    QCOMPARE(text(QStringLiteral("matchHistory.matchBetween")),
             QStringLiteral("ANN / BEA v/s CID / DOT  2 - 1"));
    QCOMPARE(text(QStringLiteral("matchHistory.tossOwnBy")),
             QStringLiteral("CID / DOT had won the toss and selected the court."));
    const QImage summary = ui.screenshot(QStringLiteral("history-summary"));
    for (const char* label :
         {"matchHistory.finalResult", "matchHistory.matchBetween", "matchHistory.tossOwnBy"})
        QVERIFY2(inkDrawnIn(summary, item(QString::fromLatin1(label))), label);

    // Shared, the picture is the whole summary at 1080 pixels, however little of it the small
    // window shows: the result band on top, below it the three games' graphs in both colours.
    QVERIFY(shown(QStringLiteral("scoreGraphs")));
    const QString picturePath = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                QStringLiteral("/shared img.png");
    QFile::remove(picturePath);
    QVERIFY(tap(QStringLiteral("matchHistory.shareBtnOnFinal")));
    ui.advance(0.6);
    const QImage picture = QImage(picturePath).convertToFormat(QImage::Format_RGB888);
    savePicture(picture,
                QDir(UiHarness::outputFolder()).filePath(QStringLiteral("history-shared.png")));
    QCOMPARE(picture.width(), 1080);
    QVERIFY2(picture.height() > 2 * ui.window()->height(),
             qPrintable(QString::number(picture.height())));
    QVERIFY(UiHarness::share(picture, QRect(0, 0, 1080, 320), ui.theme("court")) > 0.6);
    const QRect lower(0, picture.height() / 2, 1080, picture.height() / 2);
    for (const char* colour : {"team1", "team2", "shuttle"})
        QVERIFY2(UiHarness::share(picture, lower, ui.theme(colour), 20) > 0.001, colour);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ui.advance(0.2);
    QVERIFY(shown(QStringLiteral("matchHistory.shareBtnOnFinal")));
    // Kept in the user's pictures folder, not opened in a viewer.
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(courtmark::ui::keptPictures().size(), keptBefore + 1);

    // Back: the list again.
    ui.backDown();
    ui.advance(0.1);
    ui.backUp();
    ui.advance(0.1);
    ui.settle();
    QVERIFY(!shown(QStringLiteral("matchHistory.summaryScreen")));
    QCOMPARE(ui.screen(), QStringLiteral("History"));

    // The CSV export, written on the worker thread: a file in the documents folder, which the
    // notice of a kept file names (the same card as a kept picture's); nothing opens the file,
    // and the folder opens only when asked.
    const QString message = QStringLiteral("matchHistory.historyMessage");
    const QString notice = QStringLiteral("savedPictureNotice");
    const QString headline = QStringLiteral("savedFileHeadline");
    const QString exportSaved = QStringLiteral("Export saved in your documents folder:");
    const auto waitFor = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            QTest::qWait(10);
            ui.advance(0.02);
        }
        ui.settle();
    };
    QVERIFY(tap(QStringLiteral("matchHistory.exportCsvBtn")));
    ui.advance(0.6);
    waitFor([&] { return shown(notice) && text(headline) == exportSaved; });
    const QString documents = courtmark::QtShareSheet::documentFolder();
    QVERIFY(!documents.startsWith(QDir::homePath() + QStringLiteral("/Documents")));
    const QString csv = documents + QStringLiteral("/courtmark-matches.csv");
    QVERIFY(shown(notice));
    QCOMPARE(text(headline), exportSaved);
    QCOMPARE(text(QStringLiteral("savedPictureFolder")), documents);
    QCOMPARE(text(message), QString());
    const QImage savedShot = ui.screenshot(QStringLiteral("history-export-saved"));
    CM_SHOWS(ui, drawsText(savedShot, headline));
    CM_SHOWS(ui, drawsText(savedShot, QStringLiteral("savedPictureFolder")));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("started,ended,outcome"));
    QCOMPARE(desktop.urls.size(), 0);
    QVERIFY(tap(QStringLiteral("savedPictureOpenFolder")));
    ui.advance(0.1);
    ui.settle();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(documents)});
    QVERIFY(!shown(notice));
    desktop.urls.clear();

    // Delete the abandoned match: the finished one moves up.
    QVERIFY(tap(row0 + "6"));
    ui.advance(0.6);
    ui.settle();
    QVERIFY(shown(QStringLiteral("matchHistory.deleteConfirmation")));
    QCOMPARE(text(QStringLiteral("matchHistory.deleteText")), QStringLiteral("Delete this match?"));
    QVERIFY(tap(QStringLiteral("matchHistory.deleteYesBtn")));
    ui.advance(0.6);
    ui.settle();
    QCOMPARE(text(row0 + "1"), QStringLiteral("ANN / BEA v/s CID / DOT"));
    QVERIFY(!shown(QStringLiteral("matchHistory.historyList/1")));
    QCOMPARE(log.matches().size(), std::size_t{1});

    // The JSON export comes back in: deleted, the match is imported again as a new card.
    QVERIFY(tap(QStringLiteral("matchHistory.exportJsonBtn")));
    ui.advance(0.6);
    waitFor([&] { return shown(notice); });
    QVERIFY(QFile::exists(documents + QStringLiteral("/courtmark-matches.json")));
    QCOMPARE(text(headline), exportSaved);
    QVERIFY(tap(QStringLiteral("savedPictureClose")));
    ui.advance(0.1);
    ui.settle();
    QVERIFY(!shown(notice));
    QCOMPARE(desktop.urls.size(), 0);
    QVERIFY(tap(row0 + "6"));
    ui.advance(0.6);
    QVERIFY(tap(QStringLiteral("matchHistory.deleteYesBtn")));
    ui.advance(0.6);
    ui.settle();
    QVERIFY(shown(QStringLiteral("matchHistory.emptyText")));
    QVERIFY(tap(QStringLiteral("matchHistory.importBtn")));
    ui.advance(0.6);
    for (int i = 0; i < 500 && !text(message).startsWith(QStringLiteral("Added")); ++i) {
        QTest::qWait(10);
        ui.advance(0.02);
    }
    ui.settle();
    QCOMPARE(text(QStringLiteral("matchHistory.historyMessage")), QStringLiteral("Added 1 match"));
    QVERIFY(shown(row0 + "1"));
    QCOMPARE(text(row0 + "2"), QStringLiteral("21 : 15  18 : 21  21 : 19"));
    ui.screenshot(QStringLiteral("history-imported"));

    // Back leaves for the set-up.
    ui.backDown();
    ui.advance(0.1);
    ui.backUp();
    ui.advance(0.1);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
}

CM_UI_TEST_MAIN(HistoryUiTest)
#include "history_ui_test.moc"
