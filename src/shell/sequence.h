#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string_view>

#include "scene/controller.h"

namespace courtmark {

class Scheduler;

// The name a free coroutine gives its sequence, passed among its arguments.
struct SequenceName {
    std::string_view text;
};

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
        explicit promise_type(C& controller, const Args&... args)
            : owner(&controller), generation(controller.generation()) {
            (pickName(args), ...);
        }

        Sequence get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        Controller* owner;
        // The owner's showing this sequence began in: a wait begun after that showing ended
        // is never registered, so the sequence can never resume on a later showing.
        std::uint64_t generation;
        std::string_view name;

      private:
        void pickName(const SequenceName& given) { name = given.text; }
        template <class T>
        void pickName(const T&) {}
    };
};

using SequenceHandle = std::coroutine_handle<Sequence::promise_type>;

// Frame time is kept in whole microseconds, so equal waits behave alike on every machine.
using Micros = std::int64_t;
Micros toMicros(double seconds);
// A frame time that never comes: nothing is due.
inline constexpr Micros kNever = std::numeric_limits<Micros>::max();

enum class WaitKind { Time, EndOfFrame, Until };

// A wait as the scheduler holds it. It lives in the waiting sequence's frame and takes itself
// off the scheduler's queue when destroyed, so a sequence destroyed while it waits leaves
// nothing behind. Not copyable: the queue points at this very object.
class Wait {
  public:
    Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

  protected:
    // Registers the wait; a wait of a showing that has ended destroys its sequence instead.
    void enlist(SequenceHandle handle, WaitKind kind, Micros length,
                std::function<bool()> condition = {});

  private:
    friend class Scheduler;
    Scheduler* scheduler_ = nullptr;
    std::uint64_t ticket_ = 0;
};

// Resumes in the first frame whose time is at least the wait's start plus `length`.
class SecondsWait : public Wait {
  public:
    explicit SecondsWait(Micros length) : length_(length) {}
    void await_suspend(SequenceHandle handle) { enlist(handle, WaitKind::Time, length_); }

  private:
    Micros length_;
};

// Resumes at the end of the frame, after the view has been brought up to date (a wait begun
// during the end-of-frame phase resumes at the end of the next frame).
class EndOfFrameWait : public Wait {
  public:
    void await_suspend(SequenceHandle handle) { enlist(handle, WaitKind::EndOfFrame, 0); }
};

// Resumes in the first later frame in which the condition holds.
class UntilWait : public Wait {
  public:
    explicit UntilWait(std::function<bool()> condition) : condition_(std::move(condition)) {}
    void await_suspend(SequenceHandle handle) {
        enlist(handle, WaitKind::Until, 0, std::move(condition_));
    }

  private:
    std::function<bool()> condition_;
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
