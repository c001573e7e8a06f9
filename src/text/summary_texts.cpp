#include "text/summary_texts.h"

#include "text/app_texts.h"
#include "text/name_case.h"

namespace courtmark {

std::string sideName(int kind, const std::string& first, const std::string& partner) {
    if (kind == 2 && !partner.empty())
        return isolatedName(first) + std::string(texts::kPartners) + isolatedName(partner);
    return isolatedName(first);
}

Message resultMessage(int kind, const std::string& winner, bool endsMatch) {
    // A single player is no team.
    const bool team = kind != 1;
    const TextId sentence = endsMatch ? (team ? texts::kTeamWonMatch : texts::kPlayerWonMatch)
                                      : (team ? texts::kTeamWonSet : texts::kPlayerWonSet);
    return Message(sentence, {winner});
}

Message endedMessage(int kind, const std::string& winner, const std::string& loser, EndedBy how) {
    const bool team = kind != 1;
    const TextId sentence =
        how == EndedBy::Retirement ? (team ? texts::kTeamWonRetired : texts::kPlayerWonRetired)
        : how == EndedBy::Walkover
            ? (team ? texts::kTeamWonWalkover : texts::kPlayerWonWalkover)
            : (team ? texts::kTeamWonDisqualified : texts::kPlayerWonDisqualified);
    return Message(sentence, {winner, loser});
}

Message matchBetween(const std::string& side1, const std::string& side2, int won1, int won2) {
    return Message(texts::kMatchBetween,
                   {side1, side2, std::to_string(won1), std::to_string(won2)});
}

Message sidesBetween(const std::string& side1, const std::string& side2) {
    return Message(texts::kSides, {side1, side2});
}

std::string gamesSoFar(std::array<int, 2> won, std::span<const std::array<int, 2>> scores) {
    const auto pair = [](std::array<int, 2> p) {
        return std::to_string(p[0]) + std::string(texts::kGameScoreJoin) + std::to_string(p[1]);
    };
    std::string out = pair(won);
    if (scores.empty()) return out;
    out += " (";
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (i > 0) out += ", ";
        out += pair(scores[i]);
    }
    return out + ")";
}

std::optional<Message> tossLine(const std::string& winner, int choice) {
    switch (choice) {
        case 1:
            return Message(texts::kTossServe, {winner});
        case 2:
            return Message(texts::kTossReceive, {winner});
        case 3:
            return Message(texts::kTossCourt, {winner});
        default:
            return std::nullopt;
    }
}

std::optional<Message> matchKind(int kind) {
    if (kind == 1) return Message(texts::kSummarySingle);
    if (kind == 2) return Message(texts::kSummaryDouble);
    return std::nullopt;
}

std::optional<Message> matchDescription(int sets, int points) {
    if (sets != 1 && sets != 3) return std::nullopt;
    return Message(sets == 1 ? texts::kOneSetOf : texts::kThreeSetsOf, {std::to_string(points)});
}

Message matchFormat(int kind, int sets, int points) {
    return Message(texts::kKindAndFormat, {matchKind(kind).value_or(Message()),
                                           matchDescription(sets, points).value_or(Message())});
}

}  // namespace courtmark
