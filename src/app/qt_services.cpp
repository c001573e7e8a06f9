#include "qt_services.h"

#include <QDateTime>

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QNetworkInformation>
#include <optional>
#include <utility>

namespace courtmark {

namespace {

bool isBackKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
}

// The Qt keys the scoreboard answers.
constexpr std::pair<int, Key> kBoardKeys[] = {
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_MediaPrevious, Key::PreviousTrack},
    {Qt::Key_MediaNext, Key::NextTrack},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_VolumeUp, Key::VolumeUp},
    {Qt::Key_VolumeDown, Key::VolumeDown},
};

std::optional<Key> boardKey(const QKeyEvent& key) {
    for (const auto& [qtKey, board] : kBoardKeys)
        if (key.key() == qtKey) return board;
    return std::nullopt;
}

// A text field with the focus moves its cursor and deletes with these keys.
bool textHasFocus() {
    QObject* focus = QGuiApplication::focusObject();
    if (focus == nullptr) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

}  // namespace

void QtKeyInput::press() {
    held_ = true;
    pressedSinceFrame_ = true;
    if (changed_) changed_();
}

void QtKeyInput::pressKey(Key key) {
    presses_.push_back(key);
    if (changed_) changed_();
}

void QtKeyInput::setVolumeKeysWanted(bool wanted) {
    if (wanted == volumeKeys_) return;
    volumeKeys_ = wanted;
#ifdef Q_OS_ANDROID
    // Qt's activity passes the volume keys on to the app only while this is set, and it reads
    // it at each press; otherwise the system keeps them.
    if (wanted)
        qputenv("QT_ANDROID_VOLUME_KEYS", "1");
    else
        qunsetenv("QT_ANDROID_VOLUME_KEYS");
#endif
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
        if (const auto board = boardKey(key)) {
            const bool volume = *board == Key::VolumeUp || *board == Key::VolumeDown;
            if (volume && !volumeKeys_) return QObject::eventFilter(watched, event);
            if (textHasFocus() || (viewHoldsKeys_ && viewHoldsKeys_()))
                return QObject::eventFilter(watched, event);
            // A key held down scores once, however long it repeats.
            if (event->type() == QEvent::KeyPress && !key.isAutoRepeat()) pressKey(*board);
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

void QtNetworkStatus::load() const {
    if (tried_) return;
    tried_ = true;
    if (QNetworkInformation::instance() != nullptr) return;
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation* info = QNetworkInformation::instance())
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, [this] {
            if (changed_) changed_();
        });
}

bool QtNetworkStatus::reachable() const {
    load();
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
