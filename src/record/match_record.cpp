#include "record/match_record.h"

namespace courtmark {

namespace key {

namespace {

// Row 0 is the one set of a one-set match, rows 1 to 3 the sets of a three-set match.
std::optional<int> setRow(int matchLength, int setNumber) {
    if (matchLength == 1 && setNumber == 1) return 0;
    if (matchLength == 3 && setNumber >= 1 && setNumber <= 3) return setNumber;
    return std::nullopt;
}

template <std::size_t N>
std::optional<TextKey> pick(const std::string_view (&names)[N], std::optional<int> row) {
    if (!row) return std::nullopt;
    return TextKey{names[*row]};
}

constexpr std::string_view kScores[] = {"Set11", "Set31", "Set32", "Set33"};
constexpr std::string_view kHours[] = {"hour11", "hour31", "hour32", "hour33"};
constexpr std::string_view kMinutes[] = {"min11", "min31", "min32", "min33"};
constexpr std::string_view kSeconds[] = {"sec11", "sec31", "sec32", "sec33"};
constexpr std::string_view kTrails[] = {
    "finalSet1ADisplayScore", "finalSet1BDisplayScore", "finalSet2ADisplayScore",
    "finalSet2BDisplayScore", "finalSet3ADisplayScore", "finalSet3BDisplayScore",
    "finalSet4ADisplayScore", "finalSet4BDisplayScore", "finalSet5ADisplayScore",
    "finalSet5BDisplayScore",
};

}  // namespace

std::optional<TextKey> setScore(int matchLength, int setNumber) {
    return pick(kScores, setRow(matchLength, setNumber));
}
std::optional<TextKey> setHours(int matchLength, int setNumber) {
    return pick(kHours, setRow(matchLength, setNumber));
}
std::optional<TextKey> setMinutes(int matchLength, int setNumber) {
    return pick(kMinutes, setRow(matchLength, setNumber));
}
std::optional<TextKey> setSeconds(int matchLength, int setNumber) {
    return pick(kSeconds, setRow(matchLength, setNumber));
}

std::optional<TextKey> pointTrail(int slot, Trail side) {
    if (slot < 1 || slot > 5) return std::nullopt;
    return TextKey{kTrails[(slot - 1) * 2 + (side == Trail::A ? 0 : 1)]};
}

}  // namespace key

void MatchRecord::reset() {
    deleteAll();
    set(key::set, key::set.resetValue);
    set(key::noOfPoints, key::noOfPoints.resetValue);
    set(key::currentSet, key::currentSet.resetValue);
}

int sideOnUmpiresLeft(int toss, int choiceSelected, int courtEnd) {
    using namespace value;
    if (toss != kTeam1 && toss != kTeam2) return kTeam1;
    if (courtEnd != kLeftOfUmpire && courtEnd != kRightOfUmpire) return kTeam1;
    const int other = toss == kTeam1 ? kTeam2 : kTeam1;
    const int chooser = choiceSelected == kChoseCourt ? toss : other;
    return courtEnd == kLeftOfUmpire ? chooser : (chooser == kTeam1 ? kTeam2 : kTeam1);
}

}  // namespace courtmark
