// Typed names: their upper-case form and their length in 16-bit units.

#include <gtest/gtest.h>

#include <string>

#include "setup/name_case.h"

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

}  // namespace
}  // namespace courtmark
