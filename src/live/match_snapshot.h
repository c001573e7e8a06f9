#pragma once

#include <optional>

#include "live/live_snapshot.h"

namespace courtmark {

class MatchLog;
class MatchRecord;

// The match in play as the hall's screens see it, from what the app keeps of it (the match
// record and the rally log); nothing when no match is in play. Hall, court, seq and updated
// are left for the caller. The one place that knows where each part of the state lives.
std::optional<live::LiveSnapshot> liveSnapshotOf(const MatchRecord& record, const MatchLog& log);

}  // namespace courtmark
