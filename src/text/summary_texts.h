#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "i18n/texts.h"

namespace courtmark {

// The sentences of a match's result and summary, from what the record or the log holds, as
// messages to be shown in the user's language (English here). A name is shown inside a
// directional isolate where it has right-to-left letters, so the sentence around it keeps its
// order.

// A side as the scoreboard names it: the player, or in a double match both partners
// ("LEE / PARK"). `kind` is the record's match kind.
std::string sideName(int kind, const std::string& first, const std::string& partner);
// "LEE has won the set." in a single match; "LEE / PARK team has won the match." otherwise.
Message resultMessage(int kind, const std::string& winner, bool endsMatch);
// "LEE v/s KIM  2 - 1": the two sides and the sets they won, two blanks before the count.
// How a match ended without its last rally.
enum class EndedBy { Retirement, Walkover, Disqualification };
// The winner's sentence followed by what became of the other side ("BEA has won the match. ANN
// retired.").
Message endedMessage(int kind, const std::string& winner, const std::string& loser, EndedBy how);
Message matchBetween(const std::string& side1, const std::string& side2, int won1, int won2);
// "LEE v/s KIM": the two sides.
Message sidesBetween(const std::string& side1, const std::string& side2);
// "1-1 (21-19, 17-21)": the games each side won, then every game's score, side 1's first.
std::string gamesSoFar(std::array<int, 2> won, std::span<const std::array<int, 2>> scores);
// "KIM had won the toss and selected the court."; nothing for a choice that is none of the
// three (1 serve, 2 receive, 3 the court).
std::optional<Message> tossLine(const std::string& winner, int choice);
// "Single Match" or "Double Match"; nothing for another kind.
std::optional<Message> matchKind(int kind);
// "3 Sets of 15 points."; nothing for a match length other than 1 or 3.
std::optional<Message> matchDescription(int sets, int points);
// The two together: "Double Match · 3 Sets of 21 points."
Message matchFormat(int kind, int sets, int points);

}  // namespace courtmark
