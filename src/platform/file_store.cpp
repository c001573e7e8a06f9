#include "platform/file_store.h"

#include <charconv>
#include <cstdio>
#include <fstream>

namespace courtmark {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::size_t space = line.find(' ', 2);
        if (space == std::string::npos) continue;
        const std::string key = line.substr(2, space - 2);
        const std::string_view value = std::string_view(line).substr(space + 1);
        if (line[0] == 'i') {
            int number = 0;
            std::from_chars(value.data(), value.data() + value.size(), number);
            writeInt(key, number);
        } else if (line[0] == 't') {
            writeText(key, unescaped(value));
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
                out << "t " << key << ' ' << escaped(std::get<std::string>(value)) << '\n';
        }
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path_.c_str()) == 0;
}

}  // namespace courtmark
