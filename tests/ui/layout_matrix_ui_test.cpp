// Every screen and panel at every window size a phone or tablet gives the app: the real views
// offscreen, each state reached by taps as a person reaches it, then laid out at each size of
// the table and checked. Two visible texts, drawings or controls must not overlap, none may be
// cut by the window, the app's own words are never cut short (a name may be, and a help text
// that gives way to the controls), every text is plain text, every control takes a finger (at least
// 48 px, and nothing lies over it), a panel's controls lie inside its card, the score digits fill
// at least a third of their side, and the actions a state is for are in view without scrolling (a
// state that shows what lies further down a scrolling view is scrolled to it again at each size, as
// a person would). Each state at each size is saved as a picture (COURTMARK_LAYOUT_SHOTS names the
// folder; the build's ui-output folder otherwise); COURTMARK_LAYOUT_DEBUG lists what each check
// saw.
//
// The views' own animations run on a virtual clock stepped by the test, so nothing waits for
// real time and every picture shows the state at rest.

#include <QAbstractAnimation>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "core_mirror.h"
#include "journeys.h"
#include "platform/user_preferences.h"
#include "record/match_record.h"
#include "scene/element.h"
#include "scene/element_path.h"
#include "shell/host.h"
#include "translations.h"
#include "ui_harness.h"

using namespace courtmark::ui;

