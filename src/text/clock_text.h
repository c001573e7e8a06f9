#pragma once

#include <cstdint>
#include <string>

namespace courtmark {

// A set clock's reading as its three labels show it: the hours, the minutes within the hour and
// the seconds within the minute, each with at least two digits ("{0:00}"). A reading below
// zero shows as zero.
struct ClockText {
    std::string hours;
    std::string minutes;
    std::string seconds;
};
ClockText clockText(std::int64_t micros);

}  // namespace courtmark
