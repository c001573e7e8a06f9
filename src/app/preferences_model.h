#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "platform/user_preferences.h"

namespace courtmark {

// The settings sheet's view of the user's choices ("preferences" in QML). Every change is
// written to the preference store at once and handed to the core, which starts or stops the
// music and keeps the screen on or lets it go.
class PreferencesModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool music READ music WRITE setMusic NOTIFY changed)
    Q_PROPERTY(bool sounds READ sounds WRITE setSounds NOTIFY changed)
    Q_PROPERTY(bool scoreCalls READ scoreCalls WRITE setScoreCalls NOTIFY changed)
    Q_PROPERTY(bool keepScreenOn READ keepScreenOn WRITE setKeepScreenOn NOTIFY changed)
    // "system", "light" or "dark".
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY changed)
    // The look in effect: dark when chosen, or when the system's look is dark.
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    // The language chosen: a code of `languages`, or "system".
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // The languages the app speaks, each {code, name}, named in itself.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    // The score calls follow the language, instead of the Laws' English.
    Q_PROPERTY(bool callsInLanguage READ callsInLanguage WRITE setCallsInLanguage NOTIFY changed)
    // A phone's volume keys score rallies on the scoreboard; offered on a phone only.
    Q_PROPERTY(bool volumeKeys READ volumeKeys WRITE setVolumeKeys NOTIFY changed)
    Q_PROPERTY(bool volumeKeysOffered READ volumeKeysOffered CONSTANT)
    // What each key does on the scoreboard, a line for each action.
    Q_PROPERTY(QStringList keyList READ keyList NOTIFY changed)

  public:
    // `onPhone`: the platform has volume keys to offer.
    // The key list is in the language of `texts`.
    PreferencesModel(PreferenceStore& store, const Texts& texts, std::function<void()> applied,
                     bool onPhone = false);

    bool music() const { return prefs_.music(); }
    bool sounds() const { return prefs_.sounds(); }
    bool scoreCalls() const { return prefs_.scoreCalls(); }
    bool keepScreenOn() const { return prefs_.keepScreenOn(); }
    QString look() const;
    bool dark() const;
    QString language() const;
    static QVariantList languages();
    bool callsInLanguage() const { return prefs_.callsInLanguage(); }
    bool volumeKeys() const { return prefs_.volumeKeys(); }
    bool volumeKeysOffered() const { return onPhone_; }
    QStringList keyList() const;

    void setMusic(bool on);
    void setSounds(bool on);
    void setScoreCalls(bool on);
    void setKeepScreenOn(bool on);
    void setLook(const QString& look);
    void setLanguage(const QString& language);
    void setCallsInLanguage(bool on);
    void setVolumeKeys(bool on);

    // What the platform says of its own look; Qt here cannot tell, so light until told.
    void setSystemDark(bool dark);

  signals:
    void changed();

  private:
    void apply();

    UserPreferences prefs_;
    const Texts& texts_;
    std::function<void()> applied_;
    bool systemDark_ = false;
    bool onPhone_ = false;
};

}  // namespace courtmark
