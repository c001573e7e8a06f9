#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace courtmark {

// While the app runs in front, the record reaches the disk at most this often (in
// microseconds); it is also written when the app is paused, hidden or quits. The rally log
// keeps every rally in between.
inline constexpr long long kRecordFlushInterval = 5'000'000;

// A persistent store of named integers and texts. Reads of a missing key give 0 or the empty
// text; reads are answered from memory. Keeping values on disk is the store's own business.
class PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;

    virtual ~PreferenceStore() = default;
    virtual int readInt(std::string_view key) const = 0;
    virtual std::string readText(std::string_view key) const = 0;
    virtual void writeInt(std::string_view key, int value) = 0;
    virtual void writeText(std::string_view key, std::string_view value) = 0;
    virtual void deleteAll() = 0;
    // Every stored key with its value, ordered by key.
    virtual std::vector<std::pair<std::string, Value>> entries() const = 0;
};

}  // namespace courtmark