namespace {

struct Size {
    const char* name;
    int width;
    int height;
};

const Size kSizes[] = {
    {"360x640", 360, 640}, {"360x740", 360, 740}, {"360x800", 360, 800},   {"390x844", 390, 844},
    {"393x873", 393, 873}, {"412x915", 412, 915}, {"428x926", 428, 926},   {"640x360", 640, 360},
    {"800x360", 800, 360}, {"915x412", 915, 412}, {"800x1280", 800, 1280}, {"1280x800", 1280, 800},
};

// The suite runs the sizes in a few processes at once: COURTMARK_LAYOUT_SIZES names the ones
// this run takes ("360x640,412x915"), or after a "!" the ones it leaves to the others (so that
// a size added here is never left out); unset, it takes them all.
bool sizeInShard(const Size& size) {
    QByteArray wanted = qgetenv("COURTMARK_LAYOUT_SIZES");
    if (wanted.isEmpty()) return true;
    const bool except = wanted.startsWith('!');
    if (except) wanted.remove(0, 1);
    return wanted.split(',').contains(QByteArray(size.name)) != except;
}

// A name the test typed or prepared: long names may be cut short in a narrow place.
bool holdsName(const QString& text) {
    for (const char* name : {"MARGARETHE", "BEA", "CHRISTOPHER", "DANIELSSON", "REDS", "BLUES"})
        if (text.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
    return false;
}

// ---- Looking at a laid-out window.

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Children in the order they are drawn: by z, then in their own order.
QList<QQuickItem*> paintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
        if (p == ancestor) return true;
    return false;
}

// Where a text's glyphs are, not its box: a centred line in a wide box takes its middle.
QRectF textRect(const QQuickItem* text) {
    const qreal cw = std::min<qreal>(text->property("contentWidth").toReal(), text->width());
    const qreal ch = text->property("contentHeight").toReal();
    const int h = text->property("effectiveHorizontalAlignment").isValid()
                      ? text->property("effectiveHorizontalAlignment").toInt()
                      : text->property("horizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (h & Qt::AlignRight) x = text->width() - cw;
    if (h & Qt::AlignHCenter) x = (text->width() - cw) / 2;
    qreal y = 0;
    if (v & Qt::AlignBottom) y = text->height() - ch;
    if (v & Qt::AlignVCenter) y = (text->height() - ch) / 2;
    return text->mapRectToScene(QRectF(x, y, cw, ch));
}

struct Seen {
    QQuickItem* item = nullptr;
    bool control = false;
    // A drawing: it may not lie over a text or a control, though drawings may make one
    // picture together.
    bool picture = false;
    QRectF rect;      // the whole of it, in the window
    QRectF shown;     // the part not cut off by a scrolling view
    QRectF viewport;  // the scrolling view it lies in, or the window
    int order = 0;    // in drawing order
    QString label;
};

class LayoutCheck {
  public:
    LayoutCheck(UiHarness& ui) : ui_(ui), window_(QPointF(0, 0), ui.window()->size()) {}

    QStringList run(const QStringList& inView, const QImage& image) {
        walk(ui_.window()->contentItem(), window_, 1.0);
        chooseLayer();
        checkEach();
        checkPairs();
        checkPanelCards();
        checkInView(inView);
        checkScores(image);
        return problems_;
    }

  private:
    bool isControl(const QQuickItem* item) const {
        if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput"))
            return true;
        const QString name = item->objectName();
        if (name.isEmpty() || !name.contains(QLatin1Char('.'))) return false;
        const courtmark::Element* e =
            courtmark::findElement(ui_.host().scene(), name.toStdString());
        return e != nullptr && e->kind() == courtmark::ElementKind::Button;
    }

    static QString describe(const QQuickItem* item) {
        QString text = item->property("text").toString().left(24);
        QString name = item->objectName();
        for (const QQuickItem* p = item; name.isEmpty() && p != nullptr; p = p->parentItem())
            name = p->objectName();
        return QStringLiteral("%1 \"%2\" (%3)")
            .arg(QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0), text,
                 name);
    }

    // A panel that shades the window: it has a touch shield over the whole of it.
    bool isShade(const QQuickItem* item) const {
        for (const QQuickItem* child : item->childItems()) {
            if (child->isVisible() && child->inherits("QQuickMouseArea") &&
                sceneRect(child).contains(window_.adjusted(1, 1, -1, -1)))
                return true;
        }
        return false;
    }

    void walk(QQuickItem* item, QRectF clip, qreal opacity) {
        if (!item->isVisible()) return;
        opacity *= item->opacity();
        if (opacity < 0.05) return;
        const QRectF rect = sceneRect(item);
        if (item->clip()) clip = clip.intersected(rect);
        const int order = ++counter_;
        if (isShade(item)) shades_.push_back({item, order});
        const bool control = isControl(item);
        const bool text =
            item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
        const bool picture =
            item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty();
        if (control || text || picture) {
            Seen s;
            s.item = item;
            s.control = control;
            s.picture = picture && !control;
            s.rect = text && !control ? textRect(item) : rect;
            s.shown = s.rect.intersected(clip);
            s.viewport = clip;
            s.order = order;
            s.label = describe(item);
            if (s.shown.width() > 0.5 && s.shown.height() > 0.5) seen_.push_back(s);
        }
        for (QQuickItem* child : paintOrder(item)) walk(child, clip, opacity);
    }

    // Beneath the topmost shade nothing can be reached: only it and what lies above it count.
    void chooseLayer() {
        if (qEnvironmentVariableIsSet("COURTMARK_LAYOUT_DEBUG"))
            for (const auto& [shade, order] : shades_)
                qInfo("shade %s at %d", qPrintable(describe(shade)), order);
        if (qEnvironmentVariableIsSet("COURTMARK_LAYOUT_DEBUG"))
            for (const Seen& s : seen_) qInfo("%d %s", s.order, qPrintable(s.label));
        for (auto it = shades_.rbegin(); it != shades_.rend(); ++it) {
            const QQuickItem* shade = it->first;
            const bool hasContent = std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) {
                return isAncestor(shade, s.item);
            });
            if (!hasContent) continue;
            layer_ = shade;
            const int from = it->second;
            seen_.erase(std::remove_if(seen_.begin(), seen_.end(),
                                       [&](const Seen& s) {
                                           return s.order < from && !isAncestor(shade, s.item);
                                       }),
                        seen_.end());
            return;
        }
    }

    void problem(const QString& what) { problems_ << what; }

    static QString rectText(const QRectF& r) {
        return QStringLiteral("[%1,%2 %3x%4]")
            .arg(r.x(), 0, 'f', 0)
            .arg(r.y(), 0, 'f', 0)
            .arg(r.width(), 0, 'f', 0)
            .arg(r.height(), 0, 'f', 0);
    }

    // The item at a point that a finger would reach, the topmost first.
    static QQuickItem* hit(QQuickItem* item, const QPointF& point) {
        if (!item->isVisible()) return nullptr;
        const QPointF local = item->mapFromScene(point);
        if (item->clip() && !item->contains(local)) return nullptr;
        const QList<QQuickItem*> children = paintOrder(item);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (QQuickItem* found = hit(*it, point)) return found;
        if (item->acceptedMouseButtons() != Qt::NoButton && item->contains(local)) return item;
        return nullptr;
    }

    // The control a text is the label of, if any.
    const QQuickItem* controlOf(const QQuickItem* item) const {
        for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
            if (isControl(p)) return p;
        return nullptr;
    }

    // A button that shows a label alone (and perhaps an icon beside it), no drawing: the
    // label is then meant to stand in its middle.
    static bool labelOnly(const QQuickItem* control) {
        const auto* content = control->property("contentItem").value<QQuickItem*>();
        if (content == nullptr) return false;
        int texts = 0;
        bool drawing = false;
        const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
            if (!item->isVisible()) return;
            QList<QQuickItem*> shown;
            for (QQuickItem* child : item->childItems())
                if (child->isVisible()) shown << child;
            if (item->inherits("QQuickText"))
                ++texts;
            else if (shown.isEmpty() && !item->inherits("QQuickImage") && item != content)
                drawing = true;
            for (const QQuickItem* child : shown) look(child);
        };
        look(content);
        return texts == 1 && !drawing;
    }

    // The card a text is written on, if any.
    static const QQuickItem* cardOf(const QQuickItem* item) {
        for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
            if (p->objectName() == QLatin1String("panelCard") ||
                p->objectName() == QLatin1String("stepCard"))
                return p;
        return nullptr;
    }

    void checkEach() {
        const QRectF inside = window_.adjusted(-1, -1, 1, 1);
        for (const Seen& s : seen_) {
            if (!inside.contains(s.shown) || !inside.contains(s.viewport))
                problem(s.label + " is cut by the window at " + rectText(s.rect));
            if (!s.control && !s.picture) {
                // A line longer than its box runs past it (a word too long to wrap, or a text
                // that neither wraps nor shortens).
                if (s.item->property("contentWidth").toReal() > s.item->width() + 1)
                    problem(s.label + " runs past its box, " +
                            QString::number(s.item->property("contentWidth").toReal(), 'f', 0) +
                            " px in " + QString::number(s.item->width(), 'f', 0));
                checkWordsWhole(s);
                // A label stays on its button and a text on its card, and the app's own words
                // on a button are never cut short.
                if (const QQuickItem* control = controlOf(s.item)) {
                    if (!sceneRect(control).adjusted(-1, -1, 1, 1).contains(s.rect))
                        problem(s.label + " spills out of its control at " + rectText(s.rect));
                    if (s.item->property("truncated").toBool() &&
                        !holdsName(s.item->property("text").toString()))
                        problem(s.label + " is cut short on its control");
                    // A button's one label stands in its middle, whatever its lines.
                    const QRectF face = sceneRect(control);
                    if (control->inherits("QQuickAbstractButton") && labelOnly(control) &&
                        std::abs(s.rect.center().y() - face.center().y()) > 3)
                        problem(s.label + " stands off the middle of its button: " +
                                rectText(s.rect) + " in " + rectText(face));
                }
                if (const QQuickItem* card = cardOf(s.item))
                    if (!sceneRect(card).adjusted(-1, -1, 1, 1).contains(s.rect))
                        problem(s.label + " spills out of its card at " + rectText(s.rect));
            }
            // Names typed by a user are shown as typed, never as markup.
            if (!s.control && !s.picture && s.item->property("textFormat").toInt() != 0)
                problem(s.label + " is not plain text");
            // A text wider than its box runs over whatever lies beside it: the pair check
            // sees only its box.
            if (!s.control && !s.picture && !s.item->clip() &&
                s.item->property("contentWidth").toReal() > s.item->width() + 1)
                problem(s.label + " runs out of its box: " +
                        QString::number(s.item->property("contentWidth").toReal(), 'f', 0) +
                        " px in " + QString::number(s.item->width(), 'f', 0));
            if (!s.control) continue;
            if (s.rect.width() < 47.5 || s.rect.height() < 47.5)
                problem(s.label + " is smaller than a finger: " + rectText(s.rect));
            QQuickItem* top = hit(ui_.window()->contentItem(), s.shown.center());
            if (top != nullptr && top != s.item && !isAncestor(s.item, top) &&
                !isAncestor(top, s.item))
                problem(s.label + " is covered by " + describe(top));
        }
    }

    // A text that wraps where it must breaks a word too long for its line in two: the app's
    // own words are never broken so (a name may be).
    void checkWordsWhole(const Seen& s) {
        const int wrap = s.item->property("wrapMode").toInt();
        const bool mayBreakWords = wrap == 3 || wrap == 4;  // WrapAnywhere, Wrap
        if (!mayBreakWords || s.item->property("fontSizeMode").toInt() != 0) return;
        const QFontMetricsF metrics(s.item->property("font").value<QFont>());
        const QString text = s.item->property("text").toString();
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (holdsName(word)) continue;
            if (metrics.horizontalAdvance(word) > s.item->width() + 1)
                problem(s.label + " breaks \"" + word + "\" inside the word");
        }
    }

    void checkPairs() {
        for (size_t i = 0; i < seen_.size(); ++i) {
            for (size_t j = i + 1; j < seen_.size(); ++j) {
                const Seen& a = seen_[i];
                const Seen& b = seen_[j];
                if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item)) continue;
                if (a.picture && b.picture) continue;
                const QRectF both = a.shown.intersected(b.shown);
                if (both.width() <= 1 || both.height() <= 1) continue;
                // A control may be the ground others stand on, if they lie wholly on it.
                const Seen& lower = a.order < b.order ? a : b;
                const Seen& upper = a.order < b.order ? b : a;
                if (lower.control && lower.rect.adjusted(-1, -1, 1, 1).contains(upper.shown))
                    continue;
                problem(a.label + " " + rectText(a.shown) + " overlaps " + b.label + " " +
                        rectText(b.shown));
            }
        }
    }

    // A panel's own texts and controls lie inside its card.
    void checkPanelCards() {
        if (layer_ == nullptr) return;
        const QQuickItem* card = layer_->findChild<QQuickItem*>(QStringLiteral("panelCard"));
        if (card == nullptr) return;
        const QRectF face = sceneRect(card).adjusted(-1, -1, 1, 1);
        if (!window_.adjusted(-1, -1, 1, 1).contains(face))
            problem("the panel's card is cut by the window at " + rectText(face));
        for (const Seen& s : seen_)
            if (isAncestor(layer_, s.item) && !face.contains(s.shown))
                problem(s.label + " lies outside its panel's card " + rectText(face));
    }

    void checkInView(const QStringList& names) {
        for (const QString& name : names) {
            const QQuickItem* item = ui_.item(name);
            if (item == nullptr || !item->isVisible()) {
                problem(name + " is not shown");
                continue;
            }
            const auto it = std::find_if(seen_.begin(), seen_.end(),
                                         [&](const Seen& s) { return s.item == item; });
            if (it == seen_.end()) {
                problem(name + " cannot be seen");
                continue;
            }
            if (!it->shown.adjusted(-1, -1, 1, 1).contains(it->rect))
                problem(name + " is partly scrolled out of view at " + rectText(it->rect));
        }
    }

    // The digits of each side's score, as drawn: ink at least a third of the side's height.
    void checkScores(const QImage& image) {
        if (ui_.screen() != QStringLiteral("GamePlay") || layer_ != nullptr) return;
        for (const char* side : {"team1", "team2"}) {
            const QQuickItem* plus = ui_.item(board(side) + "Plus");
            const QQuickItem* score = ui_.item(board(side) + "ScoreText");
            if (plus == nullptr || score == nullptr || !score->isVisible()) {
                problem(QStringLiteral("%1's score is not shown").arg(side));
                continue;
            }
            const QColor ink = score->property("color").value<QColor>();
            const QRect area = textRect(score).toAlignedRect().intersected(image.rect());
            int top = -1;
            int bottom = -1;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                            std::abs(c.blue() - ink.blue()) <
                        60) {
                        if (top < 0) top = y;
                        bottom = y;
                        break;
                    }
                }
            }
            const qreal needed = plus->height() / 3;
            if (top < 0)
                problem(QStringLiteral("%1's score digits are blank").arg(side));
            else if (bottom - top + 1 < needed)
                problem(QStringLiteral("%1's score digits are %2 px high in a side of %3 px")
                            .arg(side)
                            .arg(bottom - top + 1)
                            .arg(plus->height()));
        }
    }

    UiHarness& ui_;
    QRectF window_;
    std::vector<Seen> seen_;
    std::vector<std::pair<const QQuickItem*, int>> shades_;
    const QQuickItem* layer_ = nullptr;
    int counter_ = 0;
    QStringList problems_;
};

