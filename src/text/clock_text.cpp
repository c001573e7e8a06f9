#include "text/clock_text.h"

#include <cstdio>

namespace courtmark {

namespace {

std::string twoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

ClockText clockText(std::int64_t micros) {
    const long long s = micros < 0 ? 0 : micros / 1000000;
    return {twoDigits(s / 3600), twoDigits(s / 60 % 60), twoDigits(s % 60)};
}

}  // namespace courtmark
