#include "history/history_texts.h"

#include "text/civil_time.h"
#include "text/clock_text.h"
#include "text/summary_texts.h"

namespace courtmark {

std::string startedText(std::int64_t millis, int utcOffsetMinutes) {
    return dateTimeText(civilTime(millis, utcOffsetMinutes));
}

std::string startedDate(std::int64_t millis, int utcOffsetMinutes) {
    return dateText(civilTime(millis, utcOffsetMinutes));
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

Message sidesText(const MatchSetup& setup) {
    return sidesBetween(sideText(setup, 1), sideText(setup, 2));
}

std::optional<int> matchWinner(const HistoryEntry& entry) {
    const std::optional<rules::Side> winner = winnerOf(entry);
    if (!winner) return std::nullopt;
    return *winner == rules::Side::A ? 1 : 2;
}

Message resultText(const HistoryEntry& entry) {
    if (entry.match.outcome != MatchOutcome::Finished) return kAbandonedResult;
    const auto winner = matchWinner(entry);
    if (!winner) return Message();
    const MatchSetup& setup = entry.match.setup;
    if (!entry.ending) return resultMessage(setup.kind, sideText(setup, *winner), true);
    const EndedBy how = entry.ending->kind == LogEntry::Kind::Retire ? EndedBy::Retirement
                        : entry.ending->kind == LogEntry::Kind::Walkover
                            ? EndedBy::Walkover
                            : EndedBy::Disqualification;
    return endedMessage(setup.kind, sideText(setup, *winner), sideText(setup, 3 - *winner), how);
}

}  // namespace courtmark
