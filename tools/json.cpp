#include "json.h"

#include <charconv>
#include <cstdio>

namespace courtmark::json {

namespace {

// The leading byte's high bits give the sequence length and each later byte carries six bits under
// 0x80, so 0xE9 becomes C3 A9.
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

// On failure, out may hold the part decoded so far.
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
        // The escaped character must come before the closing quote: in "\" the backslash would
        // otherwise take that quote as its partner.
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
                // Stops on the last hex digit, as the loop's own ++i moves past it.
                i += 4;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    std::uint32_t low = 0;
                    if (i + 2 >= s.size() || s[i + 1] != '\\' || s[i + 2] != 'u' ||
                        !hex4(s, i + 3, low) || low < 0xDC00 || low >= 0xE000)
                        return false;
                    i += 6;
                    // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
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
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would be escaped as control characters.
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
    // The sign is kept apart because whole seconds can be zero: -500000 must give "-0.5".
    const bool negative = micros < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-micros) : static_cast<std::uint64_t>(micros);
    std::string fraction = std::to_string(magnitude % 1000000);
    // Restores leading zeros before trailing ones are trimmed: 6050000 leaves "50000", padded to
    // "050000", giving "6.05".
    fraction.insert(0, 6 - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    return (negative ? "-" : "") + std::to_string(magnitude / 1000000) + "." + fraction;
}

std::string number(float value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string out(buf, ec == std::errc() ? end : buf);
    // Whole values come out bare, as "1", and gain ".0"; an exponent form such as "1e+20" is left
    // alone, since a suffix would spoil it.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

}  // namespace courtmark::json
