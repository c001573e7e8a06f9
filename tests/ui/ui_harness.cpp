#include "ui_harness.h"

#include <QDir>
#include <QGuiApplication>

#include "core_mirror.h"
#include "frame_driver.h"
#include "qt_services.h"
#include "shell/host.h"

namespace courtmark::ui {

TestEnvironment::TestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"XDG_RUNTIME_DIR", "runtime"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"}};
    for (const auto& f : folders) {
        const QString path = root_.filePath(QString::fromLatin1(f.folder));
        QDir().mkpath(path);
        // Qt wants the runtime folder private to the user.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(f.variable, path.toLocal8Bit());
    }
}

UiHarness::UiHarness(HarnessOptions options) : options_(std::move(options)) {
    AppOptions app;
    app.manualFrames = true;
    app.memoryStore = !options_.diskStore;
    app.recordFile = recordFile();
    app.startScreen = options_.startScreen;
    app.preparedRecord = options_.record;
    app_ = std::make_unique<App>(std::move(app));
    // A test never ends the process; it reads the request from control().quitRequests().
    app_->control().setQuitHandler([] {});
}

UiHarness::~UiHarness() = default;

bool UiHarness::start() {
    if (!app_->start()) return false;
    return QTest::qWaitForWindowExposed(window());
}

Host& UiHarness::host() {
    return app_->host();
}

QString UiHarness::screen() const {
    return app_->mirror().screen();
}

QQuickItem* UiHarness::item(const QString& name) const {
    return window() == nullptr ? nullptr : window()->findChild<QQuickItem*>(name);
}

bool UiHarness::isShown(const QString& name) const {
    const QQuickItem* found = item(name);
    return found != nullptr && found->isVisible();
}

bool UiHarness::tap(const QString& name) {
    QQuickItem* target = item(name);
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) return false;
    // A positioner places an item that has just appeared when the window next draws; a finger
    // comes after that, so the layout is brought up to date first: sizes from the item out,
    // then places from the window in.
    QList<QQuickItem*> chain;
    for (QQuickItem* p = target; p != nullptr; p = p->parentItem()) chain.append(p);
    for (QQuickItem* p : chain) p->ensurePolished();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ensurePolished();
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void UiHarness::backDown() {
    QTest::keyPress(window(), Qt::Key_Escape);
}

void UiHarness::backUp() {
    QTest::keyRelease(window(), Qt::Key_Escape);
}

void UiHarness::advance(double seconds) {
    app_->frames().advance(seconds);
}

void UiHarness::settle(int milliseconds) {
    QTest::qWait(milliseconds);
}

QImage UiHarness::screenshot(const QString& name) {
    const QImage image = window()->grabWindow();
    QDir().mkpath(outputFolder());
    image.save(QDir(outputFolder()).filePath(name + QStringLiteral(".png")));
    return image;
}

QString UiHarness::outputFolder() {
    return QStringLiteral(COURTMARK_UI_OUTPUT);
}

QString UiHarness::recordFile() const {
    return recordFolder_.filePath(QStringLiteral("match-record.ini"));
}

}  // namespace courtmark::ui
