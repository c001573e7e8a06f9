#include "settings_store.h"

#include <QSettings>

namespace courtmark {

namespace {

QString keyName(const std::string& key) {
    return QString::fromStdString(key);
}

}  // namespace

SettingsStore::SettingsStore(const QString& path) : path_(path) {
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("int"));
    for (const QString& key : settings.childKeys())
        memory_.writeInt(key.toStdString(), settings.value(key).toInt());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("text"));
    for (const QString& key : settings.childKeys())
        memory_.writeText(key.toStdString(), settings.value(key).toString().toStdString());
    settings.endGroup();
    writer_ = std::thread([this] { writerLoop(); });
}

SettingsStore::~SettingsStore() {
    flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void SettingsStore::writeInt(std::string_view key, int value) {
    memory_.writeInt(key, value);
    dirty_ = true;
}

void SettingsStore::writeText(std::string_view key, std::string_view value) {
    memory_.writeText(key, value);
    dirty_ = true;
}

void SettingsStore::deleteAll() {
    memory_.deleteAll();
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_) return;
    dirty_ = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = memory_.entries();  // a newer copy replaces one not yet written
    }
    wake_.notify_one();
}

void SettingsStore::waitWritten() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool SettingsStore::healthy() const {
    std::lock_guard lock(mutex_);
    return healthy_;
}

// The file is only ever touched here. A QSettings of its own for each write: one made on the
// UI thread would sync itself from that thread's event loop.
void SettingsStore::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;
        const Snapshot snapshot = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        QSettings settings(path_, QSettings::IniFormat);
        settings.clear();
        for (const auto& [key, value] : snapshot) {
            if (const int* number = std::get_if<int>(&value))
                settings.setValue(QStringLiteral("int/") + keyName(key), *number);
            else
                settings.setValue(QStringLiteral("text/") + keyName(key),
                                  QString::fromStdString(std::get<std::string>(value)));
        }
        settings.sync();
        const bool ok = settings.status() == QSettings::NoError;
        lock.lock();
        writing_ = false;
        healthy_ = ok;
        written_.notify_all();
    }
}

}  // namespace courtmark
