#pragma once

#include <cstdint>

#include "scene/element.h"

namespace courtmark {

// A set's clock in whole microseconds of frame time: its reading when the screen started plus
// the frame time since, until the set is decided, when it stands still. Exact, so that a set
// of ninety minutes reads 01:30:00 at any frame rate.
class SetClock {
  public:
    using Micros = std::int64_t;

    // Runs from `reading` at frame time `now`.
    void start(Micros now, Micros reading) {
        origin_ = now;
        start_ = reading;
        stopped_ = false;
    }
    void stop(Micros now) {
        start_ = reading(now);
        stopped_ = true;
    }
    Micros reading(Micros now) const { return stopped_ ? start_ : start_ + now - origin_; }
    bool running() const { return !stopped_; }

    // The hours, the minutes within the hour and the seconds within the minute, each with at
    // least two digits, in their three labels.
    static void show(Micros reading, Element& hours, Element& minutes, Element& seconds);

  private:
    Micros origin_ = 0;
    Micros start_ = 0;
    bool stopped_ = false;
};

}  // namespace courtmark
