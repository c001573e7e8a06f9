#include "text/summary_texts.h"

#include "text/app_texts.h"
#include "text/name_case.h"

namespace courtmark {

std::string sideName(int kind, const std::string& first, const std::string& partner) {
    if (kind == 2 && !partner.empty())
        return isolatedName(first) + std::string(texts::kPartners) + isolatedName(partner);
    return isolatedName(first);
}

std::string resultMessage(int kind, const std::string& winner, bool endsMatch) {
    // A single player is no team.
    return winner + std::string(kind == 1 ? "" : texts::kTeamSuffix) +
           std::string(texts::kHasWonThe) +
           std::string(endsMatch ? texts::kTheMatch : texts::kTheSet);
}

std::string endedMessage(int kind, const std::string& winner, const std::string& loser,
                         EndedBy how) {
    const std::string_view what = how == EndedBy::Retirement ? texts::kRetired
                                  : how == EndedBy::Walkover ? texts::kDidNotAppear
                                                             : texts::kWasDisqualified;
    return resultMessage(kind, winner, true) + " " + loser + std::string(what);
}

std::string matchBetween(const std::string& side1, const std::string& side2, int won1, int won2) {
    return side1 + std::string(texts::kVersus) + side2 + std::string(texts::kBeforeSetsWon) +
           std::to_string(won1) + std::string(texts::kSetsWonJoin) + std::to_string(won2);
}

std::optional<std::string> tossLine(const std::string& winner, int choice) {
    switch (choice) {
        case 1:
            return winner + std::string(texts::kTossServe);
        case 2:
            return winner + std::string(texts::kTossReceive);
        case 3:
            return winner + std::string(texts::kTossCourt);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> matchKind(int kind) {
    if (kind == 1) return std::string(texts::kSummarySingle);
    if (kind == 2) return std::string(texts::kSummaryDouble);
    return std::nullopt;
}

std::optional<std::string> matchDescription(int sets, int points) {
    const std::string_view start = sets == 1 ? texts::kOneSetOf : texts::kThreeSetsOf;
    if (sets != 1 && sets != 3) return std::nullopt;
    return std::string(start) + std::to_string(points) + std::string(texts::kPointsEnd);
}

std::string matchFormat(int kind, int sets, int points) {
    return matchKind(kind).value_or(std::string()) + std::string(texts::kFormatJoin) +
           matchDescription(sets, points).value_or(std::string());
}

}  // namespace courtmark
