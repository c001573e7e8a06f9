// What a screen reader is told of each screen and main panel state: the real views offscreen,
// each state reached by taps, and the window's accessibility tree walked as a reader walks it.
// Every control a person can operate that is on screen has a name and a role, every panel that
// is up has a name, and the names that carry the match say it ("Plus one for REDS", the score).
// COURTMARK_A11Y_DEBUG lists the tree of each state.

#include <QAccessible>
#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <map>

#include "journeys.h"
#include "ui_harness.h"

using namespace courtmark::ui;

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QObject* object;
    bool checkable;
    bool checked;
};

// What a person operates: it must say what it does.
bool isControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::MenuItem:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

// An area that groups what is up: it must say what it is.
bool isPanel(QAccessible::Role role) {
    return role == QAccessible::Dialog || role == QAccessible::Pane ||
           role == QAccessible::Grouping || role == QAccessible::PopupMenu;
}

// The shown part of the tree, depth first, as a reader would go through it.
void walk(QAccessibleInterface* node, std::vector<Node>& seen, int depth, QString& dump) {
    if (node == nullptr || !node->isValid() || node->state().invisible) return;
    const QString name = node->text(QAccessible::Name);
    seen.push_back({node->role(), name, node->object(), node->state().checkable != 0,
                    node->state().checked != 0});
    dump += QString(depth * 2, QLatin1Char(' ')) +
            QStringLiteral("%1 \"%2\"\n").arg(static_cast<int>(node->role())).arg(name);
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), seen, depth + 1, dump);
}

// Items a finger operates. A control that never says what it is does not appear in the tree at
// all, so the items themselves are looked at too: each must be in the tree (a touch area may be
// the inside of the item that is).
bool operable(const QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")) return true;
    // A touch area that only keeps touches from what lies beneath says so.
    return item->inherits("QQuickMouseArea") && item->property("enabled").toBool() &&
           !QQmlProperty::read(item, QStringLiteral("Accessible.ignored"), qmlContext(item))
                .toBool();
}

void operableItems(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (operable(item)) found.append(item);
    for (QQuickItem* child : item->childItems()) operableItems(child, found);
}

QString describe(const QQuickItem* item) {
    QString name = item->objectName();
    for (const QQuickItem* p = item; name.isEmpty() && p != nullptr; p = p->parentItem())
        name = p->objectName();
    return QStringLiteral("%1 \"%2\" (in %3)")
        .arg(QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0),
             item->property("text").toString(), name);
}

// Names a reader must be told in a state, by the state's name.
const std::map<QString, QStringList>& expectedNames() {
    static const std::map<QString, QStringList> names = {
        {"wizard-names", {"Menu", "TEAM 1", "TEAM 2"}},
        // Start says what it plays: the last match's format.
        {"quick-names",
         {QStringLiteral("Start: Single Match \u00B7 1 Set of 11 points."), "More choices",
          "Same players again: LEE v/s KIM"}},
        {"quick-toss",
         {"Who won the toss?", "MARGARETHE won the toss and serves",
          "MARGARETHE won the toss and receives", "CHRISTOPHER won the toss and serves",
          "CHRISTOPHER won the toss and receives",
          "MARGARETHE won the toss and took the end left of the umpire",
          "MARGARETHE won the toss and took the end right of the umpire"}},
        {"wizard-match", {"Single, One player a side", "Double, Two players a side"}},
        {"board-single",
         {"Plus one for REDS", "Plus one for BLUES", "Take back REDS's last point",
          "Take back BLUES's last point", "REDS 0", "BLUES 0", "Serve: REDS, right court"}},
        {"interval", {"REDS 11", "BLUES 10"}},
    };
    return names;
}

