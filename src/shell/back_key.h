#pragma once

#include "platform/services.h"

namespace courtmark {

// The keys as the screens see them. The back key: each press is one step, taken by one party. A
// press that a dialog took (its No, its Cancel), or that went down before the screen began (the
// step that left the screen before), is not seen until the key is let go, so holding it never
// takes a second step somewhere else. The other keys' presses pass through as they come.
class BackKey final : public KeyInput {
  public:
    explicit BackKey(KeyInput& device) : device_(device) {}
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;

    bool backHeld() const override { return held_ && !taken_; }

    // Once a frame, before the screens look: true when the key went down since the last frame.
    bool update() {
        const bool wasHeld = held_;
        held_ = device_.backHeld();
        if (!held_) taken_ = false;
        return held_ && !wasHeld;
    }
    // The press under way is spent.
    void take() { taken_ = held_; }

    std::vector<Key> takePresses() override { return device_.takePresses(); }
    bool pressesWaiting() const override { return device_.pressesWaiting(); }
    // A key went down or up, or was pressed, since the last frame looked: the next frame has
    // something to see.
    bool changed() const { return device_.backHeld() != held_ || device_.pressesWaiting(); }

  private:
    KeyInput& device_;
    bool held_ = false;
    bool taken_ = false;
};

}  // namespace courtmark
