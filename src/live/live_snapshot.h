#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The state of one court as the hall's screens see it: plain data, its JSON document
// (schema 1), and the check every document from the broker passes before a screen shows it.
namespace courtmark::live {

enum class Phase { Warmup, Play, Interval, Break, Suspended, Finished };

std::string_view phaseName(Phase phase);

struct SideState {
    std::vector<std::string> names;  // the first-named player, then the partner
    int games = 0;                   // games won
    int score = 0;                   // points in the game in play
    bool serving = false;
    bool operator==(const SideState&) const = default;
};

struct Server {
    int side = 1;      // 1 or 2
    bool left = true;  // the left service court, as the server faces the net
    std::string name;
    bool operator==(const Server&) const = default;
};

// Something the umpire noted against a side (a warning, a fault, an injury): shown as written.
struct Mark {
    int side = 1;
    std::string kind;
    bool operator==(const Mark&) const = default;
};

struct LiveSnapshot {
    std::string hall;
    std::string court;
    std::int64_t seq = 0;
    std::string updated;  // ISO 8601 in UTC, milliseconds: "2026-12-24T20:15:03.120Z"
    bool doubles = false;
    int games = 3;    // the match length: 1 or 3
    int points = 21;  // points that win a game: 11, 15 or 21
    int game = 1;     // the game in play, from 1
    Phase phase = Phase::Warmup;
    std::array<SideState, 2> sides;
    std::optional<Server> server;
    std::vector<std::array<int, 2>> scores;  // each finished game, side 1's points first
    std::optional<int> winner;               // 1 or 2 once the match is decided
    std::optional<std::string> result;
    std::vector<Mark> marks;

    // The same match state, whatever the sequence number and the time say.
    bool sameState(const LiveSnapshot& other) const;
    bool operator==(const LiveSnapshot&) const = default;
};

// The largest document a board takes.
inline constexpr std::size_t kMaxDocument = 64 * 1024;

// The document, members in a fixed order: the same snapshot always gives the same bytes.
std::string toJson(const LiveSnapshot& snapshot);

// Milliseconds since 1970 as ISO 8601 in UTC with milliseconds.
std::string isoTime(std::int64_t millis);

// A document read and checked: its size, that it is JSON, schema 1, every member there with
// its type and within its range, and nothing else. The error says what was wrong.
std::variant<LiveSnapshot, std::string> parseSnapshot(std::string_view document);

// Whether the text is well-formed UTF-8.
bool validUtf8(std::string_view text);

}  // namespace courtmark::live
