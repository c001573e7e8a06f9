#include "shell/scheduler.h"

#include <algorithm>
#include <cmath>

#include "scene/controller.h"
#include "shell/host.h"

namespace courtmark {

Micros toMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * 1e6));
}

void SecondsWait::await_suspend(SequenceHandle handle) const {
    Controller* owner = handle.promise().owner;
    Scheduler& s = owner->host().scheduler();
    s.add(handle, owner, Scheduler::Kind::Time, s.now() + length);
}

void EndOfFrameWait::await_suspend(SequenceHandle handle) const {
    Controller* owner = handle.promise().owner;
    owner->host().scheduler().add(handle, owner, Scheduler::Kind::EndOfFrame, 0);
}

void UntilWait::await_suspend(SequenceHandle handle) {
    Controller* owner = handle.promise().owner;
    owner->host().scheduler().add(handle, owner, Scheduler::Kind::Until, 0, std::move(condition));
}

Scheduler::~Scheduler() {
    dropAll();
}

void Scheduler::add(std::coroutine_handle<> handle, Controller* owner, Kind kind, Micros due,
                    std::function<bool()> condition) {
    waiting_.push_back(std::make_shared<Waiting>(
        Waiting{handle, owner, kind, due, frame_, nextOrder_++, std::move(condition)}));
}

bool Scheduler::waitsBetween(std::uint64_t first, std::uint64_t end) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Entry& e) {
        return e->handle && e->order >= first && e->order < end;
    });
}

void Scheduler::remove(const Entry& entry) {
    auto it = std::find(waiting_.begin(), waiting_.end(), entry);
    if (it != waiting_.end()) waiting_.erase(it);
}

void Scheduler::resumeBatch(std::vector<Entry>& batch, const std::function<bool()>& afterStep) {
    for (const Entry& entry : batch) {
        if (!entry->handle) continue;  // dropped by an earlier step of this pass
        remove(entry);
        std::coroutine_handle<> handle = entry->handle;
        entry->handle = nullptr;
        // A controller hidden by its own step, after which it waited again, is not live.
        if (!entry->owner->live()) {
            handle.destroy();
            continue;
        }
        handle.resume();
        if (afterStep && afterStep()) return;
    }
}

void Scheduler::runDue(Micros now, std::uint64_t frame, const std::function<bool()>& afterStep) {
    std::vector<Entry> batch;
    for (const Entry& e : waiting_) {
        if (e->frameAdded >= frame) continue;
        if ((e->kind == Kind::Time && e->due <= now) ||
            (e->kind == Kind::Until && e->condition && e->condition()))
            batch.push_back(e);
    }
    std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) {
        const Micros da = a->kind == Kind::Time ? a->due : 0;
        const Micros db = b->kind == Kind::Time ? b->due : 0;
        return da != db ? da < db : a->order < b->order;
    });
    resumeBatch(batch, afterStep);
}

// The batch is taken before anything runs, so a wait begun during this phase belongs to the
// next frame's end.
void Scheduler::runEndOfFrame(const std::function<bool()>& afterStep) {
    std::vector<Entry> batch;
    for (const Entry& e : waiting_) {
        if (e->kind == Kind::EndOfFrame) batch.push_back(e);
    }
    resumeBatch(batch, afterStep);
}

void Scheduler::dropOwnedBy(const Controller* owner) {
    std::vector<Entry> dropped;
    std::erase_if(waiting_, [&](const Entry& e) {
        if (e->owner != owner) return false;
        dropped.push_back(e);
        return true;
    });
    for (const Entry& e : dropped) {
        std::coroutine_handle<> handle = e->handle;
        e->handle = nullptr;
        if (handle) handle.destroy();
    }
}

void Scheduler::dropAll() {
    std::vector<Entry> dropped;
    dropped.swap(waiting_);
    for (const Entry& e : dropped) {
        std::coroutine_handle<> handle = e->handle;
        e->handle = nullptr;
        if (handle) handle.destroy();
    }
}

}  // namespace courtmark
