#include "text/civil_time.h"

#include <cstdio>

namespace courtmark {

// Howard Hinnant's days-to-civil, so that dates before 1970 and far ahead come out right too.
CivilTime civilTime(std::int64_t millis, int utcOffsetMinutes) {
    const std::int64_t minutes =
        (millis >= 0 ? millis / 60000 : -((-millis + 59999) / 60000)) + utcOffsetMinutes;
    std::int64_t days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const auto inDay = static_cast<int>(minutes - days * 1440);
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<int>(days - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, inDay / 60, inDay % 60};
}

std::string dateText(const CivilTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.day, t.month, t.year);
    return text;
}

std::string dateTimeText(const CivilTime& t) {
    return dateText(t) + " " + timeOfDayText(t);
}

std::string timeOfDayText(const CivilTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text;
}

std::string fileStamp(const CivilTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

}  // namespace courtmark
