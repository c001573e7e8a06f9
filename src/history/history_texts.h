#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "i18n/texts.h"
#include "matchlog/match_history.h"

namespace courtmark {

// The texts the history shows of a match, read from its summary. Times are given with the
// offset of local time from UTC in force then, since the core knows no time zones.

// "24-12-2026 18:05": when the match began, local time.
std::string startedText(std::int64_t millis, int utcOffsetMinutes);
// "24-12-2026": the day it began, as the scoreboard dates its summary.
std::string startedDate(std::int64_t millis, int utcOffsetMinutes);
// "01:02:03": a length of time in whole seconds, hours never wrapping.
std::string durationText(Micros duration);
// "00 : 12 : 34": a set's duration as the scoreboard's summary writes it.
std::string setDurationText(Micros duration);
// "21 : 15": a set's score.
std::string setScoreText(const HistorySet& set);
// "21 : 15  18 : 21  21 : 19": the sets that were played, in order; a set begun but left at
// 0-0 is no set played.
std::string setScoresText(const HistoryEntry& entry);
bool played(const HistorySet& set);
// "LEE / PARK v/s KIM / CHO": the two sides, partners too.
Message sidesText(const MatchSetup& setup);
// A side as the result and the toss name it (1 or 2).
std::string sideText(const MatchSetup& setup, int side);
// The winner of a finished match: 1 or 2; nothing for a match without one.
std::optional<int> matchWinner(const HistoryEntry& entry);
// "LEE has won the match." for a finished match ("LEE has won the match. KIM retired." for one
// the umpire ended); the abandoned text for any other.
Message resultText(const HistoryEntry& entry);

// A row's mark of a match left unfinished, and its summary's result.
inline constexpr TextId kAbandoned = CM_TEXT("History", "abandoned");
inline constexpr TextId kAbandonedResult = CM_TEXT("History", "This match was abandoned.");

}  // namespace courtmark
