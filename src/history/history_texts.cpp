#include "history/history_texts.h"

#include <cstdio>

#include "text/clock_text.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

struct CivilTime {
    int year, month, day, hour, minute;
};

// The civil date and time of a count of milliseconds since 1970 (Howard Hinnant's
// days-to-civil), so that dates before 1970 and far ahead come out right too.
CivilTime civil(std::int64_t millis, int utcOffsetMinutes) {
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

std::string dateOf(const CivilTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.day, t.month, t.year);
    return text;
}

}  // namespace

std::string startedText(std::int64_t millis, int utcOffsetMinutes) {
    const CivilTime t = civil(millis, utcOffsetMinutes);
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d", t.hour, t.minute);
    return dateOf(t) + time;
}

std::string startedDate(std::int64_t millis, int utcOffsetMinutes) {
    return dateOf(civil(millis, utcOffsetMinutes));
}

std::string durationText(Micros duration) {
    const ClockText c = clockText(duration);
    return c.hours + ":" + c.minutes + ":" + c.seconds;
}

std::string setDurationText(Micros duration) {
    const ClockText c = clockText(duration);
    return c.hours + " : " + c.minutes + " : " + c.seconds;
}

std::string setScoreText(const HistorySet& set) {
    return std::to_string(set.score[0]) + " : " + std::to_string(set.score[1]);
}

bool played(const HistorySet& set) {
    return set.winner || set.score[0] != 0 || set.score[1] != 0;
}

std::string setScoresText(const HistoryEntry& entry) {
    std::string out;
    for (const HistorySet& set : entry.sets) {
        if (!played(set)) continue;
        if (!out.empty()) out += "  ";
        out += setScoreText(set);
    }
    return out;
}

std::string sideText(const MatchSetup& setup, int which) {
    const int i = which == 1 ? 0 : 1;
    return sideName(setup.kind, setup.name[i], setup.partner[i]);
}

std::string sidesText(const MatchSetup& setup) {
    return sideText(setup, 1) + " v/s " + sideText(setup, 2);
}

std::optional<int> matchWinner(const HistoryEntry& entry) {
    if (entry.match.outcome != MatchOutcome::Finished) return std::nullopt;
    // The umpire's ending decides, whatever the sets say.
    if (entry.ending) return entry.ending->winner == rules::Side::A ? 1 : 2;
    if (entry.setsWon[0] == entry.setsWon[1]) return std::nullopt;
    return entry.setsWon[0] > entry.setsWon[1] ? 1 : 2;
}

std::string resultText(const HistoryEntry& entry) {
    if (entry.match.outcome != MatchOutcome::Finished) return kAbandonedResult;
    const auto winner = matchWinner(entry);
    if (!winner) return {};
    const MatchSetup& setup = entry.match.setup;
    if (!entry.ending) return resultMessage(setup.kind, sideText(setup, *winner), true);
    const EndedBy how = entry.ending->kind == LogEntry::Kind::Retire     ? EndedBy::Retirement
                        : entry.ending->kind == LogEntry::Kind::Walkover ? EndedBy::Walkover
                                                                         : EndedBy::Disqualification;
    return endedMessage(setup.kind, sideText(setup, *winner), sideText(setup, 3 - *winner), how);
}

}  // namespace courtmark