// Options a reader must be told are chosen, and ones it must be told are not.
struct Choice {
    QString name;
    bool chosen;
};
const std::map<QString, std::vector<Choice>>& expectedChoices() {
    static const std::map<QString, std::vector<Choice>> choices = {
        {"wizard-match",
         {{"Double, Two players a side", true}, {"Single, One player a side", false}}},
        {"wizard-team1-position", {{"Left", true}, {"Right", false}}},
        {"serve-choice", {{"CHRISTOPHER / DANIELSSON", true}, {"MARGARETHE / BEA", false}}},
        {"quick-toss-end",
         {{"MARGARETHE won the toss and took the end right of the umpire", true},
          {"CHRISTOPHER won the toss and took the end right of the umpire", false}}},
    };
    return choices;
}

}  // namespace

class AccessibilityUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { animationClock(); }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void cleanupTestCase() { journey_.reset(); }

  private:
    // What a share hands to the desktop goes nowhere.
    courtmark::ui::DesktopCatcher desktop_;
    Journey journey_;
};

void AccessibilityUiTest::everyControlHasAName_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("state");
    for (int p = 0; p < static_cast<int>(paths().size()); ++p) {
        for (int s = 0; s < static_cast<int>(paths()[p].states.size()); ++s)
            QTest::newRow(paths()[p].states[s].name) << p << s;
    }
}

void AccessibilityUiTest::everyControlHasAName() {
    QFETCH(int, path);
    QFETCH(int, state);
    UiHarness* ui = journey_.reach(path, state);
    QVERIFY2(ui != nullptr, "the state could not be reached by taps");
    settleViews(*ui);
    ui->draw();

    std::vector<Node> seen;
    QString dump;
    walk(QAccessible::queryAccessibleInterface(ui->window()), seen, 0, dump);
    if (qEnvironmentVariableIsSet("COURTMARK_A11Y_DEBUG")) qInfo().noquote() << dump;

    QStringList unnamed;
    QStringList said;
    QSet<QObject*> named;
    int controls = 0;
    for (const Node& node : seen) {
        said.append(node.name);
        if (!node.name.trimmed().isEmpty()) named.insert(node.object);
        if (isControl(node.role)) ++controls;
        if ((isControl(node.role) || isPanel(node.role)) && node.name.trimmed().isEmpty())
            unnamed.append(QStringLiteral("role %1").arg(static_cast<int>(node.role)));
    }
    QList<QQuickItem*> items;
    operableItems(ui->window()->contentItem(), items);
    for (QQuickItem* item : std::as_const(items)) {
        const bool inTree = named.contains(item) || (item->inherits("QQuickMouseArea") &&
                                                     named.contains(item->parentItem()));
        if (!inTree) unnamed.append(describe(item));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("shown without a name: %1\n%2")
                                               .arg(unnamed.join(QStringLiteral(", ")), dump)));
    // A state with nothing to operate is the splash only; elsewhere an empty tree would pass
    // every check above.
    if (QString::fromLatin1(QTest::currentDataTag()) != QStringLiteral("splash"))
        QVERIFY2(controls > 0, qPrintable(QStringLiteral("no control in the tree:\n") + dump));
    const auto expected = expectedNames().find(QString::fromLatin1(QTest::currentDataTag()));
    if (expected != expectedNames().end()) {
        for (const QString& name : expected->second)
            QVERIFY2(said.contains(name),
                     qPrintable(QStringLiteral("\"%1\" is not said:\n%2").arg(name, dump)));
    }
    const auto choices = expectedChoices().find(QString::fromLatin1(QTest::currentDataTag()));
    if (choices != expectedChoices().end()) {
        for (const Choice& choice : choices->second) {
            const auto it = std::find_if(seen.begin(), seen.end(),
                                         [&](const Node& n) { return n.name == choice.name; });
            QVERIFY2(it != seen.end(), qPrintable(choice.name + QStringLiteral(" is not said")));
            QVERIFY2(it->checkable, qPrintable(choice.name + QStringLiteral(" is no choice")));
            QVERIFY2(it->checked == choice.chosen,
                     qPrintable(choice.name + (choice.chosen ? QStringLiteral(" is not chosen")
                                                             : QStringLiteral(" is chosen"))));
        }
    }
}

CM_UI_TEST_MAIN(AccessibilityUiTest)
#include "accessibility_ui_test.moc"
