#pragma once

#include <functional>
#include <utility>

#include "scene/controller.h"
#include "shell/host.h"
#include "shell/sequence.h"

namespace courtmark {

// The usual wait between a button press and its work.
inline constexpr double kPressWait = 0.5;

// How a press stands to a wizard's cards: the panels of which one is shown at a time.
enum class CardStep {
    None,   // not on a card: a notice, a question over the cards, a link
    Stays,  // a choice on the card that is shown
    Moves,  // moves the wizard from one card to another
};

// One button's delayed action. Its handler plays the controller's click sound (`btnClickSound`)
// at once and starts the timed sequence `sequence`, which waits `wait` seconds and then runs
// `work` in one step. A controller lists its actions in one table and binds them all with
// `handles(action.handler, pressOf(*this, action))`.
template <class C>
struct DelayedAction {
    const char* handler;
    const char* sequence;
    double wait;
    void (C::*work)();
    CardStep card = CardStep::None;
    // When set, the work is skipped if this flag has changed between the press and the end of
    // the wait (a press overtaken by what it would have changed).
    bool C::*unchanged = nullptr;
};

// A wizard's one pending card move. While a press that moves the card waits, the wizard's
// other presses on its cards (a second move, a late choice) and its back step do nothing but
// click: exactly one card is shown at any time, and the record holds what the cards showed.
class CardGate {
  public:
    CardGate() = default;
    CardGate(const CardGate&) = delete;
    CardGate& operator=(const CardGate&) = delete;

    bool pending() const { return pending_; }
    bool admits(CardStep step) const { return step == CardStep::None || !pending_; }
    // Shown exactly while a move is pending, so that a view can show the cards refusing
    // presses instead of seeming to take them.
    void setMarker(Element* marker) { marker_ = marker; }

    // Kept by the sequence of a card move: from the press until the sequence ends or is
    // dropped, the move is pending.
    class Hold {
      public:
        Hold() = default;
        explicit Hold(CardGate& gate) : gate_(&gate) { gate.mark(true); }
        Hold(Hold&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
        Hold& operator=(Hold&&) = delete;
        ~Hold() {
            if (gate_ != nullptr) gate_->mark(false);
        }

      private:
        CardGate* gate_ = nullptr;
    };
    Hold hold(CardStep step) { return step == CardStep::Moves ? Hold(*this) : Hold(); }

  private:
    void mark(bool pending) {
        pending_ = pending;
        if (marker_ != nullptr) marker_->setShown(pending);
    }

    bool pending_ = false;
    Element* marker_ = nullptr;
};

// The timed sequence of every delayed action: the wait, then the work.
Sequence runDelayed(Controller& owner, SequenceName name, Micros wait, std::function<void()> work,
                    CardGate::Hold hold);

// The handler of one delayed action of `controller`; `cards` is the gate of a wizard whose
// cards the action belongs to.
template <class C>
std::function<void()> pressOf(C& controller, const DelayedAction<C>& action,
                              CardGate* cards = nullptr) {
    return [&controller, action, cards] {
        playSound(*controller.btnClickSound);
        if (cards != nullptr && !cards->admits(action.card)) return;
        std::function<void()> work = [&controller, action] { (controller.*action.work)(); };
        if (action.unchanged != nullptr) {
            work = [&controller, action, before = controller.*action.unchanged] {
                if (controller.*action.unchanged == before) (controller.*action.work)();
            };
        }
        runDelayed(controller, SequenceName{action.sequence}, toMicros(action.wait),
                   std::move(work), cards != nullptr ? cards->hold(action.card) : CardGate::Hold());
    };
}

}  // namespace courtmark
