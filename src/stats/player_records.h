#pragma once

#include <span>
#include <string>
#include <vector>

#include "matchlog/match_history.h"

// Each player's record over the history: the matches played, those won, and the same against
// each opponent met. A pure function of the history's per-match data.
namespace courtmark::stats {

struct HeadToHead {
    std::string opponent;
    int matches = 0;
    int wins = 0;
    bool operator==(const HeadToHead&) const = default;
};

struct PlayerRecord {
    std::string name;
    int matches = 0;
    int wins = 0;
    // Most met first, then by name.
    std::vector<HeadToHead> opponents;
    bool operator==(const PlayerRecord&) const = default;
};

// The players of the matches that have a winner (played out, retired, given as a walkover
// or ended by a disqualification); an abandoned match or one in play counts for nobody.
// A player is known by the name as the log keeps it; in a double match each of the two
// players of a side counts the match (and the win) for themself, and meets both players of
// the other side. The players who played most come first, then by name.
std::vector<PlayerRecord> playerRecords(std::span<const HistoryEntry> matches);

}  // namespace courtmark::stats
