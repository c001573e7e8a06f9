#include "stats/statistics_texts.h"

#include <cstdio>

#include "text/name_case.h"

namespace courtmark::stats {

namespace {

StatisticsRow sideRow(TextId label, int SideStats::*figure, const MatchStats& stats,
                      const Texts& texts) {
    return {texts(label),
            {std::to_string(stats.sides[0].*figure), std::to_string(stats.sides[1].*figure)},
            {}};
}

StatisticsRow matchRow(TextId label, std::string value, const Texts& texts) {
    return {texts(label), {}, std::move(value)};
}

}  // namespace

std::vector<StatisticsRow> statisticsRows(const MatchStats& stats, const Texts& texts) {
    std::vector<StatisticsRow> rows = {
        sideRow(CM_TEXT("Statistics", "Points won on serve"), &SideStats::wonOnServe, stats, texts),
        sideRow(CM_TEXT("Statistics", "Points won on receive"), &SideStats::wonOnReceive, stats,
                texts),
        sideRow(CM_TEXT("Statistics", "Longest run"), &SideStats::longestRun, stats, texts),
        sideRow(CM_TEXT("Statistics", "Largest lead"), &SideStats::largestLead, stats, texts),
        sideRow(CM_TEXT("Statistics", "Game points saved"), &SideStats::gamePointsSaved, stats,
                texts),
        matchRow(CM_TEXT("Statistics", "Rallies"), std::to_string(stats.rallies), texts),
    };
    if (stats.times.measured > 0) {
        rows.push_back(matchRow(CM_TEXT("Statistics", "Shortest rally"),
                                rallyTimeText(stats.times.shortest, texts), texts));
        rows.push_back(matchRow(CM_TEXT("Statistics", "Longest rally"),
                                rallyTimeText(stats.times.longest, texts), texts));
        rows.push_back(matchRow(CM_TEXT("Statistics", "Mean time between rallies"),
                                rallyTimeText(stats.times.mean, texts), texts));
    }
    return rows;
}

std::string rallyTimeText(Micros time, const Texts& texts) {
    const Micros seconds = time <= 0 ? 0 : (time + 500000) / 1000000;
    if (seconds < 60)
        return texts(Message(CM_TEXT("Statistics", "%1 s"), {std::to_string(seconds)}));
    char secondsText[8];
    std::snprintf(secondsText, sizeof secondsText, "%02lld", static_cast<long long>(seconds % 60));
    return texts(Message(CM_TEXT("Statistics", "%1 min %2 s"),
                         {std::to_string(seconds / 60), std::string(secondsText)}));
}

std::string recordText(int matches, int wins, const Texts& texts) {
    return texts(Message(matches == 1 ? CM_TEXT("Statistics", "1 match, %2 won")
                                      : CM_TEXT("Statistics", "%1 matches, %2 won"),
                         {std::to_string(matches), std::to_string(wins)}));
}

std::string opponentText(const std::string& opponent, const Texts& texts) {
    return texts(Message(CM_TEXT("Statistics", "v/s %1"), {isolatedName(opponent)}));
}

}  // namespace courtmark::stats
