#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/memory_store.h"

namespace courtmark {

// The match record kept in an INI file. Reads and writes are answered by memory; flush()
// hands a copy of everything to a writer thread, which replaces the file, so no file sync
// ever runs on the UI thread. The app flushes when it is paused, hidden or quits and every
// few seconds otherwise; what a kill takes in between, the rally log gives back.
//
// Integers and texts live in groups of their own ("int/TeamAScore", "text/Team1Name"), because
// an INI file cannot tell the number 5 from the text "5".
class SettingsStore final : public PreferenceStore {
  public:
    explicit SettingsStore(const QString& path);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int readInt(std::string_view key) const override { return memory_.readInt(key); }
    std::string readText(std::string_view key) const override { return memory_.readText(key); }
    void writeInt(std::string_view key, int value) override;
    void writeText(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    std::vector<std::pair<std::string, Value>> entries() const override {
        return memory_.entries();
    }

    // Hands what was written since the last flush to the writer; returns at once.
    void flush();
    // Waits until everything flushed so far is in the file.
    void waitWritten();
    QString path() const { return path_; }
    // Whether the file could be written the last time.
    bool healthy() const;

  private:
    using Snapshot = std::vector<std::pair<std::string, Value>>;
    void writerLoop();

    QString path_;
    MemoryStore memory_;
    bool dirty_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<Snapshot> pending_;
    bool writing_ = false;
    bool stop_ = false;
    bool healthy_ = true;
    std::thread writer_;
};

}  // namespace courtmark