QString shotFolder() {
    const QString given = qEnvironmentVariable("COURTMARK_LAYOUT_SHOTS");
    return given.isEmpty() ? UiHarness::outputFolder() + QStringLiteral("/layout") : given;
}

// ---- The texts of a window, in each language.

// The languages the settings offer but English; COURTMARK_LANGUAGES names the ones this run
// takes ("de,fr"); unset, it takes them all.
QStringList otherLanguages() {
    const QStringList wanted =
        qEnvironmentVariable("COURTMARK_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList codes;
    for (const auto& language : courtmark::UserPreferences::kLanguages) {
        const QString code = QString::fromLatin1(language.code.data(), language.code.size());
        if (code != QLatin1String("en") && (wanted.isEmpty() || wanted.contains(code)))
            codes << code;
    }
    return codes;
}

// Every text drawn in the window, whatever lies over it.
void collectTexts(const QQuickItem* item, qreal opacity, const QRectF& window, QSet<QString>& out) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < 0.05) return;
    if (item->inherits("QQuickText") && sceneRect(item).intersects(window)) {
        const QString text = item->property("text").toString().trimmed();
        if (!text.isEmpty()) out.insert(text);
    }
    for (const QQuickItem* child : item->childItems()) collectTexts(child, opacity, window, out);
}

