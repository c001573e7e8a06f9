#pragma once

#include <cstdint>
#include <string>

namespace courtmark {

// A wall-clock time as a calendar and a clock read it, some minutes ahead of UTC (the core
// knows no time zones: the platform tells the offset).
struct CivilTime {
    int year, month, day, hour, minute;
};
// Of a count of milliseconds since 1970, before it too.
CivilTime civilTime(std::int64_t millis, int utcOffsetMinutes);

// "24-12-2026".
std::string dateText(const CivilTime& t);
// "24-12-2026 18:05".
std::string dateTimeText(const CivilTime& t);
// "18:05".
std::string timeOfDayText(const CivilTime& t);
// "2026-12-24-1805": as a file's name carries it, sorting in time order.
std::string fileStamp(const CivilTime& t);

}  // namespace courtmark
