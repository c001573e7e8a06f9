#pragma once

#include <span>
#include <string_view>

#include "matchlog/match_log.h"
#include "platform/score_sheet.h"

namespace courtmark {

// A stored match's score sheet from its log, laid out as the Laws' score sheet has it. Each
// game's grid has a row a player; its first column holds the opening score in the rows of the
// first server and receiver, and each rally adds a column with the winner's new score in the
// row of the player who serves next. A mark of the umpire's gets a column of its own where it
// fell, in its player's row (or, when it concerns no player, the server's), and a note below
// the grid; a fault's column comes before the point it gives. A game started anew (a service
// court error corrected, the score set from outside the rules) keeps what was played before,
// and where the server and the receiver stand from then on gets a column like the first one
// when it differs from what the grid says; the correction's mark goes in the row of the
// player who serves now. Times are local, the given minutes ahead of UTC.
ScoreSheet makeScoreSheet(const MatchLog::StoredMatch& match, std::span<const LogEntry> entries,
                          const MatchDetails& details, int utcOffsetMinutes);

// The letter the sheet writes for one of the umpire's entries; nothing for one that gets no
// column (a new shuttle, play going on).
std::string_view markLetter(const LogEntry& entry);

}  // namespace courtmark
