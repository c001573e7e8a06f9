#include "preferences_model.h"

#include "play/board_keys.h"

namespace courtmark {

PreferencesModel::PreferencesModel(PreferenceStore& store, const Texts& texts,
                                   std::function<void()> applied, bool onPhone)
    : prefs_(store), texts_(texts), applied_(std::move(applied)), onPhone_(onPhone) {}

QStringList PreferencesModel::keyList() const {
    QStringList lines;
    for (const std::string& line : courtmark::keyList(onPhone_, texts_))
        lines.append(QString::fromStdString(line));
    return lines;
}

void PreferencesModel::setVolumeKeys(bool on) {
    if (on == volumeKeys()) return;
    prefs_.setVolumeKeys(on);
    apply();
}

QString PreferencesModel::look() const {
    switch (prefs_.look()) {
        case Look::Light:
            return QStringLiteral("light");
        case Look::Dark:
            return QStringLiteral("dark");
        case Look::System:
            break;
    }
    return QStringLiteral("system");
}

bool PreferencesModel::dark() const {
    const Look look = prefs_.look();
    return look == Look::Dark || (look == Look::System && systemDark_);
}

void PreferencesModel::setMusic(bool on) {
    if (on == music()) return;
    prefs_.setMusic(on);
    apply();
}

void PreferencesModel::setSounds(bool on) {
    if (on == sounds()) return;
    prefs_.setSounds(on);
    apply();
}

void PreferencesModel::setScoreCalls(bool on) {
    if (on == scoreCalls()) return;
    prefs_.setScoreCalls(on);
    apply();
}

void PreferencesModel::setKeepScreenOn(bool on) {
    if (on == keepScreenOn()) return;
    prefs_.setKeepScreenOn(on);
    apply();
}

void PreferencesModel::setLook(const QString& value) {
    if (value == look()) return;
    if (!prefs_.setByName("look", value.toStdString())) return;
    apply();
}

QString PreferencesModel::language() const {
    const std::string code = prefs_.language();
    return code.empty() ? QStringLiteral("system") : QString::fromStdString(code);
}

QVariantList PreferencesModel::languages() {
    QVariantList all;
    for (const UserPreferences::Language& language : UserPreferences::kLanguages) {
        all.append(QVariantMap{
            {QStringLiteral("code"),
             QString::fromUtf8(language.code.data(), qsizetype(language.code.size()))},
            {QStringLiteral("name"),
             QString::fromUtf8(language.name.data(), qsizetype(language.name.size()))}});
    }
    return all;
}

void PreferencesModel::setLanguage(const QString& value) {
    if (value == language()) return;
    if (!prefs_.setByName("language", value.toStdString())) return;
    apply();
}

void PreferencesModel::setCallsInLanguage(bool on) {
    if (on == callsInLanguage()) return;
    prefs_.setCallsInLanguage(on);
    apply();
}

void PreferencesModel::setSystemDark(bool dark) {
    if (dark == systemDark_) return;
    systemDark_ = dark;
    emit changed();
}

void PreferencesModel::apply() {
    if (applied_) applied_();
    emit changed();
}

}  // namespace courtmark
