#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "scene/element.h"

namespace courtmark {

// A whole number padded with leading zeros to `minDigits` ("{0:00}" is 2), formatted into
// `padded` on the stack.
inline std::string_view paddedDigits(char (&padded)[32], long long value, int minDigits) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    int at = 0;
    const bool negative = value < 0;
    if (negative) padded[at++] = '-';
    const char* from = digits + (negative ? 1 : 0);
    for (int width = length - (negative ? 1 : 0); width < minDigits; ++width) padded[at++] = '0';
    for (const char* c = from; c != end; ++c) padded[at++] = *c;
    return {padded, static_cast<std::size_t>(at)};
}

// Shows a whole number in a label and writes the label only when the text changes. Clocks
// call it every frame: the digits stay on the stack and within a short string's own buffer,
// so it does not allocate.
inline void showNumber(Element& label, int value, int minDigits = 1) {
    char padded[32];
    const std::string_view text = paddedDigits(padded, value, minDigits);
    if (label.text() != text) label.setText(std::string(text));
}

}  // namespace courtmark
