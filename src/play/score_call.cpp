#include "play/score_call.h"

#include <iterator>
#include <vector>

namespace courtmark {

namespace {

using rules::Side;

// The umpire's words. The numbers a score reaches are words of their own in every language:
// a translation says "einundzwanzig", not a tens word and a unit joined.
constexpr TextId kNumbers[] = {CM_TEXT("Calls", "love"),         CM_TEXT("Calls", "one"),
                               CM_TEXT("Calls", "two"),          CM_TEXT("Calls", "three"),
                               CM_TEXT("Calls", "four"),         CM_TEXT("Calls", "five"),
                               CM_TEXT("Calls", "six"),          CM_TEXT("Calls", "seven"),
                               CM_TEXT("Calls", "eight"),        CM_TEXT("Calls", "nine"),
                               CM_TEXT("Calls", "ten"),          CM_TEXT("Calls", "eleven"),
                               CM_TEXT("Calls", "twelve"),       CM_TEXT("Calls", "thirteen"),
                               CM_TEXT("Calls", "fourteen"),     CM_TEXT("Calls", "fifteen"),
                               CM_TEXT("Calls", "sixteen"),      CM_TEXT("Calls", "seventeen"),
                               CM_TEXT("Calls", "eighteen"),     CM_TEXT("Calls", "nineteen"),
                               CM_TEXT("Calls", "twenty"),       CM_TEXT("Calls", "twenty-one"),
                               CM_TEXT("Calls", "twenty-two"),   CM_TEXT("Calls", "twenty-three"),
                               CM_TEXT("Calls", "twenty-four"),  CM_TEXT("Calls", "twenty-five"),
                               CM_TEXT("Calls", "twenty-six"),   CM_TEXT("Calls", "twenty-seven"),
                               CM_TEXT("Calls", "twenty-eight"), CM_TEXT("Calls", "twenty-nine"),
                               CM_TEXT("Calls", "thirty")};
//: A level score: "love all", "fourteen all".
constexpr TextId kAll = CM_TEXT("Calls", "%1 all");
//: The score, the serving side's first: "eleven, nine".
constexpr TextId kScore = CM_TEXT("Calls", "%1, %2");
//: A double side by its two players.
constexpr TextId kPair = CM_TEXT("Calls", "%1 and %2");
constexpr TextId kServiceOver = CM_TEXT("Calls", "service over");
constexpr TextId kGamePoint = CM_TEXT("Calls", "game point %1");
constexpr TextId kMatchPoint = CM_TEXT("Calls", "match point %1");
constexpr TextId kInterval = CM_TEXT("Calls", "interval");
//: Called after the score of the rally that won a game.
constexpr TextId kGame = CM_TEXT("Calls", "game");
constexpr TextId kMatchWonBy = CM_TEXT("Calls", "match won by %1");
//: Before the first serve of the second game of a match of three.
constexpr TextId kSecondGame = CM_TEXT("Calls", "second game");
//: Before the first serve of the deciding game.
constexpr TextId kFinalGame = CM_TEXT("Calls", "final game");
//: Leads the score called again after the last rally was taken back.
constexpr TextId kCorrection = CM_TEXT("Calls", "correction");

Message sideName(const CallSituation& s, Side side) {
    const int i = rules::index(side);
    if (s.partners[i].empty()) return s.names[i];
    return Message(kPair, {s.names[i], s.partners[i]});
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

std::string scorePhrase(const CallSituation& s, const Texts& texts) {
    const int a = s.score[0];
    const int b = s.score[1];
    if (a == b) return texts(Message(kAll, {spokenNumber(a, texts)}));
    // With nobody serving yet the first-named side is read first.
    const Side first = s.server.value_or(Side::A);
    const int mine = s.score[rules::index(first)];
    const int theirs = s.score[rules::index(rules::otherSide(first))];
    return texts(Message(kScore, {spokenNumber(mine, texts), spokenNumber(theirs, texts)}));
}

// "game point X" / "match point X" for each side that would take the set with the next rally.
void addSetPoints(const CallSituation& s, const Texts& texts, std::vector<std::string>& phrases) {
    const Side first = s.server.value_or(Side::A);
    for (Side side : {first, rules::otherSide(first)}) {
        if (!rules::gamePoint(s.format, s.score, side)) continue;
        const bool match = rules::decidesMatch(s.format, s.setsWon, side);
        phrases.push_back(texts(Message(match ? kMatchPoint : kGamePoint, {sideName(s, side)})));
    }
}

}  // namespace

std::string spokenNumber(int value, const Texts& texts) {
    if (value < 0) return "minus " + spokenNumber(-value, texts);
    if (value < static_cast<int>(std::size(kNumbers))) return texts(kNumbers[value]);
    // Past any score: the English words.
    static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (value >= 100) return std::to_string(value);
    std::string words = kTens[value / 10];
    if (value % 10 != 0) words += std::string("-") + kNumbers[value % 10].source;
    return words;
}

std::string scoreCall(const CallSituation& s, const Texts& texts) {
    std::vector<std::string> phrases;
    switch (s.event) {
        case CallSituation::Event::FirstServe:
            if (s.format.sets > 1 && s.setNumber >= 2)
                phrases.push_back(texts(s.setNumber >= s.format.sets ? kFinalGame : kSecondGame));
            phrases.push_back(scorePhrase(s, texts));
            addSetPoints(s, texts, phrases);
            return joined(phrases);
        case CallSituation::Event::TakeBack:
            phrases.push_back(texts(kCorrection));
            phrases.push_back(scorePhrase(s, texts));
            addSetPoints(s, texts, phrases);
            return joined(phrases);
        case CallSituation::Event::Rally:
            break;
    }
    if (s.previousServer && s.server && *s.previousServer != *s.server)
        phrases.push_back(texts(kServiceOver));
    phrases.push_back(scorePhrase(s, texts));
    if (s.setWinner) {
        phrases.push_back(texts(kGame));
        if (s.matchWon) phrases.push_back(texts(Message(kMatchWonBy, {sideName(s, *s.setWinner)})));
        return joined(phrases);
    }
    addSetPoints(s, texts, phrases);
    if (s.intervalDue) phrases.push_back(texts(kInterval));
    return joined(phrases);
}

}  // namespace courtmark
