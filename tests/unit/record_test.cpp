// The match record: key names, reset values and the families of set keys.

#include <gtest/gtest.h>

#include "platform/memory_store.h"
#include "record/match_record.h"

namespace courtmark {
namespace {

TEST(MatchRecord, ResetLeavesExactlyTheThreeDefaults) {
    MemoryStore store;
    MatchRecord record(store);
    // A text, a number and a key built from a match length and a set number, none of them a
    // default, so the count below holds only if reset removes them as well as writing its own
    // three.
    record.set(key::team1Name, "REDS");
    record.set(key::trackServeA, 3);
    record.set(*key::setScore(3, 2), "18 : 21");
    record.reset();
    const auto entries = store.entries();
    // Counted in the store itself, because the record reads a missing key as 0 or the empty text
    // and would hide a leftover holding that value.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(record.get(key::set), 3);
    EXPECT_EQ(record.get(key::noOfPoints), 21);
    EXPECT_EQ(record.get(key::currentSet), 1);
    // Everything else reads as missing.
    EXPECT_EQ(record.get(key::teamAScore), 0);
    EXPECT_EQ(record.get(key::serve), 0);
    EXPECT_EQ(record.get(key::team1Name), "");
    EXPECT_EQ(record.get(*key::pointTrail(1, key::Trail::A)), "");
}

TEST(MatchRecord, IntegersAndTextsKeepTheirTypes) {
    MemoryStore store;
    MatchRecord record(store);
    record.set(key::teamAScore, -2);
    // Adds to what is stored, sign included: -2 + 5 gives the 3 expected below, where overwriting
    // would give 5.
    record.add(key::teamAScore, 5);
    record.set(key::team2Name, "ÉLAN  ");  // stored as typed, blanks included
    EXPECT_EQ(record.get(key::teamAScore), 3);
    EXPECT_EQ(record.get(key::team2Name), "ÉLAN  ");
}

// One pair of match length and set number with the key names it must give; a refused pair leaves
// all four names null.
struct SetKeyCase {
    int matchLength;
    int setNumber;
    const char* score;  // nullptr: no such set
    const char* hours;
    const char* minutes;
    const char* seconds;
};

class SetKeys : public ::testing::TestWithParam<SetKeyCase> {};

TEST_P(SetKeys, NameTheMatchLengthAndTheSet) {
    const SetKeyCase& c = GetParam();
    const auto score = key::setScore(c.matchLength, c.setNumber);
    // A refused pair has no names to compare, so the test returns before the code below looks into
    // an empty result.
    if (c.score == nullptr) {
        EXPECT_FALSE(score);
        EXPECT_FALSE(key::setHours(c.matchLength, c.setNumber));
        return;
    }
    ASSERT_TRUE(score);
    EXPECT_EQ(score->name, c.score);
    EXPECT_EQ(key::setHours(c.matchLength, c.setNumber)->name, c.hours);
    EXPECT_EQ(key::setMinutes(c.matchLength, c.setNumber)->name, c.minutes);
    EXPECT_EQ(key::setSeconds(c.matchLength, c.setNumber)->name, c.seconds);
}

// Set numbers run from 1 to the match length: set 3 of 3 has keys, while set 0, set 4 of 3 and set
// 2 of 1 have none.
INSTANTIATE_TEST_SUITE_P(Table, SetKeys,
                         ::testing::Values(SetKeyCase{1, 1, "Set11", "hour11", "min11", "sec11"},
                                           SetKeyCase{3, 1, "Set31", "hour31", "min31", "sec31"},
                                           SetKeyCase{3, 2, "Set32", "hour32", "min32", "sec32"},
                                           SetKeyCase{3, 3, "Set33", "hour33", "min33", "sec33"},
                                           SetKeyCase{1, 2, nullptr, nullptr, nullptr, nullptr},
                                           SetKeyCase{3, 0, nullptr, nullptr, nullptr, nullptr},
                                           SetKeyCase{3, 4, nullptr, nullptr, nullptr, nullptr},
                                           SetKeyCase{0, 1, nullptr, nullptr, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<SetKeyCase>& info) {
                             // The pair makes the test's name, 3 and 2 giving "set32", so a pair
                             // may stand in the table once.
                             return "set" + std::to_string(info.param.matchLength) +
                                    std::to_string(info.param.setNumber);
                         });

// Slots 0 and 6 lie just outside the accepted range and must give no key.
TEST(MatchRecord, PointTrailsOfSlotsOneToFive) {
    EXPECT_EQ(key::pointTrail(1, key::Trail::A)->name, "finalSet1ADisplayScore");
    EXPECT_EQ(key::pointTrail(3, key::Trail::B)->name, "finalSet3BDisplayScore");
    EXPECT_EQ(key::pointTrail(5, key::Trail::B)->name, "finalSet5BDisplayScore");
    EXPECT_FALSE(key::pointTrail(0, key::Trail::A));
    EXPECT_FALSE(key::pointTrail(6, key::Trail::A));
}

// Who stands on the umpire's left at the start: the side that chose "court" (the toss winner,
// or the other side after the winner's serve or receive) where it took the left end.
struct EndCase {
    int toss;
    int choiceSelected;
    int courtEnd;
    int leftSide;
};

class UmpiresLeft : public ::testing::TestWithParam<EndCase> {};

TEST_P(UmpiresLeft, IsTheChoosersEndOrTheOtherSide) {
    const EndCase& c = GetParam();
    EXPECT_EQ(sideOnUmpiresLeft(c.toss, c.choiceSelected, c.courtEnd), c.leftSide);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UmpiresLeft,
    ::testing::Values(
        // The winner chose the court.
        EndCase{1, 3, 1, 1}, EndCase{1, 3, 2, 2}, EndCase{2, 3, 1, 2}, EndCase{2, 3, 2, 1},
        // The winner chose to serve or receive; the other side the court.
        EndCase{1, 1, 1, 2}, EndCase{1, 2, 2, 1}, EndCase{2, 1, 1, 1}, EndCase{2, 2, 2, 2},
        // No end chosen, or no toss: team 1 on the left, as ever.
        EndCase{1, 3, 0, 1}, EndCase{2, 1, 0, 1}, EndCase{0, 3, 2, 1}, EndCase{2, 3, 7, 1}));

}  // namespace
}  // namespace courtmark
