#pragma once

#include "sheet/score_sheet_share.h"

namespace courtmark {

class Element;
class ScreenBuilder;

// Puts the score sheet's button and its panel of details on a summary, with `scoreSheetShare`
// making the sheet of the match `matchOf` names; `today` on the scoreboard's summary.
scoreSheetShare& attachScoreSheet(ScreenBuilder& b, Element& summary,
                                  scoreSheetShare::MatchOf matchOf, bool today);

}  // namespace courtmark
