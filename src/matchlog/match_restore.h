#pragma once

#include "matchlog/match_log.h"
#include "record/match_record.h"

namespace courtmark {

// Writes the match record as the scoreboard had it when the log's last entry was made: the
// set-up, the records and trails of every set played, sets won, and the set in play with its
// score, serve and run counts (or, when the last set was decided, the start of the next).
// The record is reset first; the scoreboard then continues from the log.
void restoreRecord(MatchRecord& record, const MatchSetup& setup, const MatchReplay& play);

// Writes who plays and how: the kind, the format, the names with partners and where the
// partners start. Not the toss or the serve.
void writeSides(MatchRecord& record, const MatchSetup& setup);

// The same sides and format again, as a new match: a fresh record with the set-up's sides (the
// caller then asks the set-up screen to open at the toss). No match may be in play in the log.
void prepareRematch(MatchRecord& record, const MatchSetup& setup);

}  // namespace courtmark
