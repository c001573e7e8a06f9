#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "live/live_service.h"
#include "platform/user_preferences.h"

namespace courtmark {

class MatchSession;

// The settings sheet's view of the live score ("liveScore" in QML) and the app's side of it:
// the switch, the broker, the hall, the court and the user are the user's settings; the
// password is kept in a file of its own that only this app's user can read (and that a phone's
// backup leaves out); the service publishes after each frame.
class LiveScoreModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY changed)
    Q_PROPERTY(QString broker READ broker WRITE setBroker NOTIFY changed)
    Q_PROPERTY(QString hall READ hall WRITE setHall NOTIFY changed)
    Q_PROPERTY(QString court READ court WRITE setCourt NOTIFY changed)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY changed)
    // Whether a password is kept; the password itself never goes back to a view.
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY changed)
    // What the live score is doing, in words, or why it cannot.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

  public:
    // `secretFile` empty: the password is kept in memory only.
    LiveScoreModel(PreferenceStore& preferences, QString secretFile);
    ~LiveScoreModel() override;

    bool on() const { return prefs_.liveScore(); }
    QString broker() const { return QString::fromStdString(prefs_.liveBroker()); }
    QString hall() const { return QString::fromStdString(prefs_.liveHall()); }
    QString court() const { return QString::fromStdString(prefs_.liveCourt()); }
    QString user() const { return QString::fromStdString(prefs_.liveUser()); }
    bool hasPassword() const { return !password_.empty(); }
    QString status() const { return status_; }

    void setOn(bool on);
    void setBroker(const QString& text);
    void setHall(const QString& text);
    void setCourt(const QString& text);
    void setUser(const QString& text);
    // An empty text forgets the password.
    Q_INVOKABLE void setPassword(const QString& password);

    // The hook: once after every frame.
    void afterFrame(const MatchSession& match, std::int64_t nowMillis);
    LiveService& service() { return service_; }
    // Words the status line in the language shown (again, after the language changed).
    void refreshStatus();

  signals:
    void changed();
    void statusChanged();

  private:
    void apply();
    void readSecret();
    void writeSecret();

    UserPreferences prefs_;
    QString secretFile_;
    std::string password_;
    LiveService service_;
    QString status_;
    QTimer statusTimer_;
};

}  // namespace courtmark
