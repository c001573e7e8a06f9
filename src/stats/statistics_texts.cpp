#include "stats/statistics_texts.h"

#include <cstdio>

#include "text/app_texts.h"
#include "text/name_case.h"

namespace courtmark::stats {

namespace {

StatisticsRow sideRow(const char* label, int SideStats::*figure, const MatchStats& stats) {
    return {label,
            {std::to_string(stats.sides[0].*figure), std::to_string(stats.sides[1].*figure)},
            {}};
}

StatisticsRow matchRow(const char* label, std::string value) {
    return {label, {}, std::move(value)};
}

}  // namespace

std::vector<StatisticsRow> statisticsRows(const MatchStats& stats) {
    std::vector<StatisticsRow> rows = {
        sideRow("Points won on serve", &SideStats::wonOnServe, stats),
        sideRow("Points won on receive", &SideStats::wonOnReceive, stats),
        sideRow("Longest run", &SideStats::longestRun, stats),
        sideRow("Largest lead", &SideStats::largestLead, stats),
        sideRow("Game points saved", &SideStats::gamePointsSaved, stats),
        matchRow("Rallies", std::to_string(stats.rallies)),
    };
    if (stats.times.measured > 0) {
        rows.push_back(matchRow("Shortest rally", rallyTimeText(stats.times.shortest)));
        rows.push_back(matchRow("Longest rally", rallyTimeText(stats.times.longest)));
        rows.push_back(matchRow("Mean time between rallies", rallyTimeText(stats.times.mean)));
    }
    return rows;
}

std::string rallyTimeText(Micros time) {
    const Micros seconds = time <= 0 ? 0 : (time + 500000) / 1000000;
    if (seconds < 60) return std::to_string(seconds) + " s";
    char text[48];
    std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string recordText(int matches, int wins) {
    return std::to_string(matches) + (matches == 1 ? " match, " : " matches, ") +
           std::to_string(wins) + " won";
}

std::string opponentText(const std::string& opponent) {
    // The versus of "LEE v/s KIM", without its leading blank.
    return std::string(texts::kVersus.substr(1)) + isolatedName(opponent);
}

}  // namespace courtmark::stats
