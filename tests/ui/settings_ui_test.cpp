// The settings sheet as a person uses it: opened from the set-up screen's menu and from the
// scoreboard's, its switches really silence the sound service and start the score calls, it
// names every key the scoreboard answers, a mouse's wheel scrolls it under a title and Done that
// stay, the dark look keeps the scores readable, and the choices outlive a record reset and a
// restart.

#include <QColor>
#include <QKeyEvent>
#include <QQuickItem>
#include <QVariant>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

#include "deferred_sound.h"
#include "play/board_keys.h"
#include "preferences_model.h"
#include "qt_speech.h"
#include "record/match_record.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;

namespace {

courtmark::ui::HarnessOptions scoreboard() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "GamePlay";
    options.record = {{"match", 1},
                      {"Set", 3},
                      {"noOfPoints", 21},
                      {"Team1Name", std::string("LEE")},
                      {"Team2Name", std::string("KIM")},
                      {"serve", 1},
                      {"trackServeA", 1}};
    return options;
}

double channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A mouse's wheel turned by `notches` at a point of the window (negative: towards the user, which
// scrolls down).
void turnWheel(QQuickWindow* window, QPointF at, int notches) {
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
}

QPointF centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

}  // namespace

class SettingsUiTest : public QObject {
    Q_OBJECT

  private slots:
    void fromTheSetUpMenuSilencesSoundsAndMusic();
    void fromTheScoreboardMenuStartsTheScoreCalls();
    void namesEveryKeyOfTheScoreboard();
    void theWheelScrollsUnderAFixedDone_data();
    void theWheelScrollsUnderAFixedDone();
    void darkScoresKeepTheirContrast();
    void darkGreenWordsStayReadable();
    void choicesOutliveARecordResetAndARestart();
    void theSystemsLookCountsOnlyWhenChosen();
};

void SettingsUiTest::fromTheSetUpMenuSilencesSoundsAndMusic() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "MainMenu";
    UiHarness ui(options);
    QVERIFY(ui.start());
    QVERIFY(!ui.isShown("settingsSheet"));
    QVERIFY(ui.tap("menuButton"));
    ui.settle();
    QVERIFY(ui.tap("linksMenuSettings"));
    ui.settle(100);
    QVERIFY(ui.isShown("settingsSheet"));
    // The defaults: everything on but the calls.
    QCOMPARE(ui.item("settingsMusic")->property("on").toBool(), true);
    QCOMPARE(ui.item("settingsSounds")->property("on").toBool(), true);
    QCOMPARE(ui.item("settingsScoreCalls")->property("on").toBool(), false);
    QCOMPARE(ui.item("settingsKeepScreenOn")->property("on").toBool(), true);

    courtmark::DeferredSoundPlayer& sound = ui.app().sound();
    const int starts = sound.musicStarts();
    QVERIFY(ui.tap("settingsMusic"));
    QVERIFY(ui.tap("settingsSounds"));
    ui.advance(0.1);
    QCOMPARE(sound.musicStops(), 1);
    QCOMPARE(ui.item("settingsMusic")->property("on").toBool(), false);
    QCOMPARE(ui.item("settingsSounds")->property("on").toBool(), false);
    QVERIFY(ui.screenshot("settings-sheet").pixelColor(0, 0) != QColor(Qt::white));

    // Done, then the wizard's buttons: no click is asked of the sound service.
    QVERIFY(ui.tap("settingsDone"));
    ui.settle(100);
    QVERIFY(!ui.isShown("settingsSheet"));
    const int clicks = sound.clicks();
    QVERIFY(!ui.item("linksMenu")->property("open").toBool());
    ui.settle(300);
    QVERIFY(ui.tap("manager_mainMenu.readyBtn"));
    ui.advance(1.0);
    QVERIFY(ui.isShown("manager_mainMenu.matchScreen"));
    QCOMPARE(sound.clicks(), clicks);
    // Back on, the next press (on the card now shown) clicks again.
    ui.app().preferences().setSounds(true);
    QVERIFY(ui.tap("manager_mainMenu.singleMatchBtn"));
    QCOMPARE(sound.clicks(), clicks + 1);
    QCOMPARE(sound.musicStarts(), starts);
}

void SettingsUiTest::fromTheScoreboardMenuStartsTheScoreCalls() {
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    courtmark::QtSpeech& speech = ui.app().speech();
    QCOMPARE(speech.calls(), 0);
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(100);
    QVERIFY(ui.isShown("settingsSheet"));
    QVERIFY(ui.tap("settingsScoreCalls"));
    QVERIFY(ui.tap("settingsDone"));
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team1Plus"));
    ui.advance(0.6);
    QCOMPARE(speech.lastWords(), QStringLiteral("one, love"));
    QVERIFY(ui.tap("gamePlayManager.team2Plus"));
    ui.advance(0.6);
    QCOMPARE(speech.lastWords(), QStringLiteral("service over, one all"));
    QCOMPARE(speech.calls(), 2);
}

