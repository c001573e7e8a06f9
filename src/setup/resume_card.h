#pragma once

#include "matchlog/match_log.h"
#include "scene/element.h"

namespace courtmark {

// The resume card, offered instead of the names when a match was left in play by an earlier
// run: who plays, how, where the set in play stands and the sets won.
struct ResumeCard {
    Element* screen = nullptr;
    Element* names = nullptr;
    Element* format = nullptr;
    Element* score = nullptr;
    Element* sets = nullptr;

    // Tells what the log holds of the match.
    void tell(const MatchSetup& setup, const MatchReplay& play) const;
};

}  // namespace courtmark
