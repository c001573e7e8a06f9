#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchlog/match_log.h"

namespace courtmark {

// What the history shows of one match: the list from its summary row, a summary opened from
// its own log (with the sets' point trails).
struct HistorySet {
    int number = 1;
    std::array<int, 2> score{0, 0};
    Micros duration = 0;  // the set clock at its last rally
    std::optional<rules::Side> winner;
    std::array<std::string, 2> trail;  // empty in the list
};
struct HistoryEntry {
    MatchLog::StoredMatch match;
    std::vector<HistorySet> sets;
    std::array<int, 2> setsWon{0, 0};
    Micros duration = 0;                // the sets' durations together
    std::optional<MatchEnding> ending;  // the umpire ended it without its last rally
    // The side that won a finished match: by its sets, or the umpire's ending's winner (the
    // other side of one that retired, did not appear or was disqualified). None for a match
    // that has no winner.
    std::optional<rules::Side> winner;
};
// That winner, from the entry's outcome, ending and sets.
std::optional<rules::Side> winnerOf(const HistoryEntry& entry);

HistoryEntry summarize(const MatchLog::StoredLog& log);
// One match from its own log; nothing when the log has no such match.
std::optional<HistoryEntry> summarize(const MatchLog& log, std::int64_t match);
// Every match, newest first, from the summary rows: one row a match, no log read. A page of
// them: `count` from the `from`th, of those no longer in play. The history's list and the
// players' records both stand on these rows.
std::vector<HistoryEntry> history(const MatchLog& log);
std::vector<HistoryEntry> keptHistory(const MatchLog& log, std::int64_t from, std::int64_t count);

inline constexpr std::string_view kExportName = "courtmark matches";
inline constexpr int kExportVersion = 1;
// The word an export names a log entry's kind by.
const char* logEntryKindName(LogEntry::Kind kind);

// All matches, one row per set played (a match without one has a row of its own), under a
// header row. A text that a spreadsheet would take for a formula is kept as text.
std::string exportCsv(const std::vector<HistoryEntry>& matches);
// All matches with their whole logs, one log entry a line.
std::string exportJson(const std::vector<MatchLog::StoredLog>& logs);

// The same for every match of the log that is not in play, written to `out` as they are read:
// the list from the summary rows, the logs one match at a time. False when `out` failed or
// the work was cancelled.
bool exportCsv(const MatchLog& log, std::ostream& out, WorkProgress* progress = nullptr);
bool exportJson(const MatchLog& log, std::ostream& out, WorkProgress* progress = nullptr);

struct ImportResult {
    int added = 0;
    int known = 0;      // already in the history: left as they are
    std::string error;  // empty when it was read: otherwise the line and what is wrong there
    bool cancelled = false;
};
// Adds the matches of an export that the history lacks, read from `in` as a stream of `size`
// bytes (for the progress), in one transaction: a text that is not an export, any field that
// is wrong, a cancel or a failed write changes nothing.
ImportResult importJson(MatchLog& log, std::istream& in, WorkProgress* progress = nullptr,
                        std::uint64_t size = 0);
ImportResult importJson(MatchLog& log, std::string_view text);

}  // namespace courtmark
