#pragma once

#include <QSettings>
#include <QString>

#include "platform/memory_store.h"

namespace courtmark {

// The match record kept in an INI file. Reads are answered from memory; writes go to memory
// and to the file's QSettings at once. QSettings writes nothing to disk until its event loop
// has run or it is synced, so whoever drives the app calls flush() after every frame and
// every input: a kill between frames then loses nothing.
//
// Integers and texts live in groups of their own ("int/TeamAScore", "text/Team1Name"), because
// an INI file cannot tell the number 5 from the text "5".
class SettingsStore final : public PreferenceStore {
  public:
    explicit SettingsStore(const QString& path);

    int readInt(std::string_view key) const override { return memory_.readInt(key); }
    std::string readText(std::string_view key) const override { return memory_.readText(key); }
    void writeInt(std::string_view key, int value) override;
    void writeText(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    std::vector<std::pair<std::string, Value>> entries() const override {
        return memory_.entries();
    }

    // Puts what was written since the last flush on disk.
    void flush();
    QString path() const { return settings_.fileName(); }
    // Whether the file could be read and written at the last flush.
    bool healthy() const { return settings_.status() == QSettings::NoError; }

  private:
    MemoryStore memory_;
    QSettings settings_;
    bool dirty_ = false;
};

}  // namespace courtmark
