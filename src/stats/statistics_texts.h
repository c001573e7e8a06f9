#pragma once

#include <array>
#include <string>
#include <vector>

#include "i18n/texts.h"
#include "stats/match_stats.h"

// The statistics as a summary shows them: one row a figure, either one value for each side
// or one for the whole match, in the catalogue's language.
namespace courtmark::stats {

struct StatisticsRow {
    std::string label;
    std::array<std::string, 2> sides;  // team 1's and team 2's; both empty on a match row
    std::string match;                 // the match's value; empty on a side row
    bool operator==(const StatisticsRow&) const = default;
};

// The side rows first, then the rallies; the rally times only where a rally had one.
std::vector<StatisticsRow> statisticsRows(const MatchStats& stats,
                                          const Texts& texts = englishTexts());

// A rally's time in whole seconds: "8 s", "1 min 05 s".
std::string rallyTimeText(Micros time, const Texts& texts = englishTexts());

// "12 matches, 8 won": a player's record, or their record against one opponent.
std::string recordText(int matches, int wins, const Texts& texts = englishTexts());
// "v/s KIM": the opponent of a head-to-head row.
std::string opponentText(const std::string& opponent, const Texts& texts = englishTexts());

}  // namespace courtmark::stats
