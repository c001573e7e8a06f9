#include "qt_services.h"

#include <QDateTime>

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QNetworkInformation>

namespace courtmark {

namespace {

bool isBackKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
}

}  // namespace

void QtKeyInput::press() {
    held_ = true;
    pressedSinceFrame_ = true;
    if (changed_) changed_();
}

void QtKeyInput::release() {
    if (!held_) return;
    held_ = false;
    if (changed_) changed_();
}

bool QtKeyInput::eventFilter(QObject* watched, QEvent* event) {
    // A key let go while another window has the focus sends no release here: without this
    // the key would stay held for good, the wizard stepping back once a second and the
    // leave-match panel coming back after every No.
    if (event->type() == QEvent::FocusOut) release();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isBackKey(key)) {
            if (!key.isAutoRepeat()) {
                if (event->type() == QEvent::KeyRelease)
                    release();
                else if (!viewTakesBack_ || !viewTakesBack_())
                    press();
            }
            // Taken here: an unhandled Back would close the window on a phone.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::int64_t QtDateClock::nowMillis() const {
    return QDateTime::currentMSecsSinceEpoch();
}

int QtDateClock::utcOffsetMinutes(std::int64_t millis) const {
    return QDateTime::fromMSecsSinceEpoch(millis).offsetFromUtc() / 60;
}

LocalDate QtDateClock::today() const {
    const QDate date = QDate::currentDate();
    return {date.day(), date.month(), date.year()};
}

void QtNetworkStatus::load() {
    if (QNetworkInformation::instance() != nullptr) return;
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation* info = QNetworkInformation::instance())
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, [this] {
            if (changed_) changed_();
        });
}

bool QtNetworkStatus::reachable() const {
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr) return true;
    switch (info->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
            return false;
        case QNetworkInformation::Reachability::Unknown:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Online:
            break;
    }
    return true;
}

void QtAppControl::quit() {
    ++quitRequests_;
    if (handler_) {
        handler_();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

bool QtAppControl::onDevice() const {
#ifdef Q_OS_ANDROID
    return true;
#else
    return false;
#endif
}

}  // namespace courtmark
