#include "app.h"
#include "session/host_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTimer>
#include <thread>
#include <variant>

#include "core_mirror.h"
#include "data_services.h"
#include "deferred_sound.h"
#include "frame_driver.h"
#include "live_score_model.h"
#include "matchlog/data_lock.h"
#include "matchlog/match_log.h"
#include "platform/memory_store.h"
#include "platform/platform.h"
#include "platform/user_preferences.h"
#include "preferences_model.h"
#include "qt_services.h"
#include "qt_speech.h"
#include "score_sheet_pdf.h"
#include "screen_wake.h"
#include "screens/app_screens.h"
#include "settings_store.h"
#include "share_services.h"
#include "shell/host.h"
#include "system_look.h"
#include "translations.h"
#include "user_settings.h"

#ifdef COURTMARK_ANDROID
#include "android/android_bridge_jni.h"
#endif

namespace courtmark {

namespace {

#ifdef COURTMARK_ANDROID
using DeviceAndroidBridge = JniAndroidBridge;
using DeviceShareSheet = JniShareSheet;
using DeviceScreenWake = AndroidScreenWake;
#else
using DeviceScreenWake = DesktopScreenWake;
using DeviceAndroidBridge = NoAndroidBridge;
using DeviceShareSheet = QtShareSheet;
#endif

QString defaultRecordFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/match-record.ini");
}

std::string matchDatabase(const AppOptions& options) {
    // SQLite's own name for a database that lives in memory and vanishes when closed.
    if (options.memoryStore) return ":memory:";
    const QString path = options.matchDatabase.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                   QStringLiteral("/matches.sqlite")
                             : options.matchDatabase;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path.toStdString();
}

// The data folder is the match database's: its lock makes one run its writer.
std::string dataFolder(const AppOptions& options) {
    const std::string database = matchDatabase(options);
    if (database == ":memory:") return {};
    return QFileInfo(QString::fromStdString(database)).absolutePath().toStdString();
}

std::unique_ptr<PreferenceStore> makeStore(const AppOptions& options, const DataLock& lock) {
    // A second run on the same data keeps its record to itself.
    if (options.memoryStore || lock.taken()) return std::make_unique<MemoryStore>();
    const QString path = options.recordFile.isEmpty() ? defaultRecordFile() : options.recordFile;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return std::make_unique<SettingsStore>(path);
}

// The user's settings live in a file of their own: the record reset empties the record's
// store only.
std::unique_ptr<PreferenceStore> makePreferenceStore(const AppOptions& options) {
    if (options.memoryStore) return std::make_unique<MemoryStore>();
    const QString path = options.preferencesFile.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                   QStringLiteral("/preferences.ini")
                             : options.preferencesFile;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return std::make_unique<SettingsStore>(path);
}

// The live score's password: a file of its own beside the settings, readable by this user only
// (and left out of a phone's backup, android/res/xml); none when nothing is kept on disk.
QString liveSecretFile(const AppOptions& options) {
    if (options.memoryStore) return {};
    const QString settings = options.preferencesFile.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 : QFileInfo(options.preferencesFile).absolutePath();
    return settings + QStringLiteral("/live-secret");
}

}  // namespace

void prepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("courtmark"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Courtmark"));
#ifndef COURTMARK_ANDROID
    // On a desktop the views are drawn in software unless the user picks a backend. A screen
    // at rest changes a few pixels a second (the game's clock, a countdown): the software
    // renderer repaints and flushes only their region, where OpenGL redraws the whole window
    // (12-18 ms a frame in a software rasterizer). It also saves loading a GL stack before
    // the first frame. The views use no shader effects, and the UI tests draw in software.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
        qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
    // The views draw their own looks on the Basic controls, which render alike in software
    // and on a GPU: qtquickcontrols2.conf in the resources says so, read when the first view
    // with controls loads them (the splash has none).
}