// Every key the scoreboard answers on this desktop is named on the sheet, each once; a phone's
// volume keys and their switch are not offered here. While the sheet is open the keys are its
// own; once it is closed, the right arrow scores for the side on the drawing's right.
void SettingsUiTest::namesEveryKeyOfTheScoreboard() {
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(100);
    // A Repeater's lines are found in the visual tree only.
    QString listed;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->objectName() == QLatin1String("settingsKey"))
            listed += item->property("text").toString() + '\n';
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(ui.window()->contentItem());
    QCOMPARE(listed.count('\n'), 3);
    for (const courtmark::BoardKey& key : courtmark::boardKeys()) {
        const QString name = QString::fromUtf8(key.shownName.source);
        QCOMPARE(listed.count(name), key.volume ? 0 : 1);
    }
    QVERIFY(!ui.isShown("settingsVolumeKeys"));

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.window(), &right);
    ui.advance(0.6);
    QCOMPARE(ui.app().host().record().get(courtmark::key::teamBScore), 0);
    QVERIFY(ui.tap("settingsDone"));
    ui.settle(100);
    QCoreApplication::sendEvent(ui.window(), &right);
    ui.advance(0.6);
    QCOMPARE(ui.app().host().record().get(courtmark::key::teamBScore), 1);
}

void SettingsUiTest::theWheelScrollsUnderAFixedDone_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("over");
    const QSize sizes[] = {{360, 640}, {800, 360}, {1280, 800}};
    for (const QSize& size : sizes) {
        // The title, a switch, a text, and a setting the first frame does not show.
        for (const char* over :
             {"settingsDone", "settingsMusic", "settingsKey", "settingsLiveScore"})
            QTest::addRow("%s@%dx%d", over, size.width(), size.height()) << size << over;
    }
}

// Wherever on the sheet the wheel turns, the settings move and Done stays where it was, in the
// window; a turn back brings them to the top, and each opening starts there.
void SettingsUiTest::theWheelScrollsUnderAFixedDone() {
    QFETCH(QSize, window);
    QFETCH(QString, over);
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    ui.window()->resize(window);
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(300);
    QQuickItem* scroller = ui.item("settingsScroller");
    QVERIFY(scroller != nullptr);
    const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
    QVERIFY2(end > 40, qPrintable(QStringLiteral("nothing to scroll: %1 px").arg(end)));
    const QRect done = ui.area("settingsDone");
    QVERIFY(QRect(QPoint(0, 0), window).contains(done));

    // The setting named lies beneath the fold at first: point at the sheet's foot for it.
    const QQuickItem* target = ui.item(over);
    QVERIFY(target != nullptr);
    QPointF at = centreOf(target);
    if (at.y() >= window.height()) at.setY(window.height() - 4);
    turnWheel(ui.window(), at, -3);
    ui.settle(100);
    const qreal moved = scroller->property("contentY").toReal();
    QVERIFY2(moved >= std::min<qreal>(50, end),
             qPrintable(QStringLiteral("the wheel moved the settings %1 px").arg(moved)));
    turnWheel(ui.window(), at, -50);
    ui.settle(100);
    QCOMPARE(scroller->property("contentY").toReal(), end);
    QCOMPARE(ui.area("settingsDone"), done);

    turnWheel(ui.window(), at, 50);
    ui.settle(100);
    QCOMPARE(scroller->property("contentY").toReal(), 0.0);
    turnWheel(ui.window(), at, -50);
    ui.settle(100);
    QVERIFY(ui.tap("settingsDone"));
    ui.settle(300);
    QVERIFY(!ui.isShown("settingsSheet"));
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(300);
    QCOMPARE(scroller->property("contentY").toReal(), 0.0);
}

