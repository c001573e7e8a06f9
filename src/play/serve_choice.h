#pragma once

#include "record/match_record.h"
#include "scene/element.h"

namespace courtmark {

// The serve choice of a set begun afresh (after the points button): a radio choice between the
// two sides' pictures, and the chosen side serves the set's first rally on a run of one, as
// the first server of a match does, so that a take-back of its first point keeps the serve
// where it is.
void chooseFirstServer(MatchRecord& record, Element& team1Picture, Element& team2Picture, int side);

}  // namespace courtmark
