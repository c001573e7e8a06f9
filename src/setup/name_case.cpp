#include "setup/name_case.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace courtmark {

std::string upperCaseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out.append(
                utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        // Simple case mapping is one code point for one; a form that needed another number
        // of 16-bit units would break the name field's limit, so the letter stays.
        UChar32 upper = u_toupper(c);
        if (U16_LENGTH(upper) != U16_LENGTH(c)) upper = c;
        // A scalar value from the case mapping always fits the buffer.
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t written = 0;
        U8_APPEND_UNSAFE(encoded, written, upper);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
    }
    return out;
}

std::size_t utf16Length(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::size_t units = 0;
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        units += c < 0 ? 1 : static_cast<std::size_t>(U16_LENGTH(c));
    }
    return units;
}

}  // namespace courtmark
