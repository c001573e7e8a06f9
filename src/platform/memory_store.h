#pragma once

#include <functional>
#include <map>

#include "platform/preference_store.h"

namespace courtmark {

// The store held in memory only: tests and scripts, and the in-memory half of the app's
// persistent store.
class MemoryStore : public PreferenceStore {
  public:
    int readInt(std::string_view key) const override;
    std::string readText(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeText(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    std::vector<std::pair<std::string, Value>> entries() const override;

    std::size_t size() const { return values_.size(); }

  private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace courtmark
