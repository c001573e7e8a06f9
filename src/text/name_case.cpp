#include "text/name_case.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace courtmark {

namespace {

// First-strong isolate and pop directional isolate, in UTF-8.
constexpr std::string_view kIsolateStart = "\xE2\x81\xA8";
constexpr std::string_view kIsolateEnd = "\xE2\x81\xA9";

// Calls `fn(start, end, c)` for every code point of the text with its byte range, an
// ill-formed sequence as one negative `c`, for as long as `fn` returns true.
template <class Fn>
void forEachCodePoint(std::string_view utf8, Fn fn) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (!fn(static_cast<std::size_t>(start), static_cast<std::size_t>(i), c)) return;
    }
}

bool layoutControl(UChar32 c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A control that parts words where it stands: a pasted line break or tab between two words
// must leave them two words.
bool wordBreak(UChar32 c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool continuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The largest boundary `cut` between two characters as a reader sees them (extended grapheme
// clusters) with from <= cut <= to and utf16Length(text[from, cut)) <= room; `from` itself
// always counts, even where the break rules would not put a boundary there.
std::size_t cutAtCharacter(std::string_view text, std::size_t from, std::size_t to,
                           std::size_t room) {
    std::size_t cut = from;
    UErrorCode status = U_ZERO_ERROR;
    UText* ut =
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    UBreakIterator* bi = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    if (U_SUCCESS(status)) ubrk_setUText(bi, ut, &status);
    if (U_SUCCESS(status)) {
        for (std::int32_t next = ubrk_following(bi, static_cast<std::int32_t>(from));
             next != UBRK_DONE && static_cast<std::size_t>(next) <= to; next = ubrk_next(bi)) {
            const auto at = static_cast<std::size_t>(next);
            if (utf16Length(text.substr(from, at - from)) > room) break;
            cut = at;
        }
    } else {
        // Without the break rules, at least no code point is split.
        forEachCodePoint(text.substr(from, to - from), [&](std::size_t, std::size_t end, UChar32) {
            if (utf16Length(text.substr(from, end)) > room) return false;
            cut = from + end;
            return true;
        });
    }
    ubrk_close(bi);
    utext_close(ut);
    return cut;
}

}  // namespace

std::string upperCaseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](std::size_t start, std::size_t end, UChar32 c) {
        if (c < 0) {
            out.append(utf8.substr(start, end - start));
            return true;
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
        return true;
    });
    return out;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    forEachCodePoint(utf8, [&](std::size_t, std::size_t, UChar32 c) {
        units += c < 0 ? 1 : static_cast<std::size_t>(U16_LENGTH(c));
        return true;
    });
    return units;
}

std::string cleanName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // A run of breaks is one blank, and only between two words: none at either end, and none
    // beside a blank of the name's own.
    bool broken = false;
    forEachCodePoint(utf8, [&](std::size_t start, std::size_t end, UChar32 c) {
        if (c >= 0 && layoutControl(c)) {
            broken = broken || wordBreak(c);
            return true;
        }
        if (broken && !out.empty() && out.back() != ' ' && c != ' ') out.push_back(' ');
        broken = false;
        out.append(utf8.substr(start, end - start));
        return true;
    });
    return out;
}

std::string limitedEdit(std::string_view before, std::string_view after, std::size_t units) {
    std::string text = cleanName(after);
    if (units == 0 || utf16Length(text) <= units) return text;

    // What the edit left of the old text: a common start and a common end, each on a code
    // point boundary; what lies between them is what was inserted.
    const std::string_view edited = text;
    std::size_t head = 0;
    while (head < edited.size() && head < before.size() && edited[head] == before[head]) ++head;
    while (head > 0 && head < edited.size() && continuationByte(edited[head])) --head;
    std::size_t tail = 0;
    while (tail < edited.size() - head && tail < before.size() - head &&
           edited[edited.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    while (tail > 0 && continuationByte(edited[edited.size() - tail])) --tail;
    const std::size_t insertEnd = edited.size() - tail;

    const std::size_t kept =
        utf16Length(edited.substr(0, head)) + utf16Length(edited.substr(insertEnd));
    if (kept > units) {
        // The old text did not fit either: keep the start of the whole.
        return std::string(edited.substr(0, cutAtCharacter(edited, 0, edited.size(), units)));
    }
    const std::size_t cut = cutAtCharacter(edited, head, insertEnd, units - kept);
    return std::string(edited.substr(0, cut)) + std::string(edited.substr(insertEnd));
}

std::string isolatedName(std::string_view utf8) {
    std::string name = cleanName(utf8);
    bool rightToLeft = false;
    forEachCodePoint(name, [&](std::size_t, std::size_t, UChar32 c) {
        if (c < 0) return true;
        const auto direction = u_charDirection(c);
        rightToLeft = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
        return !rightToLeft;
    });
    if (!rightToLeft) return name;
    name.insert(0, kIsolateStart);
    name.append(kIsolateEnd);
    return name;
}

}  // namespace courtmark
