// Typed names: their upper-case form, their length in 16-bit units, what of a pasted text
// stays, how an edit keeps to the field's limit, and how a name goes into a sentence.

#include <gtest/gtest.h>

#include <string>

#include "text/name_case.h"

namespace courtmark {
namespace {

struct NameCase {
    const char* typed;
    const char* upper;
    std::size_t units;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class UpperCaseName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UpperCaseName, MapsEveryCharacterOnItsOwnAndKeepsTheLength) {
    const NameCase& c = GetParam();
    EXPECT_EQ(upperCaseName(c.typed), c.upper);
    EXPECT_EQ(utf16Length(c.typed), c.units);
    EXPECT_EQ(utf16Length(upperCaseName(c.typed)), c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpperCaseName,
    ::testing::Values(NameCase{"", "", 0}, NameCase{"ann", "ANN", 3},
                      NameCase{"Team 1", "TEAM 1", 6},
                      // Letters beyond ASCII: a byte-wise mapping would leave or break them.
                      NameCase{"zoé", "ZOÉ", 3}, NameCase{"björn", "BJÖRN", 5},
                      NameCase{"łukasz żak", "ŁUKASZ ŻAK", 10}, NameCase{"ξένια", "ΞΈΝΙΑ", 5},
                      NameCase{"дарья", "ДАРЬЯ", 5},
                      // Greek final sigma has the same capital as the medial one.
                      NameCase{"κώστας", "ΚΏΣΤΑΣ", 6},
                      // Letters whose full upper case is two letters stay as they are: one for one.
                      NameCase{"straße", "STRAßE", 6}, NameCase{"ŉ", "ŉ", 1},
                      // A dotless i gets a plain capital I (fewer bytes, the same units).
                      NameCase{"ırmak", "IRMAK", 5},
                      // A digraph letter becomes its capital digraph, still one character.
                      NameCase{"ǆ", "Ǆ", 1},
                      // Outside the basic plane: two units a character, before and after.
                      NameCase{"𐐨𐐩", "𐐀𐐁", 4}, NameCase{"ann 🏸", "ANN 🏸", 6},
                      // Scripts without case, digits, blanks and markup-looking text pass through.
                      NameCase{"李娜", "李娜", 2}, NameCase{"  7 ", "  7 ", 4},
                      NameCase{"<b>x</b>", "<B>X</B>", 8}));

TEST(UpperCaseName, KeepsBytesThatAreNotUtf8AndCountsEachRunAsOneUnit) {
    const std::string typed =
        "a\xff"
        "b\xc3";  // a stray byte and a truncated sequence
    EXPECT_EQ(upperCaseName(typed),
              "A\xff"
              "B\xc3");
    EXPECT_EQ(utf16Length(typed), 4u);
}

// ---- Hostile text: what a name keeps, and how it goes into a sentence ----

// U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE.
const std::string fsi = "\u2068";
const std::string pdi = "\u2069";

struct HostileName {
    const char* what;
    std::string typed;
    std::string cleaned;
    bool isolated;
};

void PrintTo(const HostileName& c, std::ostream* os) {
    *os << c.what;
}

class HostileNames : public ::testing::TestWithParam<HostileName> {};

TEST_P(HostileNames, LoseWhatIsNoPartOfANameAndAreIsolatedWhenRightToLeft) {
    const HostileName& c = GetParam();
    EXPECT_EQ(cleanName(c.typed), c.cleaned);
    EXPECT_EQ(isolatedName(c.typed), c.isolated ? fsi + c.cleaned + pdi : c.cleaned);
    // Cleaning twice changes nothing: the field's handler cleans what the view cleaned.
    EXPECT_EQ(cleanName(cleanName(c.typed)), c.cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileNames,
    ::testing::Values(
        HostileName{"newline", "ANN\nLEE", "ANN LEE", false},
        HostileName{"CR LF and tab", "ANN\r\n\tLEE", "ANN LEE", false},
        // A break at either end, or beside a blank, adds no blank of its own.
        HostileName{"breaks at the ends", "\nLEE CHONG\r\n", "LEE CHONG", false},
        HostileName{"a break beside a blank", "LEE \nCHONG", "LEE CHONG", false},
        HostileName{"a break beside an override", "LEE\u202e\nCHONG", "LEE CHONG", false},
        HostileName{"NUL", std::string("AN\0N", 4), "ANN", false},
        HostileName{"ESC sequence", "\x1b[31mRED", "[31mRED", false},
        HostileName{"BEL and DEL", "A\aB\x7f", "AB", false},
        // C1 controls arrive as two bytes each; NEL is one of them.
        HostileName{"C1 NEL and CSI", "A\u0085B\u009bC", "A BC", false},
        HostileName{"line and paragraph separators", "A\u2028B\u2029C", "A B C", false},
        HostileName{"right-to-left override", "ABC\u202eDEF", "ABCDEF", false},
        HostileName{"every embedding and override", "\u202aA\u202bB\u202cC\u202dD\u202e", "ABCD",
                    false},
        HostileName{"isolates of its own", "\u2066A\u2067B\u2068C\u2069", "ABC", false},
        HostileName{"Arabic", "عمر", "عمر", true},
        HostileName{"Hebrew with digits", "דני 10", "דני 10", true},
        HostileName{"Latin then Hebrew", "ANN דני", "ANN דני", true},
        // A right-to-left mark is a strong right-to-left character: it would pull the score
        // after the name round ("2 - 1" read as "1 - 2").
        HostileName{"right-to-left mark", "ANN\u200f", "ANN\u200f", true},
        HostileName{"override around Arabic", "\u202eعمر\u202c", "عمر", true},
        // What stays: marks, joiners and variation selectors belong to the letters they follow.
        HostileName{"combining marks", "ZOE\u0301 A\u0308\u0323", "ZOE\u0301 A\u0308\u0323", false},
        HostileName{"emoji with joiners", "ANN \U0001F468\u200D\U0001F469\u200D\U0001F467",
                    "ANN \U0001F468\u200D\U0001F469\u200D\U0001F467", false},
        HostileName{"markup", "<b>x</b>", "<b>x</b>", false},
        HostileName{"digits and blanks", " 7 ", " 7 ", false},
        HostileName{"bytes that are not UTF-8", "A\xff\xc3", "A\xff\xc3", false}));

struct Edit {
    const char* what;
    std::string before;
    std::string after;
    std::size_t units;
    std::string taken;
};

void PrintTo(const Edit& c, std::ostream* os) {
    *os << c.what;
}

class LimitedEdit : public ::testing::TestWithParam<Edit> {};

TEST_P(LimitedEdit, KeepsToTheLimitBetweenCharacters) {
    const Edit& c = GetParam();
    const std::string taken = limitedEdit(c.before, c.after, c.units);
    EXPECT_EQ(taken, c.taken);
    if (c.units > 0) {
        EXPECT_LE(utf16Length(taken), c.units);
    }
}

const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // 8 units
const std::string flag = "\U0001F1E9\U0001F1EA";                          // 4 units

INSTANTIATE_TEST_SUITE_P(
    Table, LimitedEdit,
    ::testing::Values(
        Edit{"fits", "AN", "ANN", 3, "ANN"}, Edit{"no limit", "", "ANN\tLEE", 0, "ANN LEE"},
        Edit{"a paste cut at the limit", "AB", "ABcdef", 4, "ABcd"},
        Edit{"a letter past a full field", "ABC", "ABCD", 3, "ABC"},
        // Typed in the middle of a full field: the typed letter goes, the end stays.
        Edit{"in the middle of a full field", "ABC", "AxBC", 3, "ABC"},
        Edit{"a paste in the middle", "AC", "AxyzC", 4, "AxyC"},
        // What is no part of a name does not count against the limit; the blank of a line
        // break does.
        Edit{"a pasted line break", "", "ABC\nD", 5, "ABC D"},
        Edit{"a pasted override", "ABC", "ABC\u202eD", 4, "ABCD"},
        // A text box cuts after so many 16-bit units; here the cut lies between characters.
        Edit{"half an emoji", "AB", "AB\U0001F600", 3, "AB"},
        Edit{"a letter without its mark", "AB", "ABE\u0301", 3, "AB"},
        Edit{"a mark that fits", "ABE", "ABE\u0301", 4, "ABE\u0301"},
        Edit{"part of a family", "AB", "AB" + family, 9, "AB"},
        Edit{"the whole family", "AB", "AB" + family, 10, "AB" + family},
        Edit{"one of two flags", "A", "A" + flag + flag, 7, "A" + flag},
        Edit{"a skin tone", "A", "A\U0001F44D\U0001F3FD", 4, "A"},
        Edit{"emoji before a letter", "", "\U0001F600\U0001F600x", 4, "\U0001F600\U0001F600"},
        // A text that was too long before the edit keeps its start.
        Edit{"too long before", "ABCDE", "ABCDEF", 3, "ABC"},
        Edit{"a deletion", "ABCD", "ABD", 3, "ABD"}));

}  // namespace
}  // namespace courtmark
