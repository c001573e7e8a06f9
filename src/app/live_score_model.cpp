#include "live_score_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace courtmark {

LiveScoreModel::LiveScoreModel(PreferenceStore& preferences, QString secretFile)
    : prefs_(preferences), secretFile_(std::move(secretFile)) {
    readSecret();
    // The link changes on the publisher's thread: the words follow it at a calm pace, and only
    // while there is a link to follow.
    statusTimer_.setInterval(1000);
    connect(&statusTimer_, &QTimer::timeout, this, &LiveScoreModel::refreshStatus);
    apply();
}

LiveScoreModel::~LiveScoreModel() = default;

void LiveScoreModel::setOn(bool on) {
    if (on == this->on()) return;
    prefs_.setLiveScore(on);
    apply();
}

void LiveScoreModel::setBroker(const QString& text) {
    if (text == broker()) return;
    prefs_.setLiveText(UserPreferences::kLiveBroker, text.trimmed().toStdString());
    apply();
}

void LiveScoreModel::setHall(const QString& text) {
    if (text == hall()) return;
    prefs_.setLiveText(UserPreferences::kLiveHall, text.trimmed().toStdString());
    apply();
}

void LiveScoreModel::setCourt(const QString& text) {
    if (text == court()) return;
    prefs_.setLiveText(UserPreferences::kLiveCourt, text.trimmed().toStdString());
    apply();
}

void LiveScoreModel::setUser(const QString& text) {
    if (text == user()) return;
    prefs_.setLiveText(UserPreferences::kLiveUser, text.trimmed().toStdString());
    apply();
}

void LiveScoreModel::setPassword(const QString& password) {
    const std::string value = password.toStdString();
    if (value == password_) return;
    password_ = value;
    writeSecret();
    apply();
}

void LiveScoreModel::afterFrame(const MatchSession& match, std::int64_t nowMillis) {
    service_.update(match, nowMillis);
}

void LiveScoreModel::apply() {
    LiveSettings s;
    s.on = prefs_.liveScore();
    s.broker = prefs_.liveBroker();
    s.hall = prefs_.liveHall();
    s.court = prefs_.liveCourt();
    s.user = prefs_.liveUser();
    s.password = password_;
    // Nothing to publish to yet: the settings are still being filled in.
    if (s.broker.empty()) s.on = false;
    service_.configure(s);
    if (service_.link())
        statusTimer_.start();
    else
        statusTimer_.stop();
    emit changed();
    refreshStatus();
}

void LiveScoreModel::refreshStatus() {
    QString words;
    if (!prefs_.liveScore()) {
        words = QCoreApplication::translate("LiveScore", "Off");
    } else if (prefs_.liveBroker().empty()) {
        words = QCoreApplication::translate("LiveScore", "Set the broker's address to go live.");
    } else if (!service_.problem().empty()) {
        words = QString::fromStdString(service_.problem());
    } else if (const auto link = service_.link()) {
        switch (*link) {
            case live::LinkState::Connecting:
                words = QCoreApplication::translate("LiveScore", "Connecting…");
                break;
            case live::LinkState::Connected:
                words = QCoreApplication::translate("LiveScore", "Live on the hall's screens");
                break;
            case live::LinkState::Retrying:
                words = QCoreApplication::translate(
                    "LiveScore", "The broker is out of reach: trying again. Scoring goes on.");
                break;
            case live::LinkState::Failed:
                words =
                    QCoreApplication::translate("LiveScore", "The connection could not be set up.");
                break;
        }
    }
    if (words == status_) return;
    status_ = words;
    emit statusChanged();
}

void LiveScoreModel::readSecret() {
    if (secretFile_.isEmpty()) return;
    QFile f(secretFile_);
    if (!f.open(QIODevice::ReadOnly)) return;
    password_ = f.readAll().toStdString();
}

// The password's own file, readable by this app's user alone; it is written whole or not at
// all, and removed when the password is forgotten.
void LiveScoreModel::writeSecret() {
    if (secretFile_.isEmpty()) return;
    if (password_.empty()) {
        QFile::remove(secretFile_);
        return;
    }
    QDir().mkpath(QFileInfo(secretFile_).absolutePath());
    QSaveFile f(secretFile_);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QByteArray::fromStdString(password_));
    if (f.commit())
        QFile::setPermissions(secretFile_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace courtmark
