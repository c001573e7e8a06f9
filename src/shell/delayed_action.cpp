#include "shell/delayed_action.h"

namespace courtmark {

// The owner and the name are read by the sequence's promise; the hold lives in the frame, so
// a card move stays pending until its work has run or the sequence has been dropped.
Sequence runDelayed(Controller& owner, SequenceName name, Micros wait, std::function<void()> work,
                    CardGate::Hold hold) {
    (void)owner;
    (void)name;
    (void)hold;
    co_await SecondsWait{wait};
    work();
}

}  // namespace courtmark
