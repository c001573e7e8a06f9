#include "settings_store.h"

namespace courtmark {

namespace {

const QString kInts = QStringLiteral("int/");
const QString kTexts = QStringLiteral("text/");

QString keyName(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

SettingsStore::SettingsStore(const QString& path) : settings_(path, QSettings::IniFormat) {
    settings_.beginGroup(QStringLiteral("int"));
    for (const QString& key : settings_.childKeys())
        memory_.writeInt(key.toStdString(), settings_.value(key).toInt());
    settings_.endGroup();
    settings_.beginGroup(QStringLiteral("text"));
    for (const QString& key : settings_.childKeys())
        memory_.writeText(key.toStdString(), settings_.value(key).toString().toStdString());
    settings_.endGroup();
}

void SettingsStore::writeInt(std::string_view key, int value) {
    memory_.writeInt(key, value);
    const QString name = keyName(key);
    settings_.remove(kTexts + name);
    settings_.setValue(kInts + name, value);
    dirty_ = true;
}

void SettingsStore::writeText(std::string_view key, std::string_view value) {
    memory_.writeText(key, value);
    const QString name = keyName(key);
    settings_.remove(kInts + name);
    settings_.setValue(kTexts + name,
                       QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    dirty_ = true;
}

void SettingsStore::deleteAll() {
    memory_.deleteAll();
    settings_.clear();
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_) return;
    dirty_ = false;
    settings_.sync();
}

}  // namespace courtmark
