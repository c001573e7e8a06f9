// The score sheet of a known match drawn by the Qt writer, read back as poppler reads it: its
// texts through pdftotext, its pages as pictures through pdftoppm.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "match_play.h"
#include "score_sheet_pdf.h"
#include "ui_harness.h"

namespace {

using namespace courtmark;

constexpr int kDpi = 100;

int px(double mm) {
    return static_cast<int>(mm * kDpi / 25.4 + 0.5);
}

// The longest run of dark pixels down the column x.
int darkRun(const QImage& page, int x) {
    int best = 0;
    int run = 0;
    for (int y = 0; y < page.height(); ++y) {
        run = qGray(page.pixel(x, y)) < 140 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The longest vertical dark line within a few pixels of x.
int lineNear(const QImage& page, int x) {
    int best = 0;
    for (int dx = -2; dx <= 2; ++dx) best = std::max(best, darkRun(page, x + dx));
    return best;
}

class ScoreSheetPdfTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        pdftoppm_ = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftotext_.isEmpty() || pdftoppm_.isEmpty())
            QSKIP("poppler-utils (pdftotext, pdftoppm) is not installed: the PDF is not read back");

        // Three long doubles games, the last with cards, an injury, shuttles and a retirement.
        MatchPlay match(true, 21);
        std::string script;
        for (int i = 0; i < 29; ++i) script += "A B ";
        script += "A / ";
        for (int i = 0; i < 29; ++i) script += "B A ";
        script += "B / n A wB B fB2 n iA:ankle p A A B O:out J R C:server rA";
        const ScoreSheet sheet =
            match.play(script).sheet({"County Open 2026", "Court 4", "Kim Umpire", "Lee Judge"});
        sheet_ = sheet;

        const std::vector<std::uint8_t> pdf = QtScoreSheetWriter().pdf(sheet);
        QVERIFY(!pdf.empty());
        folder_ = ui::UiHarness::outputFolder() + QStringLiteral("/score-sheet");
        QDir(folder_).removeRecursively();
        QVERIFY(QDir().mkpath(folder_));
        file_ = folder_ + QStringLiteral("/sheet.pdf");
        QFile out(file_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(pdf.data()), static_cast<qint64>(pdf.size()));
        out.close();
        QVERIFY(pdf.size() > 4 && std::string(pdf.begin(), pdf.begin() + 4) == "%PDF");
    }

    void textsReadBack() {
        QProcess p;
        p.start(pdftotext_, {QStringLiteral("-layout"), file_, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
        // Three games of sixty rallies in four rows do not fit one page.
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const QStringList expected = {
            QStringLiteral("Score sheet"),
            QStringLiteral("County Open 2026"),
            QStringLiteral("Court 4"),
            QStringLiteral("Kim Umpire"),
            QStringLiteral("Lee Judge"),
            QStringLiteral("ANN / BEN"),
            QStringLiteral("BEA / DAN"),
            QStringLiteral("had won the toss and selected to serve."),
            QStringLiteral("Game 1"),
            QStringLiteral("Score 30-29"),
            QStringLiteral("Game 2"),
            QStringLiteral("Score 29-30"),
            QStringLiteral("Game 3"),
            QStringLiteral("W BEA warning for misconduct, at 1-0"),
            QStringLiteral("F DAN fault for misconduct, at 1-1"),
            QStringLiteral("I ANN injury, at 2-1"),
            QStringLiteral("play stood 00:10: ankle"),
            QStringLiteral("O a line judge's call overruled"),
            QStringLiteral("SJ service fault called by the service judge"),
            QStringLiteral("R referee called"),
            QStringLiteral("C correction"),
            QStringLiteral("RET ANN retired"),
            QStringLiteral("Shuttles 2"),
            QStringLiteral("BEA / DAN team has won the match. ANN / BEN retired."),
            QStringLiteral("Umpire"),
            QStringLiteral("Service judge"),
            QStringLiteral("Referee"),
            QStringLiteral("page 2"),
        };
        // pdftotext lays words out with their gaps: compare with blanks squeezed.
        const QString squeezed = text.simplified();
        for (const QString& want : expected)
            QVERIFY2(squeezed.contains(want), qPrintable(QStringLiteral("missing: ") + want));
        // The grid's scores in their rows: game 1 ends on side 1's 30 after both sides' 29.
        QVERIFY(squeezed.contains(QStringLiteral("29")) && squeezed.contains(QStringLiteral("30")));
        // The signature lines come after the last game.
        QVERIFY(pages.last().contains(QStringLiteral("Referee")));
        QVERIFY(pages.first().contains(QStringLiteral("Game 1")));
    }

    void pagesDrawn() {
        QProcess p;
        p.start(pdftoppm_, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                            file_, folder_ + QStringLiteral("/page")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList pages =
            QDir(folder_).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join(' ')));
        for (const QString& name : pages) {
            const QImage page =
                QImage(folder_ + QChar('/') + name).convertToFormat(QImage::Format_RGB32);
            QVERIFY(!page.isNull());
            // A4 on its side.
            QVERIFY2(page.width() > page.height(), qPrintable(name));
            QVERIFY(std::abs(page.width() - px(297)) <= 1);
            int dark = 0;
            for (int y = 0; y < page.height(); y += 2)
                for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 140;
            QVERIFY2(dark > 500, qPrintable(name + QStringLiteral(" is blank")));
        }
        // On the first page the grid's lines stand where the layout puts them: its left edge at
        // the margin, the line after the names and the one after the parts, each at least as
        // tall as four rows; between the names and the parts nothing as tall stands.
        const QImage first =
            QImage(folder_ + QChar('/') + pages.first()).convertToFormat(QImage::Format_RGB32);
        const int fourRows = px(4 * 6.2) - 3;
        QVERIFY2(lineNear(first, px(12)) >= fourRows, "the grid's left edge");
        QVERIFY2(lineNear(first, px(12 + 44)) >= fourRows, "the line after the names");
        QVERIFY2(lineNear(first, px(12 + 44 + 6)) >= fourRows, "the line after the parts");
        QVERIFY2(lineNear(first, px(12 + 30)) < fourRows, "no line inside the names");
        // The page's right margin stays empty.
        QVERIFY(lineNear(first, px(297 - 6)) == 0);
    }

  private:
    QString pdftotext_;
    QString pdftoppm_;
    QString folder_;
    QString file_;
    ScoreSheet sheet_;
};

}  // namespace

CM_UI_TEST_MAIN(ScoreSheetPdfTest)
#include "score_sheet_pdf_test.moc"
