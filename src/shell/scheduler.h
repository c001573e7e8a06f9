#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shell/sequence.h"

namespace courtmark {

class Controller;

// Holds every waiting sequence and resumes the ones that are due. Single-threaded; a wait
// added while the scheduler runs never resumes in that same pass.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    enum class Kind { Time, EndOfFrame, Until };

    void add(std::coroutine_handle<> handle, Controller* owner, Kind kind, Micros due,
             std::function<bool()> condition = {});

    // Resumes the sequences whose time or condition has come, earliest first (ties in the
    // order they began waiting). After each step `afterStep` is asked whether to stop.
    void runDue(Micros now, std::uint64_t frame, const std::function<bool()>& afterStep);
    // Resumes the sequences waiting for the end of this frame.
    void runEndOfFrame(const std::function<bool()>& afterStep);

    // Drops, unrun, every sequence of one controller, or all of them.
    void dropOwnedBy(const Controller* owner);
    void dropAll();

    std::size_t waitingCount() const { return waiting_.size(); }
    // Waits are numbered as they begin. A caller notes the next number before it hands the
    // core an input and afterwards, and can then ask whether a wait the input began is still
    // waiting (neither run nor dropped): what a view shows as a press not yet carried out.
    std::uint64_t nextWaitNumber() const { return nextOrder_; }
    bool waitsBetween(std::uint64_t first, std::uint64_t end) const;

    // The frame and time that waits added now are counted from.
    void setClock(Micros now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    Micros now() const { return now_; }

  private:
    struct Waiting {
        std::coroutine_handle<> handle;
        Controller* owner;
        Kind kind;
        Micros due;
        std::uint64_t frameAdded;
        std::uint64_t order;
        std::function<bool()> condition;
    };
    using Entry = std::shared_ptr<Waiting>;

    void resumeBatch(std::vector<Entry>& batch, const std::function<bool()>& afterStep);
    void remove(const Entry& entry);

    std::vector<Entry> waiting_;
    Micros now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace courtmark
