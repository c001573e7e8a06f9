#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "scene/element.h"

namespace courtmark {

// Shows a whole number in a label, padded with leading zeros to `minDigits` ("{0:00}" is 2),
// and writes the label only when the text changes. Clocks call it every frame: the digits
// are formatted on the stack and stay within a short string's own buffer, so it does not
// allocate.
inline void showNumber(Element& label, int value, int minDigits = 1) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    char padded[32];
    int at = 0;
    const bool negative = value < 0;
    if (negative) padded[at++] = '-';
    const char* from = digits + (negative ? 1 : 0);
    for (int width = length - (negative ? 1 : 0); width < minDigits; ++width) padded[at++] = '0';
    for (const char* c = from; c != end; ++c) padded[at++] = *c;
    const std::string_view text(padded, static_cast<std::size_t>(at));
    if (label.text() != text) label.setText(std::string(text));
}

}  // namespace courtmark