struct App::Parts {
    explicit Parts(const AppOptions& options)
        : dataLock(dataFolder(options)),
          settings(loadSettings()),
          store(makeStore(options, dataLock)),
          diskStore(dynamic_cast<SettingsStore*>(store.get())),
          preferenceStore(makePreferenceStore(options)),
          matches(matchDatabase(options), dataLock.taken() ? Message(kAlreadyRunning) : Message()),
#ifndef COURTMARK_ANDROID
          // Off the phone an export is said where, as a shared picture is.
          files(&shareSheet),
#endif
          ads(settings.adPlacementId),
#ifndef COURTMARK_ANDROID
          // Off the phone a sheet is kept, and said where, as a shared picture is.
          sheets(&shareSheet),
#endif
          platform{*store,  sound,   keys,   clock,    network,
                   control, capture, png,    files,    shareSheet,
                   android, urls,    ads,    settings, *preferenceStore,
                   speech,  wake,    sheets, worker,   translations},
          host(platform, appScreens(), matches),
          preferences(
              *preferenceStore, translations,
              [this] {
                  if (followLanguage()) {
                      engine.retranslate();
                      host.languageChanged();
                      liveScore.refreshStatus();
                  }
                  host.preferencesChanged();
                  followVolumeKeys();
                  mirror.sync();
                  frames.wake();
                  if (auto* disk = dynamic_cast<SettingsStore*>(preferenceStore.get()))
                      disk->flush();
              },
              control.onDevice()),
          liveScore(*preferenceStore, liveSecretFile(options)),
          mirror(host),
          frames(
              host, [this] { mirror.sync(); },
              [this] {
                  keys.endFrame();
                  followVolumeKeys();
                  liveScore.afterFrame(matchSession(host), clock.nowMillis());
                  if (sinceFlush.elapsed() * 1000 >= kRecordFlushInterval) flushRecord();
              },
              // Whatever the last frames wrote reaches the file before the app sleeps.
              [this] { flushRecord(); }) {
        host.setScreenChanged([this] { mirror.screenSwitched(); });
        mirror.setBeforeInput([this] { frames.catchUp(); });
        mirror.setAfterInput([this] { frames.wake(); });
        keys.setChanged([this] { frames.wake(); });
        network.setChanged([this] { frames.wake(); });
        matches.setWallClock([this] { return clock.nowMillis(); });
        sinceFlush.start();
        checkLogAside();
    }

    // After a run that did not close the log: its check, on a thread of its own; a file
    // that fails it is set aside on this thread.
    void checkLogAside() {
        if (!matches.checkDue()) return;
        logCheck = std::thread([this, path = matches.path()] {
            if (MatchLog::checkFile(path)) return;
            QMetaObject::invokeMethod(
                &frames,
                [this] {
                    matches.setAsideDamaged();
                    // What became of the history is told anew.
                    host.navigation().problemTold = false;
                    mirror.sync();
                    frames.wake();
                },
                Qt::QueuedConnection);
        });
    }

    // The volume keys are the scoreboard's while the user asks for it.
    void followVolumeKeys() {
        keys.setVolumeKeysWanted(UserPreferences(*preferenceStore).volumeKeys() &&
                                 host.answersKeys());
    }

    // Shows the language the settings ask for, and speaks the calls in it or in English;
    // true when the language shown changed.
    bool followLanguage() {
        const UserPreferences prefs(*preferenceStore);
        const bool changed = translations.choose(prefs.language());
        speech.setLanguage(prefs.callsInLanguage() ? translations.locale()
                                                   : QLocale(QLocale::English));
        return changed;
    }

    void flushRecord() {
        if (diskStore != nullptr) diskStore->flush();
        // Restarted even without a disk store, so that the frame callback does not come back here
        // on each frame once the interval has passed.
        sinceFlush.restart();
    }

    void focusChanged(Qt::ApplicationState state) {
        // Nothing is drawn while the app is hidden or suspended: no frame runs then.
        const bool onScreen = state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
        if (onScreen) frames.resume();
        focusStep(state);
        if (onScreen)
            frames.wake();
        else
            frames.pause();
    }

    void focusStep(Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        // The system's look may have changed while the app was away.
        if (active) preferences.setSystemDark(systemLooksDark());
        // The app starts in front: only changes after it first became active are news.
        if (!focusSeen) {
            focusSeen = active;
            return;
        }
        if (active == focused) return;
        focused = active;
        frames.catchUp();
        host.focusChanged(active);
        mirror.sync();
        flushRecord();
    }

    // What a share sheet that took the focus and gave it back would have delivered.
    void focusRoundTrip() {
        frames.catchUp();
        host.focusChanged(false);
        host.focusChanged(true);
        mirror.sync();
        frames.wake();
    }

    DataLock dataLock;
    Settings settings;
    std::unique_ptr<PreferenceStore> store;
    SettingsStore* diskStore;
    std::unique_ptr<PreferenceStore> preferenceStore;
    QElapsedTimer sinceFlush;
    MatchLog matches;
    // After the log: a job under way is waited for before the log goes.
    QtWorker worker;
    std::thread logCheck;
    DeferredSoundPlayer sound;
    QtSpeech speech;
    DeviceScreenWake wake;
    QtKeyInput keys;
    QtDateClock clock;
    QtNetworkStatus network;
    QtAppControl control;
    QtScreenCapture capture{nullptr};
    QtPngEncoder png;
    QtDataFiles files;
    DeviceShareSheet shareSheet;
    DeviceAndroidBridge android;
    QtUrlOpener urls;
    DesktopAds ads;
    Translations translations;
    QtScoreSheetWriter sheets;
    Platform platform;
    Host host;
    PreferencesModel preferences;
    LiveScoreModel liveScore;
    CoreMirror mirror;
    FrameDriver frames;
    bool lateServicesLoaded = false;
    bool focusSeen = false;
    bool focused = true;
    // Last, so that the views go before everything they look at.
    QQmlApplicationEngine engine;
    // Owned by engine; null until start has loaded the views.
    QQuickWindow* window = nullptr;
};

