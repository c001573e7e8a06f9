#include "json/json.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace courtmark::json {

namespace {

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool hex4(std::string_view s, std::size_t at, std::uint32_t& value) {
    if (at + 4 > s.size()) return false;
    value = 0;
    const auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + 4, value, 16);
    return ec == std::errc() && end == s.data() + at + 4;
}

}  // namespace

bool parseString(std::string_view s, std::string& out) {
    out.clear();
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i + 1 > s.size() - 1) return false;
        switch (s[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(s, i + 1, cp)) return false;
                i += 4;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    std::uint32_t low = 0;
                    if (i + 2 >= s.size() || s[i + 1] != '\\' || s[i + 2] != 'u' ||
                        !hex4(s, i + 3, low) || low < 0xDC00 || low >= 0xE000)
                        return false;
                    i += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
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
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string seconds(std::int64_t micros) {
    const bool negative = micros < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-micros) : static_cast<std::uint64_t>(micros);
    std::string fraction = std::to_string(magnitude % 1000000);
    fraction.insert(0, 6 - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    return (negative ? "-" : "") + std::to_string(magnitude / 1000000) + "." + fraction;
}

std::string number(float value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string out(buf, ec == std::errc() ? end : buf);
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

const Value* Value::find(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

namespace {

// Recursive descent over the text; nesting is bounded so that no input can exhaust the stack.
class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::variant<Value, ParseError> document() {
        Value v;
        if (!value(v, 0)) return error_;
        blank();
        if (at_ != s_.size()) return fail("text after the end of the value");
        return v;
    }

  private:
    static constexpr int kDeepest = 64;

    ParseError fail(std::string what) {
        error_ = {line_, std::move(what)};
        return error_;
    }
    void blank() {
        while (at_ < s_.size() &&
               (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) {
            if (s_[at_] == '\n') ++line_;
            ++at_;
        }
    }
    bool literal(std::string_view word) {
        if (s_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    bool string(std::string& out) {
        const std::size_t begin = at_++;
        while (at_ < s_.size() && s_[at_] != '"') {
            if (s_[at_] == '\n') return fail("a line break inside a string"), false;
            at_ += s_[at_] == '\\' ? 2 : 1;
        }
        if (at_ >= s_.size()) return fail("a string without its closing quote"), false;
        ++at_;
        if (!parseString(s_.substr(begin, at_ - begin), out))
            return fail("a string with a bad escape"), false;
        return true;
    }
    bool value(Value& v, int depth) {
        blank();
        v.line = line_;
        if (depth > kDeepest) return fail("nested too deeply"), false;
        if (at_ >= s_.size()) return fail("the text ends where a value should be"), false;
        const char c = s_[at_];
        if (c == '"') {
            v.type = Value::Type::String;
            return string(v.text);
        }
        if (c == '{') {
            v.type = Value::Type::Object;
            ++at_;
            blank();
            if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
            for (;;) {
                blank();
                if (at_ >= s_.size() || s_[at_] != '"')
                    return fail("a member name expected"), false;
                std::string name;
                if (!string(name)) return false;
                blank();
                if (at_ >= s_.size() || s_[at_] != ':') return fail("':' expected"), false;
                ++at_;
                Value member;
                if (!value(member, depth + 1)) return false;
                v.members.emplace_back(std::move(name), std::move(member));
                blank();
                if (at_ < s_.size() && s_[at_] == ',') {
                    ++at_;
                    continue;
                }
                if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
                return fail("',' or '}' expected"), false;
            }
        }
        if (c == '[') {
            v.type = Value::Type::Array;
            ++at_;
            blank();
            if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
            for (;;) {
                Value item;
                if (!value(item, depth + 1)) return false;
                v.items.push_back(std::move(item));
                blank();
                if (at_ < s_.size() && s_[at_] == ',') {
                    ++at_;
                    continue;
                }
                if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
                return fail("',' or ']' expected"), false;
            }
        }
        if (literal("true") || literal("false")) {
            v.type = Value::Type::Bool;
            v.boolean = s_[at_ - 1] == 'e' && s_.substr(at_ - 4, 4) == "true";
            return true;
        }
        if (literal("null")) return true;
        const std::size_t begin = at_;
        while (at_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '-' ||
                s_[at_] == '+' || s_[at_] == '.' || s_[at_] == 'e' || s_[at_] == 'E'))
            ++at_;
        if (begin == at_) return fail("not a JSON value"), false;
        v.type = Value::Type::Number;
        v.text = std::string(s_.substr(begin, at_ - begin));
        char* end = nullptr;
        v.number = std::strtod(v.text.c_str(), &end);
        if (end != v.text.c_str() + v.text.size()) return fail("not a number: " + v.text), false;
        return true;
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int line_ = 1;
    ParseError error_;
};

}  // namespace

std::variant<Value, ParseError> parse(std::string_view text) {
    return Parser(text).document();
}

}  // namespace courtmark::json
