#pragma once

#include <array>
#include <span>

#include "matchlog/match_log.h"

// What a match's log tells beyond its score: where the points were won, the runs and the
// leads, the game points saved and how long the rallies took. Pure functions of the set-up's
// format and the log's entries, replayed as the scoreboard replays them: a point taken back is
// no point, and a match that ended without its last rally (a retirement, a walkover, a
// disqualification) has what was played up to then.
namespace courtmark::stats {

struct SideStats {
    // Every point the side won, by who served it: won on its own serve, or on the other's.
    // A point given by a fault for misconduct is a point won like any other; a point played
    // from a position that names no server is neither.
    int wonOnServe = 0;
    int wonOnReceive = 0;
    // The most points the side won in a row within one game.
    int longestRun = 0;
    // The most the side was ever ahead by in a game.
    int largestLead = 0;
    // The points the side won while the other side stood at game point (match points
    // included), but for one that won the side the game itself (at 29 all under a cap of 30,
    // both stand at game point).
    int gamePointsSaved = 0;
    bool operator==(const SideStats&) const = default;
};

// The time of a rally: from the point before it in its game (or from the end of the break
// at the interval, if one came in between) to its own end, on the game's clock, which stands
// while play stands. A game's first rally has none, since the clock starts at it.
struct RallyTimes {
    int measured = 0;  // rallies with a time
    Micros shortest = 0;
    Micros longest = 0;
    Micros mean = 0;  // the mean time between rallies
    bool operator==(const RallyTimes&) const = default;
};

struct MatchStats {
    std::array<SideStats, 2> sides;  // team 1, team 2
    // Rallies played: every point but those a fault for misconduct gave.
    int rallies = 0;
    RallyTimes times;
    // Every point won, by either side.
    int points() const {
        return sides[0].wonOnServe + sides[0].wonOnReceive + sides[1].wonOnServe +
               sides[1].wonOnReceive;
    }
    bool operator==(const MatchStats&) const = default;
};

MatchStats matchStats(const MatchSetup& setup, std::span<const LogEntry> entries);

}  // namespace courtmark::stats
