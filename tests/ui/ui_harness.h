#pragma once

// Runs the real app offscreen for a UI test: the real views, the real core, virtual time.
//
//     void SplashTest::reveals() {
//         courtmark::ui::UiHarness ui;
//         QVERIFY(ui.start());
//         ui.advance(1.0);
//         QVERIFY(ui.isShown("SplashScript.brought"));
//         ui.screenshot("splash-brought");
//     }
//
// Each test program's main is CM_UI_TEST_MAIN(TestClass): it points the platform, the
// runtime, data, configuration and cache folders at a temporary folder before Qt starts.

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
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
    // Keep the record in an INI file (recordFile(), in the test's temporary folder) as the
    // app does, instead of in memory.
    bool diskStore = false;
};

class UiHarness {
  public:
    explicit UiHarness(HarnessOptions options = {});
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;
    ~UiHarness();

    // Builds the first screen, loads the views and waits until the window is exposed.
    bool start();

    App& app() { return *app_; }
    Host& host();
    QQuickWindow* window() const { return app_->window(); }
    // The core's current screen, as the views see it.
    QString screen() const;

    // The item a view bound to an element ("controller.field"), or any item by objectName.
    QQuickItem* item(const QString& name) const;
    // The item exists and is visible (it and its parents).
    bool isShown(const QString& name) const;
    // A finger on the item's centre. False when there is no such item or it is not visible
    // and enabled; the touch itself lands on whatever is on top at that point.
    bool tap(const QString& name);
    // The back key (Escape) goes down or up, as a key event on the window.
    void backDown();
    void backUp();

    // Frames of 0.02 s until at least `seconds` of frame time have passed; Qt's events are
    // handled after each frame. No real time passes.
    void advance(double seconds);
    // Real time for the views' own animations (fades) to finish; the core does not move.
    void settle(int milliseconds = 500);

    // Grabs the window, saves it as NAME.png in outputFolder() and returns it.
    QImage screenshot(const QString& name);

    // Where screenshots go (the build's ui-output folder).
    static QString outputFolder();
    // The record file of a disk-store run.
    QString recordFile() const;

  private:
    HarnessOptions options_;
    QTemporaryDir recordFolder_;
    std::unique_ptr<App> app_;
};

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
