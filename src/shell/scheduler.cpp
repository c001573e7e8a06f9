#include "shell/scheduler.h"

#include <algorithm>
#include <cmath>

#include "scene/controller.h"
#include "shell/host.h"

namespace courtmark {

Micros toMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * 1e6));
}

Wait::~Wait() {
    if (scheduler_ != nullptr) scheduler_->cancel(ticket_);
}

void Wait::enlist(SequenceHandle handle, WaitKind kind, Micros length,
                  std::function<bool()> condition) {
    Scheduler& scheduler = handle.promise().owner->host().scheduler();
    // Destroying the frame destroys this wait too: nothing may touch it afterwards.
    if (!scheduler.add(*this, handle, kind, length, std::move(condition))) handle.destroy();
}

Scheduler::~Scheduler() {
    dropAll();
}

bool Scheduler::add(Wait& wait, SequenceHandle handle, WaitKind kind, Micros length,
                    std::function<bool()> condition) {
    const Sequence::promise_type& sequence = handle.promise();
    if (sequence.generation != sequence.owner->generation()) return false;
    const std::uint64_t ticket = nextTicket_++;
    const Micros due = kind == WaitKind::Time ? now_ + length : 0;
    waiting_.emplace(ticket, Waiting{handle, &wait, kind, due, frame_, std::move(condition)});
    wait.scheduler_ = this;
    wait.ticket_ = ticket;
    return true;
}

SequenceHandle Scheduler::release(std::map<std::uint64_t, Waiting>::iterator it) {
    const SequenceHandle handle = it->second.handle;
    it->second.wait->scheduler_ = nullptr;
    waiting_.erase(it);
    return handle;
}

bool Scheduler::waitsBetween(std::uint64_t first, std::uint64_t end) const {
    const auto it = waiting_.lower_bound(first);
    return it != waiting_.end() && it->first < end;
}

Micros Scheduler::earliestDue() const {
    Micros earliest = kNever;
    for (const auto& [ticket, e] : waiting_) {
        (void)ticket;
        if (e.kind != WaitKind::Time) return now_;
        earliest = std::min(earliest, e.due);
    }
    return earliest;
}

std::vector<std::string_view> Scheduler::waitingNames() const {
    std::vector<std::string_view> names;
    for (const auto& [ticket, entry] : waiting_) {
        (void)ticket;
        const std::string_view name = entry.handle.promise().name;
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// The batch holds tickets, not entries: a step may drop or end sequences later in the batch.
void Scheduler::resumeBatch(const std::vector<std::uint64_t>& batch,
                            const std::function<bool()>& afterStep) {
    for (const std::uint64_t ticket : batch) {
        const auto it = waiting_.find(ticket);
        if (it == waiting_.end()) continue;
        const SequenceHandle handle = release(it);
        // Started while its controller was hidden, and still hidden.
        if (!handle.promise().owner->live()) {
            handle.destroy();
            continue;
        }
        ++steps_;
        handle.resume();
        if (afterStep && afterStep()) return;
    }
}

void Scheduler::runDue(Micros now, std::uint64_t frame, const std::function<bool()>& afterStep) {
    std::vector<std::pair<Micros, std::uint64_t>> due;
    for (const auto& [ticket, e] : waiting_) {
        if (e.frameAdded >= frame) continue;
        if (e.kind == WaitKind::Time && e.due <= now) due.emplace_back(e.due, ticket);
        if (e.kind == WaitKind::Until && e.condition && e.condition()) due.emplace_back(0, ticket);
    }
    std::sort(due.begin(), due.end());
    std::vector<std::uint64_t> batch;
    batch.reserve(due.size());
    for (const auto& entry : due) batch.push_back(entry.second);
    resumeBatch(batch, afterStep);
}

// The batch is taken before anything runs, so a wait begun during this phase belongs to the
// next frame's end.
void Scheduler::runEndOfFrame(const std::function<bool()>& afterStep) {
    std::vector<std::uint64_t> batch;
    for (const auto& [ticket, e] : waiting_) {
        if (e.kind == WaitKind::EndOfFrame) batch.push_back(ticket);
    }
    resumeBatch(batch, afterStep);
}

// Every matching entry leaves the queue before any frame is destroyed: a destructor that
// runs inside a frame then finds a queue that no longer holds it.
template <class Matches>
void Scheduler::drop(Matches&& matches) {
    std::vector<SequenceHandle> dropped;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const auto next = std::next(it);
        if (matches(it->second)) dropped.push_back(release(it));
        it = next;
    }
    for (const SequenceHandle handle : dropped) handle.destroy();
}

void Scheduler::dropOwnedBy(const Controller* owner) {
    drop([owner](const Waiting& e) { return e.handle.promise().owner == owner; });
}

void Scheduler::dropAll() {
    drop([](const Waiting&) { return true; });
}

}  // namespace courtmark
