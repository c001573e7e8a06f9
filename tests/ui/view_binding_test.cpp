// Every named element of a screen's layout is bound by the screen's view, and the view names
// no element the layout lacks.
//
// The layout side: the screen built headless, every field of its controllers that a person
// can see or press (panels, labels, buttons, image toggles, input fields; click sounds and
// ads components have no view). The view side: every "controller.field" string in the
// screen's QML file and in the app's QML files it uses, followed type by type through the
// module's qmldir, as shipped in the app's resources.
//
// Literal names are not all a view asks for: a helper (`el("doubleImage")`) or a component's
// `name:` property builds or passes them on. So the real views are also run through every
// screen and main panel state, and every name they asked the core for on the way must be an
// element of the screen's layout.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>

#include "core_mirror.h"
#include "journeys.h"
#include "platform/scripted_platform.h"
#include "scene/element_path.h"
#include "screens/app_screens.h"
#include "shell/host.h"
#include "ui_harness.h"

namespace {

using namespace courtmark;

const QString kModule = QStringLiteral(":/Courtmark/");

QString readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The module's QML types by name, each with its file (qmldir lines "Name 1.0 path.qml").
std::map<QString, QString> moduleTypes() {
    std::map<QString, QString> types;
    static const QRegularExpression entry(
        QStringLiteral("^(?:singleton\\s+)?([A-Z]\\w*)\\s+[\\d.]+\\s+(\\S+\\.qml)\\s*$"),
        QRegularExpression::MultilineOption);
    auto it = entry.globalMatch(readResource(kModule + QStringLiteral("qmldir")));
    while (it.hasNext()) {
        const auto m = it.next();
        types[m.captured(1)] = m.captured(2);
    }
    return types;
}

// Comments out of the way, so that a name in a comment binds nothing.
QString withoutComments(QString text) {
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return text.remove(comments);
}

// The screen's view file and every module file it uses, directly or through another.
QStringList viewFiles(const QString& screen) {
    const std::map<QString, QString> types = moduleTypes();
    static const QRegularExpression typeUse(QStringLiteral("\\b([A-Z]\\w*)\\b"));
    QStringList files = {screen + QStringLiteral(".qml")};
    for (int i = 0; i < files.size(); ++i) {
        auto it = typeUse.globalMatch(withoutComments(readResource(kModule + files[i])));
        while (it.hasNext()) {
            const auto found = types.find(it.next().captured(1));
            if (found == types.end() || found->first == QStringLiteral("Main")) continue;
            if (!files.contains(found->second)) files.append(found->second);
        }
    }
    return files;
}

// "controller.field" strings, with optional "/i/j" child positions; file names such as
// "shuttle.svg" are not element names.
QSet<QString> namesIn(const QString& text) {
    static const QRegularExpression literal(
        QStringLiteral("[\"']([A-Za-z_]\\w*\\.[A-Za-z_]\\w*(?:/\\d+)*)[\"']"));
    static const QRegularExpression fileName(
        QStringLiteral("\\.(qml|js|mjs|svg|png|jpe?g|wav|ini|json|txt|ttf|otf)$"));
    QSet<QString> names;
    auto it = literal.globalMatch(withoutComments(text));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!fileName.match(name).hasMatch()) names.insert(name);
    }
    return names;
}

bool hasView(ElementKind kind) {
    switch (kind) {
        case ElementKind::Panel:
        case ElementKind::Label:
        case ElementKind::Button:
        case ElementKind::ImageToggle:
        case ElementKind::InputField:
            return true;
        case ElementKind::Sound:
        case ElementKind::Ads:
            break;
    }
    return false;
}

}  // namespace

class ViewBindingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ui::animationClock(); }
    void viewBindsItsLayout_data();
    void viewBindsItsLayout();
    void everyNameAskedForIsInTheLayout_data();
    void everyNameAskedForIsInTheLayout();
    void cleanupTestCase() { journey_.reset(); }

  private:
    ui::Journey journey_;
};

void ViewBindingTest::viewBindsItsLayout_data() {
    QTest::addColumn<QString>("screen");
    for (const auto& [name, layout] : appScreens()) {
        (void)layout;
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }
}

void ViewBindingTest::viewBindsItsLayout() {
    QFETCH(QString, screen);

    ScriptedPlatform platform;
    Host host(platform.platform(), appScreens(), platform.matches());
    host.record().reset();
    host.start(screen.toStdString());
    QCOMPARE(QString::fromStdString(host.scene().name()), screen);

    QSet<QString> layoutNames;
    for (const Controller* c : host.scene().controllers()) {
        for (const auto& [field, element] : c->fields()) {
            if (element != nullptr && hasView(element->kind()))
                layoutNames.insert(QString::fromStdString(c->name() + "." + field));
        }
    }

    const QStringList files = viewFiles(screen);
    // A screen with nothing to show may do without a view of its own; any other needs one.
    if (!layoutNames.isEmpty() && readResource(kModule + files.first()).isEmpty()) {
        QStringList names = layoutNames.values();
        names.sort();
        QFAIL(qPrintable(
            QStringLiteral("no view qml/%1 for %2").arg(files.first(), names.join(", "))));
    }
    QSet<QString> viewNames;
    for (const QString& file : files) viewNames.unite(namesIn(readResource(kModule + file)));

    QStringList unbound;
    for (const QString& name : layoutNames) {
        if (!viewNames.contains(name)) unbound.append(name);
    }
    QStringList unknown;
    for (const QString& name : viewNames) {
        if (findElement(host.scene(), name.toStdString()) == nullptr) unknown.append(name);
    }
    unbound.sort();
    unknown.sort();
    QVERIFY2(unbound.isEmpty(), qPrintable(QStringLiteral("%1 elements its view does not bind: %2")
                                               .arg(screen, unbound.join(", "))));
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("its view (%1) names elements the layout lacks: %2")
                            .arg(files.join(", "), unknown.join(", "))));
}

void ViewBindingTest::everyNameAskedForIsInTheLayout_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("state");
    const auto& paths = ui::paths();
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        for (int s = 0; s < static_cast<int>(paths[p].states.size()); ++s)
            QTest::newRow(paths[p].states[s].name) << p << s;
    }
}

void ViewBindingTest::everyNameAskedForIsInTheLayout() {
    QFETCH(int, path);
    QFETCH(int, state);
    ui::UiHarness* app = journey_.reach(path, state);
    QVERIFY2(app != nullptr, "the state could not be reached by taps");
    ui::settleViews(*app);
    // A path keeps to one screen's layout (the next set is the same screen built again), so
    // every name asked for since the path began belongs to it.
    const std::string& first = ui::paths()[path].options.startScreen;
    QCOMPARE(app->screen(),
             first.empty() ? QStringLiteral("Splash") : QString::fromStdString(first));
    QStringList unknown;
    for (const QString& name : app->app().mirror().askedNames()) {
        if (findElement(app->host().scene(), name.toStdString()) == nullptr) unknown.append(name);
    }
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("the views of %1 asked for elements its layout lacks: %2")
                            .arg(app->screen(), unknown.join(QStringLiteral(", ")))));
}

CM_UI_TEST_MAIN(ViewBindingTest)
#include "view_binding_test.moc"
