#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/texts.h"
#include "matchlog/match_log.h"
#include "rules/rules.h"

namespace courtmark {

class Controller;
class Element;
class ScreenBuilder;

// The summary of a match: the scoreboard's when a match ends and the history's of a match it
// keeps. Both screens build its elements with buildSummary and fill them with showSummary,
// from a SummaryContent each reads from its own source (the match in play, a kept log). The
// elements keep the names the views and scripts know them by, under the owning controller.

// One game's record: its panel, score and duration, the two point trails, and the label where
// its score graph marks the interval (empty when it has none).
struct SetRecordElements {
    Element* panel = nullptr;
    Element* score = nullptr;
    Element* duration = nullptr;
    Element* trailA = nullptr;
    Element* trailB = nullptr;
    Element* graphInterval = nullptr;
};

struct SummaryElements {
    Element* panel = nullptr;
    Element* result = nullptr;
    Element* date = nullptr;
    // The sides and the games each won.
    Element* between = nullptr;
    // Singles or doubles, the format in words, and who won the toss and chose what.
    Element* kind = nullptr;
    Element* format = nullptr;
    Element* toss = nullptr;
    // The sides as the score graphs' key names them.
    std::array<Element*, 2> sideNames{};
    std::array<SetRecordElements, 3> sets;
    Element* backButton = nullptr;
    Element* shareButton = nullptr;
    Element* rematchButton = nullptr;
    // Carries `shareAppScore`: showing it shares a picture of the summary.
    Element* shareDetails = nullptr;
};

// Where the summary's parts go. On the scoreboard the side names and the format are the
// header's and the set records the board's, shown through play; on the history all are in the
// summary's panel.
struct SummaryPlaces {
    Element* panel = nullptr;
    Element* sides = nullptr;
    Element* sets = nullptr;
};

// The owner's handlers of the three buttons, and the name its back button is known by.
struct SummaryButtons {
    std::string_view backName;
    std::string_view back;
    std::string_view share;
    std::string_view rematch;
};

// Builds the summary's elements and names them under `owner`; then the share-details panel,
// modal, over everything built so far.
SummaryElements buildSummary(ScreenBuilder& b, Controller& owner, const SummaryPlaces& at,
                             const SummaryButtons& buttons);

// What a set's record shows of a game that was played.
struct SummarySet {
    std::string score;
    std::string duration;
    std::array<std::string, 2> trail;
};

// What the summary says of a match. `kind`, `sets`, `points`, `toss` and `choice` as the
// match record keeps them.
struct SummaryContent {
    Message result;
    std::string date;
    std::array<std::string, 2> sides;
    std::array<int, 2> setsWon{0, 0};
    int kind = 0;
    int sets = 0;
    int points = 0;
    int toss = 0;
    int choice = 0;
    // The format the graphs mark the interval by; none for a match of no known format.
    std::optional<rules::Format> format;
    // Each game's point trails, empty for one not played.
    std::array<std::array<std::string, 2>, 3> trails;
    // The set records, each shown when its game was played. None where they belong to a view
    // that keeps them itself (the scoreboard's records, filled as the games are played).
    std::optional<std::array<std::optional<SummarySet>, 3>> records;
};

// What the set-up alone says: the sides, the kind, the format and the toss; the format the
// graphs mark the interval by is the set-up's, none for one of no known format.
SummaryContent summaryOf(const MatchSetup& setup);

void showSummary(const SummaryElements& e, const SummaryContent& match);

}  // namespace courtmark
