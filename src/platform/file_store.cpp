/*
 * Loads typed key and value lines into the inherited in-memory map, and writes the whole map back
 * on flush. Changes made between flushes exist in memory only, and lines that do not fit the
 * format are skipped on loading.
 */
#include "platform/file_store.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include "json/json.h"

namespace courtmark {

FileStore::FileStore(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::size_t space = line.find(' ', 2);
        if (space == std::string::npos) continue;
        // For "i score 12" the second space is at 7, giving key "score" and value "12". A key
        // therefore cannot contain a space, while a text value can.
        const std::string key = line.substr(2, space - 2);
        const std::string_view value = std::string_view(line).substr(space + 1);
        if (line[0] == 'i') {
            int number = 0;
            std::from_chars(value.data(), value.data() + value.size(), number);
            writeInt(key, number);
        } else if (line[0] == 't') {
            std::string text;
            if (json::parseString(value, text)) writeText(key, text);
        }
    }
}

bool FileStore::flush() {
    const std::string temporary = path_ + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [key, value] : entries()) {
            if (const int* number = std::get_if<int>(&value))
                out << "i " << key << ' ' << *number << '\n';
            else
                out << "t " << key << ' ' << json::quote(std::get<std::string>(value)) << '\n';
        }
        // A failed write returns before the rename, so the previous file stays in place.
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path_.c_str()) == 0;
}

}  // namespace courtmark
