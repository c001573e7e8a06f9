#pragma once

#include <cstdint>

#include "scene/element.h"

namespace courtmark {

// The set clock on the scoreboard: the game clock the match session keeps, in its three
// labels (hours, minutes within the hour, seconds within the minute, two digits at least).
// Once the set is decided it stands still: the labels keep the reading they had then, and no
// press changes the set any more.
struct SetClock {
    Element* hours = nullptr;
    Element* minutes = nullptr;
    Element* seconds = nullptr;
    bool stopped = false;

    void show(std::int64_t micros) const;
};

}  // namespace courtmark
