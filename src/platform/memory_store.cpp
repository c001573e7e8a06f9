/*
 * Keeps each value as an int or a text in one ordered map and converts it when the other kind is
 * read. A missing key reads as 0 or empty text, the same as a stored 0 or empty text. Writing
 * replaces both the value and its kind.
 */
#include "platform/memory_store.h"

#include <charconv>

namespace courtmark {

int MemoryStore::readInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    // A store loaded from a text format may hold an integer as its digits.
    const std::string& text = std::get<std::string>(it->second);
    int value = 0;
    // Leading digits are enough: "12 : 9" gives 12, while text without a leading number, or one
    // too large for an int, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string MemoryStore::readText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const std::string* text = std::get_if<std::string>(&it->second)) return *text;
    return std::to_string(std::get<int>(it->second));
}

void MemoryStore::writeInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
}

void MemoryStore::writeText(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryStore::deleteAll() {
    values_.clear();
}

std::vector<std::pair<std::string, PreferenceStore::Value>> MemoryStore::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace courtmark