QSet<QString> textsOf(UiHarness& ui) {
    QSet<QString> texts;
    collectTexts(ui.window()->contentItem(), 1.0, QRectF(QPointF(0, 0), ui.window()->size()),
                 texts);
    return texts;
}

// What stays the same in every language: the names the tests type and keep, the app's own
// name, the networks' names and each language's name for itself.
QString withoutNames(QString text) {
    QStringList names = {QStringLiteral("Courtmark"), QStringLiteral("Facebook"),
                         QStringLiteral("Twitter"),   QStringLiteral("Google+"),
                         QStringLiteral("Instagram"), QStringLiteral("f"),
                         QStringLiteral("t"),         QStringLiteral("g+")};
    for (const char* name : {"MARGARETHE", "BEA", "CHRISTOPHER", "DANIELSSON", "REDS", "BLUES",
                             "ANN", "CID", "DOT", "LEE", "KIM"})
        names << QString::fromLatin1(name);
    for (const auto& language : courtmark::UserPreferences::kLanguages)
        names << QString::fromUtf8(language.name.data(), language.name.size());
    for (const QString& name : names)
        text.replace(QRegularExpression(
                         QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name))),
                     QString());
    return text;
}

bool hasWords(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]")));
}

// The words a language shares with English (translations/same-as-english.txt): "code\ttext".
const QSet<QString>& sharedWithEnglish() {
    static const QSet<QString> shared = [] {
        QSet<QString> all;
        QFile file(QStringLiteral(COURTMARK_TRANSLATIONS "/same-as-english.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("no same-as-english.txt");
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) all.insert(line);
        return all;
    }();
    return shared;
}

// The app's own words cut short anywhere in the window.
void collectCutShort(const QQuickItem* item, qreal opacity, QStringList& out) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < 0.05) return;
    // A help text that gives way to the controls says so (mayShorten).
    if (item->inherits("QQuickText") && item->property("truncated").toBool() &&
        !item->property("mayShorten").toBool()) {
        const QString text = item->property("text").toString();
        // A text with a name in it may be: the name is what is cut.
        if (withoutNames(text) == text && hasWords(text))
            out << QStringLiteral("\"%1\" is cut short").arg(text);
    }
    for (const QQuickItem* child : item->childItems()) collectCutShort(child, opacity, out);
}