void SettingsUiTest::darkScoresKeepTheirContrast() {
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    ui.app().preferences().setLook(QStringLiteral("dark"));
    // The sides fade their colours over (on the harness's virtual clock); the picture is taken
    // once they have.
    ui.settle(600);
    for (const char* plus : {"gamePlayManager.team1Plus", "gamePlayManager.team2Plus"}) {
        QVERIFY(ui.item(plus));
        QVERIFY(luminance(ui.item(plus)->property("color").value<QColor>()) < 0.05);
    }
    const QImage shot = ui.screenshot("scoreboard-dark");
    for (const char* side : {"team1", "team2"}) {
        const QString plus = QStringLiteral("gamePlayManager.%1Plus").arg(QLatin1String(side));
        const QString score =
            QStringLiteral("gamePlayManager.%1ScoreText").arg(QLatin1String(side));
        QQuickItem* area = ui.item(plus);
        QVERIFY(area && ui.item(score));
        const QColor ink = ui.item(score)->property("color").value<QColor>();
        // The card as drawn beside the score, whatever lies over the theme's tint.
        const QRectF rect = area->mapRectToScene(area->boundingRect());
        const QColor card = shot.pixelColor(static_cast<int>(rect.left() + 24),
                                            static_cast<int>(rect.center().y()));
        const QColor tint = area->property("color").value<QColor>();
        for (const QColor& behind : {card, tint, tint.darker(108)}) {
            QVERIFY2(contrast(ink, behind) >= 7.0,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                    .arg(QLatin1String(side), ink.name(), behind.name())
                                    .arg(contrast(ink, behind))));
        }
        QVERIFY2(luminance(card) < 0.05, qPrintable(card.name()));
    }
    // What the picture shows: a dark screen behind the two sides.
    const QColor foot = shot.pixelColor(shot.width() / 2, shot.height() - 2);
    QVERIFY2(luminance(foot) < 0.05, qPrintable(foot.name()));

    ui.app().preferences().setLook(QStringLiteral("light"));
    ui.settle(800);
    const QImage light = ui.screenshot("scoreboard-light");
    QVERIFY(luminance(light.pixelColor(light.width() / 2, light.height() - 2)) > 0.5);
}

// The green of a text button (the sheet's Done, a panel's End the break now) is read on a dark
// card in the dark look: the court green itself all but vanishes there.
void SettingsUiTest::darkGreenWordsStayReadable() {
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    ui.app().preferences().setLook(QStringLiteral("dark"));
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(600);
    QVERIFY(ui.isShown("settingsSheet"));
    QQuickItem* done = ui.item("settingsDone");
    QVERIFY(done);
    const QImage shot = ui.screenshot("settings-dark");
    const QColor ink = done->property("ink").value<QColor>();
    // The button has no fill of its own: beside its word lies the sheet.
    const QRectF rect = done->mapRectToScene(done->boundingRect());
    const QColor behind =
        shot.pixelColor(static_cast<int>(rect.left() + 3), static_cast<int>(rect.center().y()));
    QVERIFY2(luminance(behind) < 0.05, qPrintable(behind.name()));
    QVERIFY2(contrast(ink, behind) >= 4.5, qPrintable(QStringLiteral("%1 on %2 is %3:1")
                                                          .arg(ink.name(), behind.name())
                                                          .arg(contrast(ink, behind))));
}

void SettingsUiTest::choicesOutliveARecordResetAndARestart() {
    courtmark::ui::HarnessOptions options = scoreboard();
    options.diskStore = true;
    {
        UiHarness ui(options);
        QVERIFY(ui.start());
        ui.app().preferences().setScoreCalls(true);
        ui.app().preferences().setKeepScreenOn(false);
        ui.app().preferences().setLook(QStringLiteral("dark"));
    }
    // The next start resets the record before its first screen.
    UiHarness ui(options);
    QVERIFY(ui.start());
    QCOMPARE(ui.app().preferences().scoreCalls(), true);
    QCOMPARE(ui.app().preferences().keepScreenOn(), false);
    QCOMPARE(ui.app().preferences().look(), QStringLiteral("dark"));
    for (const auto& [k, value] : ui.app().store().entries())
        QVERIFY2(k.rfind("pref.", 0) != 0, k.c_str());
}

void SettingsUiTest::theSystemsLookCountsOnlyWhenChosen() {
    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    courtmark::PreferencesModel& prefs = ui.app().preferences();
    // The offscreen platform's palette is light.
    QCOMPARE(prefs.look(), QStringLiteral("system"));
    QVERIFY(!prefs.dark());
    prefs.setSystemDark(true);
    QVERIFY(prefs.dark());
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(100);
    QVERIFY(ui.tap("settingsLookLight"));
    QCOMPARE(prefs.look(), QStringLiteral("light"));
    QVERIFY(!prefs.dark());
    QVERIFY(ui.tap("settingsLookDark"));
    prefs.setSystemDark(false);
    QVERIFY(prefs.dark());
    QCOMPARE(ui.item("settingsLookDark")->property("chosen").toBool(), true);
    QCOMPARE(ui.item("settingsLookSystem")->property("chosen").toBool(), false);
}

CM_UI_TEST_MAIN(SettingsUiTest)
#include "settings_ui_test.moc"
