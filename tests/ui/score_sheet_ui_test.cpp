// The score sheet off the phone, as a person makes it from the scoreboard's summary: kept in the
// documents folder as a real PDF, the same notice as a shared picture's saying where, a second
// sheet of the match beside the first rather than over it, and the folder opened from the
// notice.

#include <QDir>
#include <QFile>
#include <QTest>

#include "journeys.h"
#include "share_services.h"
#include "ui_harness.h"

namespace {

using courtmark::QtShareSheet;
using courtmark::ui::UiHarness;

QStringList keptSheets() {
    return courtmark::ui::keptFiles(QtShareSheet::documentFolder(), QStringLiteral("*.pdf"));
}

QString textOf(UiHarness& ui, const char* name) {
    QQuickItem* item = ui.item(QString::fromLatin1(name));
    return item != nullptr ? item->property("text").toString() : QString();
}

class ScoreSheetUiTest : public QObject {
    Q_OBJECT

  private slots:
    void aDesktopKeepsTheSheetAmongTheDocuments();
};

void ScoreSheetUiTest::aDesktopKeepsTheSheetAmongTheDocuments() {
    courtmark::ui::DesktopCatcher desktop;
    QVERIFY(keptSheets().isEmpty());
    UiHarness ui(courtmark::ui::oneRallyFromTheEnd());
    QVERIFY(ui.start());
    ui.settle(100);
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("gamePlayManager.team1Plus")));
    ui.advance(0.5);
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("gamePlayManager.resultOk")));
    QVERIFY(ui.isShown("gamePlayManager.shareScreen"));

    QVERIFY(courtmark::ui::press(ui, QStringLiteral("scoreSheetShare.scoreSheetBtn")));
    QVERIFY(ui.isShown("scoreSheetShare.sheetScreen"));
    QVERIFY(courtmark::ui::type(ui, QStringLiteral("scoreSheetShare.sheetEvent"),
                                QStringLiteral("County Open")));
    QVERIFY(!ui.isShown("savedPictureNotice"));
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("scoreSheetShare.sheetMakeBtn")));

    // A real PDF in Documents/Courtmark; the panel and the notice say where.
    const QStringList kept = keptSheets();
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept.first().startsWith(QtShareSheet::documentFolder() +
                                     QStringLiteral("/courtmark-sheet-")),
             qPrintable(kept.first()));
    QFile pdf(kept.first());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(textOf(ui, "scoreSheetShare.sheetMessage"),
             QStringLiteral("Score sheet saved to ") + kept.first());
    ui.settle();
    // The panel makes way for the notice.
    QVERIFY(!ui.isShown("scoreSheetShare.sheetScreen"));
    QVERIFY(ui.isShown("savedPictureNotice"));
    QCOMPARE(textOf(ui, "savedFileHeadline"),
             QStringLiteral("Score sheet saved in your documents folder:"));
    QCOMPARE(textOf(ui, "savedPictureFolder"), QtShareSheet::documentFolder());
    const QImage shot = ui.screenshot("sheet-saved-notice");
    CM_SHOWS(ui, drawsText(shot, QStringLiteral("savedFileHeadline")));
    CM_SHOWS(ui, drawsText(shot, QStringLiteral("savedPictureFolder")));

    // Made again, the sheet goes beside the first: the first is never written over.
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("scoreSheetShare.scoreSheetBtn")));
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("scoreSheetShare.sheetMakeBtn")));
    const QStringList again = keptSheets();
    QCOMPARE(again.size(), 2);
    QVERIFY(again.contains(kept.first()));
    const QString second = again.first() == kept.first() ? again.last() : again.first();
    QVERIFY2(second.endsWith(QStringLiteral(" (2).pdf")), qPrintable(second));
    QCOMPARE(textOf(ui, "scoreSheetShare.sheetMessage"),
             QStringLiteral("Score sheet saved to ") + second);

    // The notice opens the folder, and goes; nothing else was opened.
    ui.settle();
    QVERIFY(desktop.urls.isEmpty());
    QVERIFY(ui.tap("savedPictureOpenFolder"));
    ui.settle();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(QtShareSheet::documentFolder())});
    QVERIFY(!ui.isShown("savedPictureNotice"));
}

}  // namespace

CM_UI_TEST_MAIN(ScoreSheetUiTest)
#include "score_sheet_ui_test.moc"
