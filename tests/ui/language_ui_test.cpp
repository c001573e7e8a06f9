// The app's language as a person chooses it: the system's first of the languages the app
// speaks, or the one picked on the settings sheet, which the screen shows at once, its own
// words and the core's alike, and which outlives a restart; the score calls keep the Laws'
// English until they are asked to follow it.

#include <QQuickItem>
#include <QVariant>
#include <algorithm>

#include "journeys.h"
#include "preferences_model.h"
#include "qt_speech.h"
#include "scene/element.h"
#include "scene/element_path.h"
#include "shell/host.h"
#include "translations.h"
#include "ui_harness.h"

using courtmark::ui::singleOfOneSet;
using courtmark::ui::UiHarness;

namespace {

// What the core's element says, and what the view draws of it.
QString coreText(UiHarness& ui, const char* name) {
    const courtmark::Element* e = courtmark::findElement(ui.host().scene(), name);
    return e == nullptr ? QStringLiteral("(none)") : QString::fromStdString(e->text());
}

QString viewText(UiHarness& ui, const char* name) {
    const QQuickItem* item = ui.item(QString::fromLatin1(name));
    return item == nullptr ? QStringLiteral("(none)") : item->property("text").toString();
}

// A visible text of the views reads exactly this.
bool drawn(const QQuickItem* item, const QString& text) {
    if (!item->isVisible()) return false;
    if (item->inherits("QQuickText") && item->property("text").toString() == text) return true;
    for (const QQuickItem* child : item->childItems())
        if (drawn(child, text)) return true;
    return false;
}

// The sheet's lower options lie below its fold: it is scrolled to show the item first.
void scrollTo(UiHarness& ui, const QString& name) {
    QQuickItem* item = ui.item(name);
    for (QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = p->property("contentHeight").toReal() - p->height();
        p->setProperty("contentY", std::clamp(y - p->height() / 2, 0.0, std::max(0.0, most)));
        break;
    }
    ui.settle(100);
}

// The settings sheet from the scoreboard's menu.
bool openSettings(UiHarness& ui) {
    if (!ui.tap(QStringLiteral("scoreMenuButton"))) return false;
    ui.settle(100);
    if (!ui.tap(QStringLiteral("scoreMenuSettings"))) return false;
    ui.settle(100);
    return ui.isShown(QStringLiteral("settingsSheet"));
}

bool choose(UiHarness& ui, const char* option) {
    const QString name = QString::fromLatin1(option);
    scrollTo(ui, name);
    return ui.tap(name);
}

}  // namespace

class LanguageUiTest : public QObject {
    Q_OBJECT

  private slots:
    void theSystemsLanguageIsTheFirstTheAppSpeaks_data();
    void theSystemsLanguageIsTheFirstTheAppSpeaks();
    void theSheetChangesTheLanguageAtOnce();
    void aChosenLanguageOutlivesARestart();
};

void LanguageUiTest::theSystemsLanguageIsTheFirstTheAppSpeaks_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German of Austria") << "de_AT"
                                       << "de";
    QTest::newRow("French of Canada") << "fr_CA"
                                      << "fr";
    QTest::newRow("Spanish of Mexico") << "es_MX"
                                       << "es";
    QTest::newRow("Danish") << "da_DK"
                            << "da";
    QTest::newRow("Indonesian") << "id_ID"
                                << "id";
    QTest::newRow("Indonesian by its old code") << "in"
                                                << "id";
    QTest::newRow("English of Britain") << "en_GB"
                                        << "en";
    QTest::newRow("a language it does not speak") << "pt_BR"
                                                  << "en";
    QTest::newRow("no language at all") << "C"
                                        << "en";
}

void LanguageUiTest::theSystemsLanguageIsTheFirstTheAppSpeaks() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(courtmark::Translations::systemLanguage(QLocale(locale)), language);
}