// A text of the window left in English: one the English window showed too, with words of its
// own beside the names and numbers in it, that the language does not share with English.
QStringList untranslated(const QSet<QString>& shown, const QSet<QString>& english,
                         const QString& language) {
    QStringList left;
    for (const QString& text : shown) {
        if (!english.contains(text)) continue;
        // What is left once the names and the words the language shares with English are out.
        // A shared text with placeholders ("%1 s") stands for it with any number in them.
        QString rest = withoutNames(text);
        for (const QString& entry : sharedWithEnglish()) {
            const QString code = entry.section(QLatin1Char('\t'), 0, 0);
            if (code != language && code != QLatin1String("*")) continue;
            QString pattern = QRegularExpression::escape(entry.section(QLatin1Char('\t'), 1));
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%[1-9]")),
                            QStringLiteral("\\d+"));
            rest.replace(QRegularExpression(pattern), QString());
        }
        if (!hasWords(rest)) continue;
        left << QStringLiteral("\"%1\" is left in English").arg(text);
    }
    left.sort();
    return left;
}

}  // namespace

class LayoutMatrixUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { animationClock(); }
    void fitsEveryWindow_data();
    void fitsEveryWindow();
    void aPressShowsAtOnceUntilItLands();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void cleanupTestCase() { journey_.reset(); }

  private:
    // The texts of each state of a path in English at 360x640, by path and state.
    const QSet<QString>& englishTexts(int path, int state);
    std::map<std::pair<int, int>, QSet<QString>> english_;
    // What a share hands to the desktop goes nowhere.
    courtmark::ui::DesktopCatcher desktop_;
    Journey journey_;
};

