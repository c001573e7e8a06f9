#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "shell/sequence.h"

namespace courtmark {

class Controller;

// Holds every waiting sequence and resumes the ones that are due. Single-threaded. Three rules
// keep a step from running when it must not:
// - a wait added while a frame runs never resumes in that same frame;
// - a step never runs while its controller is not visible;
// - a wait begun after the showing its sequence started in has ended is never registered
//   (the sequence ends there), so a stale sequence cannot come back on a later showing.
// Not copyable or movable: every waiting sequence points back at it.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Resumes the sequences whose time or condition has come, earliest first (ties in the
    // order they began waiting). After each step `afterStep` is asked whether to stop.
    void runDue(Micros now, std::uint64_t frame, const std::function<bool()>& afterStep);
    // Resumes the sequences waiting for the end of this frame.
    void runEndOfFrame(const std::function<bool()>& afterStep);

    // Drops, unrun, every sequence of one controller, or all of them.
    void dropOwnedBy(const Controller* owner);
    void dropAll();

    std::size_t waitingCount() const { return waiting_.size(); }
    // The frame time by which a frame must run for the earliest wait to resume on time: its
    // due time for a timed wait; now for a wait for the end of the frame or for a condition,
    // which the next frame must look at. kNever when nothing waits.
    Micros earliestDue() const;
    // Steps run so far, to tell a frame that ran one from a frame that ran none.
    std::uint64_t stepCount() const { return steps_; }
    // The names of the waiting sequences that have one, in the order they began waiting.
    std::vector<std::string_view> waitingNames() const;
    // Waits are numbered as they begin. A caller notes the next number before it hands the
    // core an input and afterwards, and can then ask whether a wait the input began is still
    // waiting (neither run nor dropped): what a view shows as a press not yet carried out.
    std::uint64_t nextWaitNumber() const { return nextTicket_; }
    bool waitsBetween(std::uint64_t first, std::uint64_t end) const;

    // The frame and time that waits added now are counted from.
    void setClock(Micros now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    Micros now() const { return now_; }

  private:
    friend class Wait;

    struct Waiting {
        SequenceHandle handle;
        Wait* wait;
        WaitKind kind;
        Micros due;
        std::uint64_t frameAdded;
        std::function<bool()> condition;
    };

    // False when the sequence's showing has ended: the wait is not taken.
    bool add(Wait& wait, SequenceHandle handle, WaitKind kind, Micros length,
             std::function<bool()> condition);
    void cancel(std::uint64_t ticket) { waiting_.erase(ticket); }
    // Takes the entry off the queue and lets go of its wait; the handle is the caller's.
    SequenceHandle release(std::map<std::uint64_t, Waiting>::iterator it);
    void resumeBatch(const std::vector<std::uint64_t>& batch,
                     const std::function<bool()>& afterStep);
    template <class Matches>
    void drop(Matches&& matches);

    // By ticket, which is also the order the waits began in.
    std::map<std::uint64_t, Waiting> waiting_;
    Micros now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextTicket_ = 1;
    std::uint64_t steps_ = 0;
};

}  // namespace courtmark
