#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "live/live_snapshot.h"
#include "matchlog/match_log.h"

namespace courtmark {

class MatchSession;

// The name a log entry goes out under, in the events and in the marks.
std::string_view liveEntryName(LogEntry::Kind kind);

// The umpire's entries the hall's screens show beside a match (cards, retirements, walkovers,
// injuries), from the entries a replay of its log keeps.
std::vector<live::Mark> liveMarks(std::span<const LogEntry> umpireEntries);

// The match in play as the hall's screens see it, from the match session (its state, its
// ending, whether play stands) and what it wrote into the record; nothing when no match is in
// play. Hall, court, seq and updated are left for the caller.
std::optional<live::LiveSnapshot> liveSnapshotOf(const MatchSession& match,
                                                 std::vector<live::Mark> marks);

}  // namespace courtmark
