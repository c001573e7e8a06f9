#pragma once

#include <array>
#include <string>

#include "scene/element.h"

namespace courtmark {

// The serve choice's panel before a game: the two sides to pick the first server from (a radio
// choice between their pictures) and its OK, offered once one is picked. For a match started
// from the names card it shows the toss instead: each side's serve, receive or end, asked
// before the first rally; an end stays marked until the other side chooses.
struct ServeChoice {
    Element* screen = nullptr;
    std::array<Element*, 2> sides{};
    std::array<Element*, 2> pictures{};
    std::array<Element*, 2> names{};
    Element* okButton = nullptr;
    // The player who serves first ("LEE serves first"), once a side is picked.
    Element* firstServer = nullptr;
    Element* tossScreen = nullptr;
    // Marks the side that took an end, whichever it took; then the end it took, per side.
    std::array<Element*, 2> endTaken{};
    std::array<std::array<Element*, 2>, 2> ends{};
    // The end taken: left (1) or right (2) of the umpire; 0 while none is.
    int tossEnd = 0;

    void open(const std::string& team1, const std::string& team2) const;
    // The side (0 or 1) picked to serve first, and its player who serves.
    void pick(std::size_t side, const std::string& server) const;
    void openToss(const std::string& team1, const std::string& team2) const;
    void markEnd(std::size_t winner, int end);
    bool tookEnd(std::size_t side) const { return endTaken[side]->enabled(); }
    void closeToss() const;
};

}  // namespace courtmark