void LanguageUiTest::theSheetChangesTheLanguageAtOnce() {
    UiHarness ui(singleOfOneSet());
    QVERIFY(ui.start());
    QCOMPARE(ui.app().translations().language(), QStringLiteral("en"));
    QCOMPARE(coreText(ui, "gamePlayManager.matchDescription"), QStringLiteral("SINGLE MATCH"));
    QVERIFY(drawn(ui.window()->contentItem(), QStringLiteral("SETS")));
    ui.app().preferences().setScoreCalls(true);

    QVERIFY(openSettings(ui));
    QVERIFY(choose(ui, "settingsLanguage_de"));
    ui.advance(0.04);
    QCOMPARE(ui.app().translations().language(), QStringLiteral("de"));
    QCOMPARE(ui.app().preferences().language(), QStringLiteral("de"));
    // The sheet's own words, the core's texts as they stand and the board's words beneath.
    QCOMPARE(viewText(ui, "settingsDone"), QStringLiteral("Fertig"));
    QCOMPARE(coreText(ui, "gamePlayManager.matchDescription"), QStringLiteral("EINZEL"));
    QCOMPARE(viewText(ui, "gamePlayManager.matchDescription"), QStringLiteral("EINZEL"));
    QCOMPARE(coreText(ui, "gamePlayManager.currentSet"), QStringLiteral("1. Satz"));
    QVERIFY(drawn(ui.window()->contentItem(), QStringLiteral("SÄTZE")));
    QVERIFY(!drawn(ui.window()->contentItem(), QStringLiteral("SETS")));
    QCOMPARE(coreText(ui, "gamePlayManager.team1Name"), QStringLiteral("REDS"));

    // The calls keep the Laws' English until asked to follow the language.
    QVERIFY(choose(ui, "settingsDone"));
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team1Plus"));
    ui.advance(0.6);
    QCOMPARE(ui.app().speech().lastWords(), QStringLiteral("one, love"));
    QVERIFY(openSettings(ui));
    QVERIFY(choose(ui, "settingsCallsInLanguage"));
    QVERIFY(ui.app().preferences().callsInLanguage());
    QVERIFY(choose(ui, "settingsDone"));
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team2Plus"));
    ui.advance(0.6);
    QCOMPARE(ui.app().speech().lastWords(), QStringLiteral("Aufschlagwechsel, eins beide"));

    // The system's language again: English here.
    QVERIFY(openSettings(ui));
    QVERIFY(choose(ui, "settingsLanguageSystem"));
    ui.advance(0.04);
    QCOMPARE(ui.app().translations().language(), QStringLiteral("en"));
    QCOMPARE(viewText(ui, "settingsDone"), QStringLiteral("Done"));
    QCOMPARE(coreText(ui, "gamePlayManager.matchDescription"), QStringLiteral("SINGLE MATCH"));
    QCOMPARE(ui.item("settingsLanguageSystem")->property("chosen").toBool(), true);
}

void LanguageUiTest::aChosenLanguageOutlivesARestart() {
    courtmark::ui::HarnessOptions options = singleOfOneSet();
    options.diskStore = true;
    {
        UiHarness ui(options);
        QVERIFY(ui.start());
        ui.app().preferences().setLanguage(QStringLiteral("fr"));
        QCOMPARE(coreText(ui, "gamePlayManager.matchDescription"), QStringLiteral("SIMPLE"));
    }
    // The next start shows its first screen in it.
    UiHarness ui(options);
    QVERIFY(ui.start());
    QCOMPARE(ui.app().translations().language(), QStringLiteral("fr"));
    QCOMPARE(coreText(ui, "gamePlayManager.matchDescription"), QStringLiteral("SIMPLE"));
    QCOMPARE(coreText(ui, "gamePlayManager.description"), QStringLiteral("1 set de 11 points."));
    QVERIFY(drawn(ui.window()->contentItem(), QStringLiteral("SERVICE")));
}

CM_UI_TEST_MAIN(LanguageUiTest)
#include "language_ui_test.moc"
