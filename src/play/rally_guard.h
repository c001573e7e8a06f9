#pragma once

#include <cstdint>
#include <optional>

#include "rules/rules.h"
#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

class gamePlayManager;

// A guard against a rally tapped twice: when a side is given a second rally in a row within
// 1.5 s of the first, on the wall clock, a small bar on the board offers to undo it for a few
// seconds. It never holds a rally up: the rally counts at once, and Undo is a take-back through
// the match session, logged like any other. The bar goes with the next rally or take-back, and
// never comes up for a rally that decided the game or brought the interval, whose panels offer
// their own take-back. It sits on the bar.
class rallyGuard : public Controller {
  public:
    rallyGuard();

    void onFrame(float dt) override;

    // The board counted a rally for `side`, or took one back.
    void rallyCounted(rules::Side side);
    void tookBack();

    // The longest time between two rallies of one side that asks for the bar, and how long the
    // bar stays.
    static constexpr std::int64_t kQuickMillis = 1500;
    static constexpr Micros kShownFor = 4'000'000;

    // Fields the layout fills.
    Element* btnClickSound = nullptr;
    Element* undoTxt = nullptr;
    Element* undoBtn = nullptr;
    gamePlayManager* board = nullptr;

  private:
    void waitForundoClick();
    void dismiss();

    struct Rally {
        rules::Side side;
        std::int64_t at;  // wall clock, milliseconds
    };
    // The board's last rally, while no take-back has come after it.
    std::optional<Rally> last_;
    // While the bar is up: the rally it offers to undo, as the count of the set's rallies.
    std::size_t rallies_ = 0;
    Micros shownUntil_ = 0;
    // An Undo is waiting to be carried out: the bar stays for it.
    bool pressed_ = false;

    static const DelayedAction<rallyGuard> kPresses[];
};

}  // namespace courtmark