// Parts reads options_, not the moved-from argument, which needs options_ declared before parts_.
App::App(AppOptions options)
    : options_(std::move(options)), parts_(std::make_unique<Parts>(options_)) {}

App::~App() {
    if (parts_->logCheck.joinable()) parts_->logCheck.join();
    parts_->frames.stop();
    parts_->flushRecord();
    if (auto* disk = dynamic_cast<SettingsStore*>(parts_->preferenceStore.get())) disk->flush();
}

bool App::start() {
    Parts& p = *parts_;
    const std::string screen =
        options_.startScreen.empty() ? std::string(kFirstScreen) : options_.startScreen;
    if (!options_.startScreen.empty()) p.host.record().reset();
    const auto prepare = [](PreferenceStore& store, const auto& values) {
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value))
                store.writeInt(key, *number);
            else
                store.writeText(key, std::get<std::string>(value));
        }
    };
    prepare(*p.store, options_.preparedRecord);
    prepare(*p.preferenceStore, options_.preparedPreferences);
    p.followLanguage();
    p.host.start(screen);
    p.flushRecord();
    p.preferences.setSystemDark(systemLooksDark());

    CoreMirror::registerTypes();
    p.mirror.serve(p.engine);
    p.engine.rootContext()->setContextProperty(QStringLiteral("preferences"), &p.preferences);
    p.engine.rootContext()->setContextProperty(QStringLiteral("liveScore"), &p.liveScore);
#ifdef COURTMARK_ANDROID
    p.engine.rootContext()->setContextProperty(QStringLiteral("desktopShare"), nullptr);
#else
    p.engine.rootContext()->setContextProperty(QStringLiteral("desktopShare"), &p.shareSheet);
#endif
    p.engine.addImportPath(QStringLiteral("qrc:/"));
    p.engine.load(QUrl(QStringLiteral("qrc:/Courtmark/Main.qml")));
    const QList<QObject*> roots = p.engine.rootObjects();
    p.window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (p.window == nullptr) return false;
    p.capture.setWindow(p.window);
    p.capture.setEngine(&p.engine);
    // The first frame owes nothing to sound: it is loaded once the frame is out (the splash's
    // music). The network's state is loaded when a screen first asks for it.
    QObject::connect(
        p.window, &QQuickWindow::frameSwapped, &p.frames,
        [&p] {
            if (p.lateServicesLoaded) return;
            p.lateServicesLoaded = true;
            p.sound.load();
        },
        Qt::QueuedConnection);
    // A screen switch builds a whole screen and lets the old one go: its script garbage is
    // collected right after, while the switch's frame is long anyway, not in the middle of
    // the new screen's first rallies when the engine would get round to it.
    QObject::connect(&p.mirror, &CoreMirror::switchesChanged, &p.engine, [&p] {
        QTimer::singleShot(0, &p.engine, [&p] { p.engine.collectGarbage(); });
    });
    p.window->installEventFilter(&p.keys);
    p.keys.setViewTakesBack([&p] { return p.mirror.viewTakesBack(); });
    p.keys.setViewHoldsKeys([&p] { return p.mirror.sheetOpen(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &p.frames,
                     [&p](Qt::ApplicationState state) { p.focusChanged(state); });
    if (!options_.manualFrames) {
        p.frames.startRealTime();
#ifndef COURTMARK_ANDROID
        // Tests step virtual time and deliver focus changes themselves.
        p.shareSheet.setStandIn([&p] { p.focusRoundTrip(); }, 2500);
#endif
    }
    return true;
}

QQuickWindow* App::window() const {
    return parts_->window;
}
QQmlApplicationEngine& App::engine() {
    return parts_->engine;
}
Host& App::host() {
    return parts_->host;
}
CoreMirror& App::mirror() {
    return parts_->mirror;
}
FrameDriver& App::frames() {
    return parts_->frames;
}
PreferenceStore& App::store() {
    return *parts_->store;
}
DeferredSoundPlayer& App::sound() {
    return parts_->sound;
}
QtSpeech& App::speech() {
    return parts_->speech;
}
ScreenWake& App::wake() {
    return parts_->wake;
}
PreferenceStore& App::preferenceStore() {
    return *parts_->preferenceStore;
}
PreferencesModel& App::preferences() {
    return parts_->preferences;
}
LiveScoreModel& App::liveScore() {
    return parts_->liveScore;
}
QtKeyInput& App::keys() {
    return parts_->keys;
}
QtAppControl& App::control() {
    return parts_->control;
}
DesktopAds& App::ads() {
    return parts_->ads;
}
Translations& App::translations() {
    return parts_->translations;
}

void App::flushRecord() {
    parts_->flushRecord();
}

// Takes the same path as the platform's signal, so a repeated state is ignored and the first
// Active counts only as the start.
void App::applicationStateChanged(Qt::ApplicationState state) {
    parts_->focusChanged(state);
}

}  // namespace courtmark