void LayoutMatrixUiTest::fitsEveryWindow_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int p = 0; p < static_cast<int>(paths().size()); ++p) {
        for (int s = 0; s < static_cast<int>(paths()[p].states.size()); ++s) {
            for (const Size& size : kSizes) {
                if (!sizeInShard(size)) continue;
                QTest::addRow("%s@%s", paths()[p].states[s].name, size.name)
                    << p << s << size.width << size.height;
            }
        }
    }
}

void LayoutMatrixUiTest::fitsEveryWindow() {
    QFETCH(int, path);
    QFETCH(int, state);
    QFETCH(int, width);
    QFETCH(int, height);
    UiHarness* ui = journey_.reach(path, state);
    QVERIFY2(ui != nullptr, "the state could not be reached by taps");
    const State& s = paths()[path].states[state];
    ui->window()->resize(width, height);
    settleViews(*ui);
    if (s.arrange) QVERIFY2(s.arrange(*ui), "the state could not be arranged again");
    const QImage image = ui->window()->grabWindow();
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(width, height));
    QDir().mkpath(shotFolder());
    savePicture(image,
                QDir(shotFolder()).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png"));
    QStringList problems = LayoutCheck(*ui).run(s.inView, image);
    collectCutShort(ui->window()->contentItem(), 1.0, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

// A rally's press is carried out half a second later: the side shows it was taken at once,
// and the mark goes when the point lands; the same for a point taken back.
void LayoutMatrixUiTest::aPressShowsAtOnceUntilItLands() {
    journey_.reset();
    UiHarness ui(singleOfOneSet());
    QVERIFY(ui.start());
    ui.advance(0.04);
    settleViews(ui);
    ui.window()->grabWindow();
    const QString mark = QStringLiteral("team1PendingMark");
    QVERIFY(!ui.isShown(mark));
    QVERIFY(ui.tap(board("team1Plus")));
    settleViews(ui);
    QVERIFY(ui.isShown(mark));
    QCOMPARE(ui.item(board("team1ScoreText"))->property("text").toString(), QStringLiteral("0"));
    ui.screenshot("layout-press-pending");
    ui.advance(0.3);
    QVERIFY(ui.isShown(mark));
    ui.advance(0.22);
    settleViews(ui);
    QCOMPARE(ui.item(board("team1ScoreText"))->property("text").toString(), QStringLiteral("1"));
    QVERIFY(!ui.isShown(mark));

    QVERIFY(ui.tap(board("team1Minus")));
    settleViews(ui);
    QVERIFY(ui.isShown(QStringLiteral("team1MinusPendingMark")));
    ui.advance(0.52);
    settleViews(ui);
    QCOMPARE(ui.item(board("team1ScoreText"))->property("text").toString(), QStringLiteral("0"));
    QVERIFY(!ui.isShown(QStringLiteral("team1MinusPendingMark")));
    QVERIFY(!ui.isShown(mark));
}

const QSet<QString>& LayoutMatrixUiTest::englishTexts(int path, int state) {
    const auto key = std::make_pair(path, state);
    if (english_.count(key) == 0) {
        // One app at a time: the translations of the one running are the process's.
        journey_.reset();
        Journey english;
        for (int s = 0; s < static_cast<int>(paths()[path].states.size()); ++s) {
            UiHarness* ui = english.reach(path, s);
            if (ui == nullptr) break;
            ui->window()->resize(360, 640);
            settleViews(*ui);
            ui->window()->grabWindow();
            english_[{path, s}] = textsOf(*ui);
        }
    }
    return english_[key];
}

void LayoutMatrixUiTest::fitsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("state");
    for (const QString& language : otherLanguages())
        for (int p = 0; p < static_cast<int>(paths().size()); ++p)
            for (int s = 0; s < static_cast<int>(paths()[p].states.size()); ++s)
                QTest::addRow("%s/%s", qPrintable(language), paths()[p].states[s].name)
                    << language << p << s;
}

// Every state in each language at the smallest phone window: the layout checks of the matrix,
// and no text the English window shows is left in English.
void LayoutMatrixUiTest::fitsInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(int, path);
    QFETCH(int, state);
    const QSet<QString> english = englishTexts(path, state);
    QVERIFY2(!english.isEmpty(), "the English state could not be reached by taps");
    journey_.setLanguage(language.toStdString());
    UiHarness* ui = journey_.reach(path, state);
    QVERIFY2(ui != nullptr, "the state could not be reached by taps");
    QCOMPARE(ui->app().translations().language(), language);
    ui->window()->resize(360, 640);
    settleViews(*ui);
    const QImage image = ui->window()->grabWindow();
    const QString folder = shotFolder() + QLatin1Char('/') + language;
    QDir().mkpath(folder);
    savePicture(image, QDir(folder).filePath(QString::fromLatin1(paths()[path].states[state].name) +
                                             QStringLiteral(".png")));
    QStringList problems = LayoutCheck(*ui).run(paths()[path].states[state].inView, image);
    problems += untranslated(textsOf(*ui), english, language);
    collectCutShort(ui->window()->contentItem(), 1.0, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

CM_UI_TEST_MAIN(LayoutMatrixUiTest)
#include "layout_matrix_ui_test.moc"
