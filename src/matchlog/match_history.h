#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchlog/match_log.h"

namespace courtmark {

// What the history shows of one match, derived from its log like everything else.
struct HistorySet {
    int number = 1;
    std::array<int, 2> score{0, 0};
    Micros duration = 0;  // the set clock at its last rally
    std::optional<rules::Side> winner;
    std::array<std::string, 2> trail;
};
struct HistoryEntry {
    MatchLog::StoredMatch match;
    std::vector<HistorySet> sets;
    std::array<int, 2> setsWon{0, 0};
    Micros duration = 0;  // the sets' durations together
    // The side that won a finished match: by its sets, or as the other side of one that
    // retired, did not appear or was disqualified. None for a match that has no winner.
    std::optional<rules::Side> winner;
};

HistoryEntry summarize(const MatchLog::StoredLog& log);
// Every match, newest first. The history's list and the players' records both stand on this
// one read, so that a faster source of the same per-match data can take its place.
std::vector<HistoryEntry> history(const MatchLog& log);

// All matches, one row per set played (a match without one has a row of its own), under a
// header row. A text that a spreadsheet would take for a formula is kept as text.
std::string exportCsv(const std::vector<HistoryEntry>& matches);
// All matches with their whole logs, one log entry a line.
std::string exportJson(const std::vector<MatchLog::StoredLog>& logs);

struct ImportResult {
    int added = 0;
    int known = 0;      // already in the history: left as they are
    std::string error;  // empty when it was read: otherwise the line and what is wrong there
};
// Adds the matches of an export that the history lacks. A text that is not an export, or
// any field that is wrong, changes nothing.
ImportResult importJson(MatchLog& log, std::string_view text);

}  // namespace courtmark
