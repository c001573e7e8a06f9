#include "text/summary_texts.h"

#include "text/name_case.h"

namespace courtmark {

std::string sideName(int kind, const std::string& first, const std::string& partner) {
    if (kind == 2 && !partner.empty()) return isolatedName(first) + " / " + isolatedName(partner);
    return isolatedName(first);
}

std::string resultMessage(int kind, const std::string& winner, bool endsMatch) {
    // A single player is no team.
    return winner + (kind == 1 ? "" : " team") + " has won the " + (endsMatch ? "match." : "set.");
}

std::string matchBetween(const std::string& side1, const std::string& side2, int won1, int won2) {
    return side1 + " v/s " + side2 + "  " + std::to_string(won1) + " - " + std::to_string(won2);
}

std::optional<std::string> tossLine(const std::string& winner, int choice) {
    switch (choice) {
        case 1:
            return winner + " had won the toss and selected to serve.";
        case 2:
            return winner + " had won the toss and selected to receive.";
        case 3:
            return winner + " had won the toss and selected the court.";
        default:
            return std::nullopt;
    }
}

std::optional<std::string> matchDescription(int sets, int points) {
    if (sets == 1) return "1 Set of " + std::to_string(points) + " points.";
    if (sets == 3) return "3 Sets of " + std::to_string(points) + " points.";
    return std::nullopt;
}

}  // namespace courtmark
