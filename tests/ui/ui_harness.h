#pragma once

// Runs the real app offscreen for a UI test: the real views, the real core, virtual time.
//
//     void SplashTest::reveals() {
//         courtmark::ui::UiHarness ui;
//         QVERIFY(ui.start());
//         ui.advance(1.0);
//         QVERIFY(ui.isShown("SplashScript.brought"));
//         ui.settle();  // the fade, on frame time
//         const QImage shot = ui.screenshot("splash-brought");
//         CM_SHOWS(ui, drawsSomething(shot, "SplashScript.brought"));
//     }
//
// Each test program's main is CM_UI_TEST_MAIN(TestClass): it points the platform, the
// runtime, data, configuration and cache folders at a temporary folder before Qt starts.

#include <QAnimationDriver>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app.h"

namespace courtmark {
class Host;
}

namespace courtmark::ui {

struct HarnessOptions {
    // Start on this screen right after a record reset ("MainMenu", "GamePlay"); empty: on
    // the splash screen, as the app does.
    std::string startScreen;
    // Keys written before the first screen is built (after the reset, if any).
    std::vector<std::pair<std::string, PreferenceStore::Value>> record;
    // The user's settings before the app starts ("pref.language": the language it speaks).
    std::vector<std::pair<std::string, PreferenceStore::Value>> preferences{};
    // Keep the record in an INI file (recordFile(), in the test's temporary folder) as the
    // app does, instead of in memory.
    bool diskStore = false;
    // The rally log's database on disk, perhaps as an earlier run left it (the record and the
    // settings are then kept on disk too); empty: a log in memory.
    QString matchDatabase = QString();
};

class UiHarness {
  public:
    explicit UiHarness(HarnessOptions options = {});
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;
    ~UiHarness();

    // Builds the first screen, loads the views and waits until the window is exposed and has
    // drawn its first frame, and what the views load after that frame is loaded.
    bool start();

    App& app() { return *app_; }
    Host& host();
    QQuickWindow* window() const { return app_->window(); }
    // The core's current screen, as the views see it.
    QString screen() const;

    // The item a view bound to an element ("controller.field"), or any item by objectName, a
    // Repeater's items included.
    QQuickItem* item(const QString& name) const;
    // The item exists and is visible (it and its parents).
    bool isShown(const QString& name) const;
    // A finger on the item's centre. False when there is no such item or it is not visible
    // and enabled; the touch itself lands on whatever is on top at that point.
    bool tap(const QString& name);
    // The back key (Escape) goes down or up, as a key event on the window.
    void backDown();
    void backUp();

    // Frames of 0.02 s until at least `seconds` of frame time have passed; the views'
    // animations move by the same frame time, and Qt's events are handled after each frame.
    // No real time passes; the window is drawn at the end.
    void advance(double seconds);
    // Frame time for the views' own animations (fades) to finish, then a drawn window; the
    // core does not move. No real time passes.
    void settle(int milliseconds = 500);
    // Draws the window now: items are polished and laid out, as before the next real frame.
    void draw();

    // Grabs the window, saves it as NAME.png in outputFolder() and returns it.
    QImage screenshot(const QString& name);

    // What a screenshot shows, read together with the item that drew it.
    //
    // The item's area in window pixels (a screenshot's coordinates); empty without the item.
    QRect area(const QString& name) const;
    // A colour property of the item ("color" of a label or a panel); invalid without it.
    QColor colourOf(const QString& name, const char* property = "color") const;
    // A colour of the views' theme by its name ("team1", "court").
    QColor theme(const char* name) const;
    // The share of the pixels of `area` in `image` that are `colour`, give or take `tolerance`
    // in each channel (0 to 1; 0 for an empty area).
    static double share(const QImage& image, const QRect& area, const QColor& colour,
                        int tolerance = 12);
    // The number of different colours in `area` of `image`: 1 for a blank area.
    static int colours(const QImage& image, const QRect& area);

    // Checks of a screenshot against the items that drew it, for QVERIFY2(check, seen()):
    // each is false with what it saw in seen().
    //
    // The label is shown with a text, and its own text colour is in its area.
    bool drawsText(const QImage& shot, const QString& name);
    // The item is shown and something is drawn in its area (a blank area has one colour,
    // text or a drawing dozens).
    bool drawsSomething(const QImage& shot, const QString& name);
    // At least `atLeast` of the item's area is `colour`.
    bool covers(const QImage& shot, const QString& name, const QColor& colour, double atLeast);
    // At most `atMost` of the item's area is `colour` (nothing, or little, of it shows).
    bool coversAtMost(const QImage& shot, const QString& name, const QColor& colour, double atMost);
    const QString& seen() const { return seen_; }

    // Where screenshots go (the build's ui-output folder).
    static QString outputFolder();
    // The record file of a disk-store run.
    QString recordFile() const;

  private:
    // The views' animations run on frame time, not on the clock.
    class AnimationClock : public QAnimationDriver {
      public:
        void step(qint64 milliseconds);
        qint64 elapsed() const override { return elapsed_; }

      private:
        qint64 elapsed_ = 0;
    };

    HarnessOptions options_;
    QTemporaryDir recordFolder_;
    AnimationClock animations_;
    std::unique_ptr<App> app_;
    QString seen_;
};

// A check of a screenshot, failing with what the harness saw: CM_SHOWS(ui, drawsText(shot, n)).
#define CM_SHOWS(ui, ...) QVERIFY2((ui).__VA_ARGS__, qPrintable((ui).seen()))

// A helper that checks with QVERIFY or QCOMPARE returns at its first failed check, and the
// test that called it would carry on. CM_STEP(helper(...)) calls it and ends the calling
// test function too when a check failed.
#define CM_STEP(...)                            \
    do {                                        \
        __VA_ARGS__;                            \
        if (QTest::currentTestFailed()) return; \
    } while (false)

// Receives what the app hands to the desktop (file and web links) for as long as it lives,
// instead of the desktop's own viewer.
class DesktopCatcher : public QObject {
    Q_OBJECT

  public:
    DesktopCatcher();
    ~DesktopCatcher() override;

    QList<QUrl> urls;

  public slots:
    void opened(const QUrl& url) { urls.append(url); }
};

// The files of the folder whose names match the pattern ("*.png"), by name.
QStringList keptFiles(const QString& folder, const QString& pattern);
// The pictures a desktop share has kept in the user's pictures folder, oldest first.
QStringList keptPictures();

// Saves a picture as a PNG file, with the app's own writer (several times faster than Qt's,
// which the suite's hundreds of pictures would wait on); false when the file is not written.
bool savePicture(const QImage& image, const QString& path);

// The scoreboard one rally from the end of an 11-point single set, REDS 10 to BLUES 4.
HarnessOptions oneRallyFromTheEnd();

// Readies the process for a UI test before Qt starts: offscreen platform and temporary
// folders for everything Qt or the app would keep.
class TestEnvironment {
  public:
    TestEnvironment();

  private:
    QTemporaryDir root_;
};

}  // namespace courtmark::ui

#define CM_UI_TEST_MAIN(TestClass)                  \
    int main(int argc, char** argv) {               \
        courtmark::ui::TestEnvironment environment; \
        QGuiApplication application(argc, argv);    \
        courtmark::prepareApplication();            \
        TestClass test;                             \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&test, argc, argv);     \
    }
