#pragma once

#include <QString>
#include <Qt>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/preference_store.h"
#include "platform/services.h"

class QQmlApplicationEngine;
class QQuickWindow;

namespace courtmark {

class CoreMirror;
class DeferredSoundPlayer;
class DesktopAds;
class FrameDriver;
class LiveScoreModel;
class Host;
class QtAppControl;
class QtKeyInput;
class PreferencesModel;
class QtSpeech;

struct AppOptions {
    // Frames are stepped by the caller (FrameDriver::advance) instead of a real-time timer.
    bool manualFrames = false;
    // Keep the match record in memory only, instead of in the record file.
    bool memoryStore = false;
    // The record file; empty: match-record.ini in the app's data folder.
    QString recordFile;
    // The user's settings; empty: preferences.ini in the app's data folder. Kept in memory
    // with memoryStore.
    QString preferencesFile;
    // The rally log's database; empty: matches.sqlite in the app's data folder.
    QString matchDatabase;
    // Start on this screen right after a record reset; empty: on the splash screen.
    std::string startScreen;
    // Keys written before the first screen is built (after the reset, if any).
    std::vector<std::pair<std::string, PreferenceStore::Value>> preparedRecord;
};

// Names the application and picks the controls' style; call once after QGuiApplication is
// made and before any App starts.
void prepareApplication();

// The whole Qt app: the platform services, the core's host, the element mirror, the frame
// driver and the window with its views.
class App {
  public:
    explicit App(AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Builds the first screen, loads the views and shows the window; false when the views
    // could not be loaded.
    bool start();

    QQuickWindow* window() const;
    QQmlApplicationEngine& engine();
    Host& host();
    CoreMirror& mirror();
    FrameDriver& frames();
    PreferenceStore& store();
    DeferredSoundPlayer& sound();
    QtSpeech& speech();
    ScreenWake& wake();
    PreferenceStore& preferenceStore();
    PreferencesModel& preferences();
    LiveScoreModel& liveScore();
    QtKeyInput& keys();
    QtAppControl& control();
    DesktopAds& ads();

    // Hands what the core wrote since the last time to the record file's writer: when the app
    // is paused, hidden or quits, and every few seconds while it runs.
    void flushRecord();
    // What the platform reports of the app's state: in front, hidden, suspended.
    void applicationStateChanged(Qt::ApplicationState state);

  private:
    struct Parts;
    AppOptions options_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace courtmark
