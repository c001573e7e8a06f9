#pragma once

#include <cstddef>

#include "record/match_record.h"

// The values the set-up wizard's rules are written in: what it stores under the record's keys,
// the longest name, and its waits. One name each, for the controller and its layout alike.
namespace courtmark::setup {

// The longest name, in 16-bit units, a name field takes; a longer text is left alone.
inline constexpr std::size_t kNameLimit = 25;

// The record's values (kSingleMatch, kTeam1, kLeft, ...) are the record's own.
using namespace value;
// "noOfPoints": what the buttons FifteenPoints, TwentyFivePoints and Points15Click store
inline constexpr int kElevenPoints = 11;
inline constexpr int kTwentyOnePoints = 21;
inline constexpr int kFifteenPoints = 15;

// After a back step the key is ignored for this long.
inline constexpr double kBackRearm = 1.0;
// The interstitial is asked for this long after the screen becomes active.
inline constexpr double kAdDelay = 5.0;
// The internet panel's OK: drawn at this size while pressed, and the panel closes this long
// after it is drawn at full size again.
inline constexpr float kPressedScale = 0.8f;
inline constexpr double kInternetCloseWait = 0.2;

}  // namespace courtmark::setup
