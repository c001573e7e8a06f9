#include "play/score_call.h"

#include <vector>

namespace courtmark {

namespace {

using rules::Side;

std::string sideName(const CallSituation& s, Side side) {
    const int i = rules::index(side);
    if (s.partners[i].empty()) return s.names[i];
    return s.names[i] + " and " + s.partners[i];
}

std::string joined(const std::vector<std::string>& phrases) {
    std::string words;
    for (const std::string& phrase : phrases) {
        if (phrase.empty()) continue;
        if (!words.empty()) words += ", ";
        words += phrase;
    }
    return words;
}

std::string scorePhrase(const CallSituation& s) {
    const int a = s.score[0];
    const int b = s.score[1];
    if (a == b) return spokenNumber(a) + " all";
    // With nobody serving yet the first-named side is read first.
    const Side first = s.server.value_or(Side::A);
    const int mine = s.score[rules::index(first)];
    const int theirs = s.score[rules::index(rules::otherSide(first))];
    return spokenNumber(mine) + ", " + spokenNumber(theirs);
}

// "game point X" / "match point X" for each side that would take the set with the next rally.
void addSetPoints(const CallSituation& s, std::vector<std::string>& phrases) {
    const Side first = s.server.value_or(Side::A);
    for (Side side : {first, rules::otherSide(first)}) {
        if (!rules::gamePoint(s.format, s.score, side)) continue;
        const bool match = rules::decidesMatch(s.format, s.setsWon, side);
        phrases.push_back((match ? "match point " : "game point ") + sideName(s, side));
    }
}

}  // namespace

std::string spokenNumber(int value) {
    static const char* const kSmall[] = {"love",    "one",     "two",       "three",    "four",
                                         "five",    "six",     "seven",     "eight",    "nine",
                                         "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (value < 0) return "minus " + spokenNumber(-value);
    if (value < 20) return kSmall[value];
    if (value >= 100) return std::to_string(value);
    std::string words = kTens[value / 10];
    if (value % 10 != 0) words += std::string("-") + kSmall[value % 10];
    return words;
}

std::string scoreCall(const CallSituation& s) {
    std::vector<std::string> phrases;
    switch (s.event) {
        case CallSituation::Event::FirstServe:
            if (s.format.sets > 1 && s.setNumber >= 2)
                phrases.push_back(s.setNumber >= s.format.sets ? "final game" : "second game");
            phrases.push_back(scorePhrase(s));
            addSetPoints(s, phrases);
            return joined(phrases);
        case CallSituation::Event::TakeBack:
            phrases.push_back("correction");
            phrases.push_back(scorePhrase(s));
            addSetPoints(s, phrases);
            return joined(phrases);
        case CallSituation::Event::Rally:
            break;
    }
    if (s.previousServer && s.server && *s.previousServer != *s.server)
        phrases.push_back("service over");
    phrases.push_back(scorePhrase(s));
    if (s.setWinner) {
        phrases.push_back("game");
        if (s.matchWon) phrases.push_back("match won by " + sideName(s, *s.setWinner));
        return joined(phrases);
    }
    addSetPoints(s, phrases);
    if (s.intervalDue) phrases.push_back("interval");
    return joined(phrases);
}

}  // namespace courtmark
