#include "score_sheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "share_services.h"

namespace courtmark {

namespace {

// Device units a millimetre at the writer's resolution.
constexpr int kDpi = 300;
constexpr double kMm = kDpi / 25.4;
constexpr double kMargin = 12 * kMm;
constexpr double kNameWidth = 44 * kMm;
constexpr double kRoleWidth = 6 * kMm;
constexpr double kCellWidth = 6.4 * kMm;
constexpr double kRowHeight = 6.2 * kMm;
constexpr double kNumbersHeight = 3.2 * kMm;
constexpr double kLineHeight = 4.6 * kMm;
constexpr const char* kFont = "DejaVu Sans";

QString text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFont font(double points, bool bold = false) {
    QFont f(QString::fromLatin1(kFont));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

const QColor kInk(0x1b, 0x24, 0x1e);
const QColor kSoft(0x5f, 0x6b, 0x63);
const QColor kRule(0x9a, 0xa6, 0x9e);
const QColor kMarkFill(0xf1, 0xe9, 0xc9);
const QColor kBand(0xe6, 0xf0, 0xe9);

// Lays the sheet out top to bottom, page after page.
class SheetPainter {
  public:
    SheetPainter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer),
          p_(painter),
          width_(writer.width()),
          height_(writer.height()),
          y_(kMargin) {}

    void draw(const ScoreSheet& sheet) {
        title(sheet);
        header(sheet.header);
        for (const ScoreSheet::Game& game : sheet.games) this->game(game);
        result(sheet);
        footer();
    }

  private:
    double usable() const { return width_ - 2 * kMargin; }
    double bottom() const { return height_ - kMargin - kLineHeight; }
    void room(double needed) {
        if (y_ + needed <= bottom()) return;
        footer();
        writer_.newPage();
        ++page_;
        y_ = kMargin;
    }
    void footer() {
        if (footed_ == page_) return;
        footed_ = page_;
        p_.setFont(font(7));
        p_.setPen(kSoft);
        p_.drawText(QRectF(kMargin, height_ - kMargin, usable(), kLineHeight),
                    Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Courtmark \u00b7 page %1").arg(page_));
    }
    void line(const QString& s, const QFont& f, const QColor& colour, double height) {
        room(height);
        p_.setFont(f);
        p_.setPen(colour);
        const QFontMetricsF metrics(f, &writer_);
        p_.drawText(QRectF(kMargin, y_, usable(), height), Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(s, Qt::ElideRight, usable()));
        y_ += height;
    }

    void title(const ScoreSheet& sheet) {
        line(text(sheet.title), font(18, true), kInk, 10 * kMm);
        y_ += 1 * kMm;
    }

    // Four fields a row; a long one takes two places. Each value sits on a line to write on.
    void header(const std::vector<ScoreSheet::Field>& fields) {
        const double cell = usable() / 4;
        const double rowHeight = 10 * kMm;
        int at = 0;
        for (const ScoreSheet::Field& f : fields) {
            const int span = f.text.size() > 22 || f.caption.size() > 12 ? 2 : 1;
            if (at + span > 4) {
                at = 0;
                y_ += rowHeight;
            }
            room(rowHeight);
            const double x = kMargin + at * cell;
            const double w = span * cell - 3 * kMm;
            p_.setFont(font(6.5));
            p_.setPen(kSoft);
            p_.drawText(QRectF(x, y_, w, 3.4 * kMm), Qt::AlignLeft | Qt::AlignVCenter,
                        text(f.caption));
            const QFont value = font(9.5);
            p_.setFont(value);
            p_.setPen(kInk);
            const QFontMetricsF metrics(value, &writer_);
            p_.drawText(QRectF(x, y_ + 3.4 * kMm, w, 5 * kMm), Qt::AlignLeft | Qt::AlignVCenter,
                        metrics.elidedText(text(f.text), Qt::ElideRight, w));
            p_.setPen(QPen(kRule, 0.25 * kMm));
            p_.drawLine(QPointF(x, y_ + 8.6 * kMm), QPointF(x + w, y_ + 8.6 * kMm));
            at += span;
        }
        y_ += rowHeight + 3 * kMm;
    }

    void game(const ScoreSheet::Game& game) {
        const std::size_t rows = game.rows.size();
        const double gridHeight = kNumbersHeight + static_cast<double>(rows) * kRowHeight;
        const auto perBand = static_cast<std::size_t>(
            std::max(1.0, (usable() - kNameWidth - kRoleWidth) / kCellWidth));
        // The title keeps its first band with it.
        room(8 * kMm + gridHeight);
        gameTitle(game);
        for (std::size_t first = 0; first < game.columns.size(); first += perBand) {
            if (y_ + gridHeight > bottom()) {
                room(gridHeight + 8 * kMm);
                line(text(game.title) + QStringLiteral(" (continued)"), font(9, true), kInk,
                     6 * kMm);
            }
            band(game, first, std::min(game.columns.size(), first + perBand));
            y_ += 2.5 * kMm;
        }
        for (const std::string& note : game.notes) line(text(note), font(7.5), kInk, 4 * kMm);
        y_ += 4 * kMm;
    }

    void gameTitle(const ScoreSheet::Game& game) {
        p_.fillRect(QRectF(kMargin, y_, usable(), 7 * kMm), kBand);
        p_.setFont(font(11, true));
        p_.setPen(kInk);
        p_.drawText(QRectF(kMargin + 2 * kMm, y_, 30 * kMm, 7 * kMm),
                    Qt::AlignLeft | Qt::AlignVCenter, text(game.title));
        QString facts;
        for (const ScoreSheet::Field& f : game.facts) {
            if (!facts.isEmpty()) facts += QStringLiteral("      ");
            facts += text(f.caption) + QStringLiteral("  ") +
                     (f.text.empty() ? QStringLiteral("______") : text(f.text));
        }
        p_.setFont(font(9));
        p_.drawText(QRectF(kMargin + 32 * kMm, y_, usable() - 34 * kMm, 7 * kMm),
                    Qt::AlignRight | Qt::AlignVCenter, facts);
        y_ += 8 * kMm;
    }

    // Columns [first, last) of the game's grid, with the players' names and their parts at the
    // start on the left, and the columns' numbers above.
    void band(const ScoreSheet::Game& game, std::size_t first, std::size_t last) {
        const std::size_t rows = game.rows.size();
        const double top = y_ + kNumbersHeight;
        const double left = kMargin + kNameWidth + kRoleWidth;
        const double right = left + static_cast<double>(last - first) * kCellWidth;
        const double gridBottom = top + static_cast<double>(rows) * kRowHeight;

        p_.setFont(font(5.5));
        p_.setPen(kSoft);
        for (std::size_t c = first; c < last; ++c) {
            const double x = left + static_cast<double>(c - first) * kCellWidth;
            if (game.columns[c].mark)
                p_.fillRect(QRectF(x, top, kCellWidth, gridBottom - top), kMarkFill);
            p_.drawText(QRectF(x, y_, kCellWidth, kNumbersHeight), Qt::AlignCenter,
                        QString::number(c));
        }

        const QFont nameFont = font(8.5);
        const QFontMetricsF names(nameFont, &writer_);
        for (std::size_t r = 0; r < rows; ++r) {
            const double y = top + static_cast<double>(r) * kRowHeight;
            p_.setFont(nameFont);
            p_.setPen(kInk);
            p_.drawText(QRectF(kMargin + 1 * kMm, y, kNameWidth - 2 * kMm, kRowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        names.elidedText(text(game.rows[r]), Qt::ElideRight, kNameWidth - 2 * kMm));
            p_.setFont(font(8.5, true));
            p_.drawText(QRectF(kMargin + kNameWidth, y, kRoleWidth, kRowHeight), Qt::AlignCenter,
                        text(game.roles[r]));
            for (std::size_t c = first; c < last; ++c) {
                const std::string& cell = game.columns[c].cells[r];
                if (cell.empty()) continue;
                const double x = left + static_cast<double>(c - first) * kCellWidth;
                p_.setFont(font(cell.size() > 2 ? 5.5 : 8, game.columns[c].mark));
                p_.drawText(QRectF(x, y, kCellWidth, kRowHeight), Qt::AlignCenter, text(cell));
            }
        }

        // The lines: a thin one between cells, a firm one round the grid and between the sides.
        p_.setPen(QPen(kRule, 0.15 * kMm));
        for (std::size_t c = first + 1; c < last; ++c) {
            const double x = left + static_cast<double>(c - first) * kCellWidth;
            p_.drawLine(QPointF(x, top), QPointF(x, gridBottom));
        }
        for (std::size_t r = 1; r < rows; ++r) {
            const double y = top + static_cast<double>(r) * kRowHeight;
            p_.setPen(QPen(r == rows / 2 ? kInk : kRule, (r == rows / 2 ? 0.35 : 0.15) * kMm));
            p_.drawLine(QPointF(kMargin, y), QPointF(right, y));
        }
        p_.setPen(QPen(kInk, 0.35 * kMm));
        p_.drawRect(QRectF(kMargin, top, right - kMargin, gridBottom - top));
        p_.drawLine(QPointF(left, top), QPointF(left, gridBottom));
        p_.drawLine(QPointF(kMargin + kNameWidth, top), QPointF(kMargin + kNameWidth, gridBottom));
        y_ = gridBottom;
    }

    void result(const ScoreSheet& sheet) {
        room(32 * kMm);
        y_ += 2 * kMm;
        line(QStringLiteral("Result"), font(7), kSoft, 4 * kMm);
        line(sheet.result.empty() ? QStringLiteral("______") : text(sheet.result), font(12, true),
             kInk, 7 * kMm);
        y_ += 12 * kMm;
        const std::size_t n = std::max<std::size_t>(1, sheet.signatures.size());
        const double w = usable() / static_cast<double>(n);
        for (std::size_t i = 0; i < sheet.signatures.size(); ++i) {
            const double x = kMargin + static_cast<double>(i) * w;
            p_.setPen(QPen(kInk, 0.3 * kMm));
            p_.drawLine(QPointF(x, y_), QPointF(x + w - 10 * kMm, y_));
            p_.setFont(font(8));
            p_.setPen(kSoft);
            p_.drawText(QRectF(x, y_ + 1 * kMm, w - 10 * kMm, 4 * kMm),
                        Qt::AlignLeft | Qt::AlignVCenter, text(sheet.signatures[i]));
        }
        y_ += 6 * kMm;
    }

    QPdfWriter& writer_;
    QPainter& p_;
    double width_;
    double height_;
    double y_;
    int page_ = 1;
    int footed_ = 0;
};

}  // namespace

std::vector<std::uint8_t> QtScoreSheetWriter::pdf(const ScoreSheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(text(sheet.title));
        writer.setCreator(QStringLiteral("Courtmark"));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        painter.setRenderHint(QPainter::Antialiasing);
        SheetPainter(writer, painter).draw(sheet);
        if (!painter.end()) return {};
    }
    const QByteArray& bytes = buffer.data();
    return {bytes.begin(), bytes.end()};
}

std::string QtScoreSheetWriter::keep(std::string_view name, const std::vector<std::uint8_t>& pdf) {
    if (keeper_ == nullptr) return {};
    const QByteArray bytes(reinterpret_cast<const char*>(pdf.data()),
                           static_cast<qsizetype>(pdf.size()));
    return keeper_
        ->keepFile(QtShareSheet::documentFolder(),
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), bytes,
                   QCoreApplication::translate("SavedPictureNotice",
                                               "Score sheet saved in your documents folder:"))
        .toStdString();
}

}  // namespace courtmark
