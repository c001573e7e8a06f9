#include "play/set_clock.h"

#include "play/number_text.h"

namespace courtmark {

void SetClock::show(std::int64_t micros) const {
    const std::int64_t s = micros / 1000000;
    const int h = static_cast<int>(s / 3600);
    showNumber(*hours, h, 2);
    showNumber(*minutes, static_cast<int>(s / 60) - 60 * h, 2);
    showNumber(*seconds, static_cast<int>(s % 60), 2);
}

}  // namespace courtmark
