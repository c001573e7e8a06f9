#include "screen_wake.h"

#ifdef COURTMARK_ANDROID
#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace courtmark {

#ifndef COURTMARK_ANDROID

namespace {

constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kInterface = "org.freedesktop.ScreenSaver";

}  // namespace

DesktopScreenWake::DesktopScreenWake(QString service) : service_(std::move(service)) {}

DesktopScreenWake::~DesktopScreenWake() {
    wanted_ = false;
    release();
}

void DesktopScreenWake::setKeptOn(bool on) {
    wanted_ = on;
    if (on)
        inhibit();
    else
        release();
}

void DesktopScreenWake::inhibit() {
    if (cookie_ != 0 || pending_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Inhibit"));
    call << QStringLiteral("Courtmark") << QStringLiteral("A match is being scored");
    pending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        pending_ = false;
        const QDBusPendingReply<unsigned> reply = *w;
        if (reply.isError()) return;
        cookie_ = reply.value();
        // Let go in the meantime: the inhibit that just arrived is returned at once.
        if (!wanted_) release();
    });
}

void DesktopScreenWake::release() {
    if (cookie_ == 0) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const unsigned cookie = cookie_;
    cookie_ = 0;
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface),
                                                       QStringLiteral("UnInhibit"));
    call << cookie;
    bus.call(call, QDBus::NoBlock);
}

void AndroidScreenWake::setKeptOn(bool) {}

#else

DesktopScreenWake::DesktopScreenWake(QString service) : service_(std::move(service)) {}
DesktopScreenWake::~DesktopScreenWake() = default;
void DesktopScreenWake::setKeptOn(bool) {}
void DesktopScreenWake::inhibit() {}
void DesktopScreenWake::release() {}

// WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON; windows may only be touched on Android's
// own UI thread.
void AndroidScreenWake::setKeptOn(bool on) {
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([on] {
        QJniObject activity(static_cast<jobject>(QNativeInterface::QAndroidApplication::context()));
        QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
        const jint flag = QJniObject::getStaticField<jint>(
            "android/view/WindowManager$LayoutParams", "FLAG_KEEP_SCREEN_ON");
        if (window.isValid()) {
            if (on)
                window.callMethod<void>("addFlags", "(I)V", flag);
            else
                window.callMethod<void>("clearFlags", "(I)V", flag);
        }
        QJniEnvironment env;
        env.checkAndClearExceptions();
    });
}

#endif

}  // namespace courtmark
