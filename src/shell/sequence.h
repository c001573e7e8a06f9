#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "scene/controller.h"

namespace courtmark {

// A timed sequence: a member coroutine of a controller that runs at once up to its first wait
// and then step by step, one step per wait, inside the frame loop. The controller owns it: it
// is dropped, unrun, when the controller's element stops being visible or its screen is left.
//
//     Sequence gamePlayManager::waitForaddTeam1Click() {
//         co_await seconds(0.5);
//         rallyPoint(Side::Team1);
//     }
class Sequence {
  public:
    struct promise_type {
        // The controller is the coroutine's object argument (or a free coroutine's first
        // argument); it becomes the owner. Anything else fails to convert to Controller*.
        template <class C, class... Args>
        explicit promise_type(C& controller, Args&&...) : owner(&controller) {}

        Sequence get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        Controller* owner;
    };
};

using SequenceHandle = std::coroutine_handle<Sequence::promise_type>;

// Frame time is kept in whole microseconds, so equal waits behave alike on every machine.
using Micros = std::int64_t;
Micros toMicros(double seconds);

// Resumes in the first frame whose time is at least the wait's start plus `length`.
struct SecondsWait {
    Micros length;
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle handle) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after the view has been brought up to date (a wait begun
// during the end-of-frame phase resumes at the end of the next frame).
struct EndOfFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the condition holds.
struct UntilWait {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle handle);
    void await_resume() const noexcept {}
};

inline SecondsWait seconds(double length) {
    return SecondsWait{toMicros(length)};
}
inline EndOfFrameWait endOfFrame() {
    return {};
}
inline UntilWait until(std::function<bool()> condition) {
    return UntilWait{std::move(condition)};
}

}  // namespace courtmark
