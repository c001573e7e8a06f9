#pragma once

#include <array>
#include <optional>
#include <string>

#include "i18n/texts.h"
#include "rules/rules.h"

namespace courtmark {

// What happened on court, as far as the umpire's call needs it. Plain values only: the
// scoreboard fills it after a rally or take-back has landed, a test fills it from a table.
struct CallSituation {
    enum class Event {
        FirstServe,  // the set is about to begin (or resume) and nobody has served yet
        Rally,       // a rally was won
        TakeBack,    // the last rally was taken back
    };

    Event event = Event::Rally;
    rules::Format format;
    int setNumber = 1;
    // Sets each side had won before the set in play; the set just decided is not among them.
    std::array<int, 2> setsWon{0, 0};
    // The score now, side A first.
    std::array<int, 2> score{0, 0};
    // Who serves the next rally, and who served the one just played or taken back.
    std::optional<rules::Side> server;
    std::optional<rules::Side> previousServer;
    // The rally took its winner to the interval point.
    bool intervalDue = false;
    // The set is decided, and by it the match.
    std::optional<rules::Side> setWinner;
    bool matchWon = false;
    // Each side's first-named player, and the partner in a double match (empty in a single).
    std::array<std::string, 2> names;
    std::array<std::string, 2> partners;
};

// The words an umpire calls, one phrase after another joined by ", ". The order is always:
//
//   [correction | second game | final game,] [service over,] SCORE
//   [, game point NAME | match point NAME ...] [, interval] [, game] [, match won by NAME]
//
// SCORE is the server's score first ("eleven, nine"), or "N all" when level ("love all",
// "fourteen all"). "service over" is called when the rally just played moved the serve to the
// other side. After a take-back the score as it now stands is called again, led by
// "correction"; a take-back never calls "service over", "interval" or "game". A side that
// would win the set with the next rally is at game point, at match point when that set would
// also win the match; when both sides are (at 29 all, or 20 all in a game to 15) each is
// named, the server's side first. "game" follows the score of the rally that won a set, and
// "match won by NAME" follows it when that set won the match. Before the first serve of a set
// the call is "love all", led by "second game" or "final game" in the later sets of a match.
// NAME is a side's first-named player, "A and B" in a double match. The words are English, the
// Laws' own, unless another catalogue is given.
std::string scoreCall(const CallSituation& situation, const Texts& texts = englishTexts());

// A score as spoken: "love" for 0, then "one" to "thirty" in the catalogue's language, and on to
// "ninety-nine" in English.
std::string spokenNumber(int value, const Texts& texts = englishTexts());

}  // namespace courtmark
