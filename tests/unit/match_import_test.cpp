// Hostile imports: each file gets one error naming its line and field, and changes nothing.
// The large ones are made as they are read, never held whole, here or on disk.

#include <gtest/gtest.h>

#include <functional>
#include <istream>
#include <streambuf>
#include <string>

#include "matchlog/match_history.h"

namespace courtmark {
namespace {

// A stream whose text is made piece by piece as it is read: `next` appends the next piece and
// says false once there is none.
class MadeText : public std::streambuf {
  public:
    explicit MadeText(std::function<bool(std::string&)> next) : next_(std::move(next)) {}

  protected:
    int_type underflow() override {
        piece_.clear();
        while (piece_.size() < 65536 && next_(piece_)) {
        }
        if (piece_.empty()) return traits_type::eof();
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        return traits_type::to_int_type(piece_[0]);
    }

  private:
    std::function<bool(std::string&)> next_;
    std::string piece_;
};

constexpr const char* kHead =
    "{\"export\": \"courtmark matches\", \"version\": 1, \"matches\": [\n";
constexpr const char* kMatch =
    "{\"started\": 5000, \"ended\": 9000, \"outcome\": \"finished\", \"kind\": 1, \"sets\": 3, "
    "\"points\": 21, \"names\": [\"ANN\", \"CID\"], \"partners\": [\"\", \"\"], \"toss\": 1, "
    "\"choice\": 1, \"positions\": [0, 0], \"firstServer\": 1, \"log\": [\n";
constexpr const char* kSetStart =
    "{\"set\": 1, \"kind\": \"set start\", \"clock\": 0, \"at\": 0, \"points\": 21, "
    "\"setsWon\": [0, 0], \"score\": [0, 0], \"server\": 1, \"runs\": [0, 0], \"names\": [\"ANN\", "
    "\"CID\"], \"partners\": [\"\", \"\"], \"courts\": [[\"ANN\", \"\"], [\"CID\", \"\"]], "
    "\"trails\": [\" -\", \" -\"]}";

std::string rally(int clock, int side = 1, int set = 1) {
    return "{\"set\": " + std::to_string(set) +
           ", \"kind\": \"rally\", \"clock\": " + std::to_string(clock) +
           ", \"at\": 0, \"side\": " + std::to_string(side) + "}";
}

// One match: its set start (line 3), then `entries`, one a line.
std::string oneMatch(const std::vector<std::string>& entries, const std::string& match = kMatch) {
    std::string out = kHead + match + kSetStart;
    for (const std::string& e : entries) out += ",\n" + e;
    return out + "]}\n]}\n";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct Hostile {
    const char* name;
    std::string text;
    const char* error;
};

class HostileImport : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileImport, GetsOneErrorAndChangesNothing) {
    MatchLog log(":memory:");
    ASSERT_TRUE(importJson(log, oneMatch({rally(1)}, replaced(kMatch, "5000", "1"))).error.empty());
    const std::string before = exportJson(log.everything());
    const ImportResult result = importJson(log, GetParam().text);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(exportJson(log.everything()), before);
    EXPECT_EQ(log.entryCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileImport,
    ::testing::Values(
        Hostile{"invalid_utf8",
                replaced(oneMatch({}), "\"ANN\", \"CID\"]", "\"A\xC3\x28\", \"C\"]"),
                "line 2: field \"names\" is not valid UTF-8"},
        Hostile{"overlong_utf8", replaced(oneMatch({}), "\"CID\"]", "\"\xC0\xAF\"]"),
                "line 2: field \"names\" is not valid UTF-8"},
        Hostile{"lone_surrogate", replaced(oneMatch({}), "\"CID\"]", "\"\\udc00\"]"),
                "line 2: field \"names\" is not valid UTF-16"},
        Hostile{"nan", oneMatch({"{\"set\": 1, \"kind\": \"rally\", \"clock\": NaN, \"at\": 0}"}),
                "line 4: field \"clock\" is not a JSON value"},
        Hostile{"infinity", replaced(oneMatch({}), "\"kind\": 1", "\"kind\": Infinity"),
                "line 2: field \"kind\" is not a JSON value"},
        Hostile{
            "huge_exponent",
            oneMatch({rally(1), "{\"set\": 1, \"kind\": \"rally\", \"clock\": 1e999, \"at\": 0}"}),
            "line 5: field \"clock\" is not a whole number"},
        Hostile{"huge_whole_number", replaced(oneMatch({}), "5000", "99999999999999999999"),
                "line 2: field \"started\" is out of range"},
        Hostile{"too_long_a_number", replaced(oneMatch({}), "5000", std::string(40, '9')),
                "line 2: field \"started\" is too long a number"},
        Hostile{"duplicate_field", replaced(oneMatch({}), "\"ended\": 9000", "\"started\": 9000"),
                "line 2: field \"started\" appears twice"},
        Hostile{"score_past_the_cap",
                replaced(oneMatch({}), "\"score\": [0, 0]", "\"score\": [31, 2]"),
                "line 3: field \"score\" is past the end of a set"},
        Hostile{"a_set_already_won",
                replaced(oneMatch({}), "\"score\": [0, 0]", "\"score\": [21, 2]"),
                "line 3: field \"score\" is past the end of a set"},
        Hostile{"rally_of_another_set", oneMatch({rally(1), rally(2, 1, 2)}),
                "line 5: field \"set\" is out of order: an entry of set 2 in set 1"},
        Hostile{"clock_runs_back", oneMatch({rally(5), rally(3)}),
                "line 5: field \"clock\" runs back"},
        Hostile{"set_skipped", oneMatch({replaced(kSetStart, "\"set\": 1", "\"set\": 3")}),
                "line 4: field \"set\" is out of order: set 3 begins after set 1"},
        Hostile{"rally_before_any_set", replaced(oneMatch({}), kSetStart, rally(1)),
                "line 3: field \"kind\" comes before any set start"},
        Hostile{"log_before_the_set_up", replaced(oneMatch({}), "\"outcome\": \"finished\", ", ""),
                "line 2: field \"outcome\" is missing"},
        Hostile{"a_field_after_the_log", replaced(oneMatch({}), "]}\n]}", "], \"extra\": 1}\n]}"),
                "line 3: field \"extra\" comes after the log, which ends a match"},
        Hostile{"control_character", replaced(oneMatch({}), "\"CID\"]", "\"C\x01\"]"),
                "line 2: field \"names\" holds a line break or a control character"},
        Hostile{"trailing_text", oneMatch({}) + "{}", "line 5: the file goes on after the export"},
        Hostile{"cut_short", oneMatch({rally(1)}).substr(0, oneMatch({}).find("\"server\"")),
                "line 3: the file ends too soon"},
        Hostile{"deep_nesting",
                replaced(oneMatch({}), "\"toss\": 1,",
                         "\"extra\": " + std::string(100, '[') + std::string(100, ']') +
                             ", \"toss\": 1,"),
                "line 2: field \"extra\" is nested too deeply"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same match twice in one file, and one the history has: each added once.
TEST(Import, AMatchTwiceInAFileIsAddedOnce) {
    MatchLog log(":memory:");
    std::string two = oneMatch({rally(1)});
    two.replace(two.rfind("\n]}"), 3, ",\n" + std::string(kMatch) + kSetStart + "]}\n]}");
    const ImportResult result = importJson(log, two);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.known, 1);
    EXPECT_EQ(log.matches().size(), 1u);
    EXPECT_EQ(log.entryCount(), 2);
}

// A name of 100 MB on one line: refused at its line once it is longer than any name, the
// rest never read.
TEST(Import, AHundredMegabyteLineIsRefusedAtItsLine) {
    MatchLog log(":memory:");
    std::size_t made = 0;
    int part = 0;
    MadeText text([&](std::string& out) {
        if (part == 0) {
            out += std::string(kHead) + "{\"started\": 1, \"names\": [\"";
            part = 1;
            return true;
        }
        if (made >= 100u << 20) return false;
        out += std::string(4096, 'N');
        made += 4096;
        return true;
    });
    std::istream in(&text);
    WorkProgress progress;
    const ImportResult result = importJson(log, in, &progress, 100u << 20);
    EXPECT_EQ(result.error, "line 2: field \"names\" is too long");
    EXPECT_LT(made, 1u << 20);
    EXPECT_EQ(log.matches().size(), 0u);
}

// A million lines, the last one wrong: the error names it, and the million entries written
// before it are all taken back.
TEST(Import, AMillionLinesWithTheLastOneWrongAddNothing) {
    MatchLog log(":memory:");
    constexpr int kLines = 1000000;
    int line = 0;
    MadeText text([&](std::string& out) {
        if (line == 0) {
            out += oneMatch({}).substr(0, oneMatch({}).rfind("]}\n]}"));
        } else if (line <= kLines) {
            out += ",\n{\"set\": 1, \"kind\": \"take-back\", \"clock\": " + std::to_string(line) +
                   ", \"at\": 0, \"side\": 2}";
        } else if (line == kLines + 1) {
            out += ",\n{\"set\": 1, \"kind\": \"rally\", \"clock\": 1, \"at\": 0, \"side\": 1}]}]}";
        } else {
            return false;
        }
        ++line;
        return true;
    });
    std::istream in(&text);
    const ImportResult result = importJson(log, in);
    EXPECT_EQ(result.error, "line " + std::to_string(kLines + 4) + ": field \"clock\" runs back");
    EXPECT_EQ(log.matches().size(), 0u);
    EXPECT_EQ(log.entryCount(), 0);
}

// A cancel stops the import where it is and takes back what it wrote.
TEST(Import, ACancelAddsNothing) {
    MatchLog log(":memory:");
    WorkProgress progress;
    int line = 0;
    MadeText text([&](std::string& out) {
        if (line == 0) out += oneMatch({}).substr(0, oneMatch({}).rfind("]}\n]}"));
        if (line > 0) out += ",\n" + rally(line);
        if (line == 50000) progress.cancel = true;
        return ++line < 200000;
    });
    std::istream in(&text);
    const ImportResult result = importJson(log, in, &progress);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(log.entryCount(), 0);
    EXPECT_LT(line, 200000);
}

}  // namespace
}  // namespace courtmark
