#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.parent) {
        if (promise.entry) promise.entry->top = promise.parent;
        return promise.parent;
    }
    if (promise.entry) promise.entry->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.entry = parent.promise().entry;
    child.parent = parent;
    if (child.entry) child.entry->top = handle_;
    return handle_;  // run the nested routine now, up to its first wait
}

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    RoutineEntry* entry = routine.promise().entry;
    if (!entry) return;
    entry->wait = state;
    World& world = World::Get();
    entry->wait.since = world.time().time;
    entry->wait.frame = world.time().frameCount;
}

bool RoutineHandle::Running() const {
    World* world = World::Current();
    return id_ != 0 && world && world->routines().Running(id_);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* raw = entry.get();
    raw->id = nextId_++;
    raw->owner = &owner;
    raw->ownerSlot = owner.SlotIndex();
    raw->ownerGeneration = owner.SlotGeneration();
    raw->root = routine.Release();
    raw->top = raw->root;
    raw->root.promise().entry = raw;
    entries_.push_back(std::move(entry));
    byId_[raw->id] = raw;
    Resume(*raw);  // runs at once up to the first wait
    return RoutineHandle(raw->id);
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.wait = WaitState{};
    entry.running = true;
    entry.top.resume();
    entry.running = false;
}

void RoutineScheduler::Stop(uint64_t id) {
    auto found = byId_.find(id);
    if (found != byId_.end()) found->second->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries_)
        if (entry->owner == &owner && entry->ownerSlot == owner.SlotIndex()) entry->stopped = true;
}

bool RoutineScheduler::Running(uint64_t id) const {
    auto found = byId_.find(id);
    return found != byId_.end() && !found->second->stopped && !found->second->done;
}

bool RoutineScheduler::Due(RoutineEntry& entry) const {
    const TimeState& time = world_.time();
    const WaitState& wait = entry.wait;
    if (time.frameCount <= wait.frame) return false;  // every wait lasts at least one frame
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::Frame: return true;
        case WaitKind::Seconds: return time.time - wait.since >= wait.seconds - 1e-6;
        case WaitKind::While: return !wait.predicate || !wait.predicate();
        case WaitKind::Until: return !wait.predicate || wait.predicate();
    }
    return true;
}

void RoutineScheduler::ResumeAll() {
    const size_t count = entries_.size();  // routines started while resuming wait for the next frame
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.stopped || entry.done || entry.running) continue;
        if (!ObjectSlots::Resolve(entry.ownerSlot, entry.ownerGeneration)) {
            entry.stopped = true;
            continue;
        }
        if (!Due(entry)) continue;
        Resume(entry);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::vector<Routine::Handle> finished;
    auto keep = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        RoutineEntry& entry = **it;
        if ((entry.stopped || entry.done) && !entry.running) {
            byId_.erase(entry.id);
            finished.push_back(entry.root);
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    // Entries are gone before frames are destroyed: a frame's locals may start new routines.
    std::vector<std::unique_ptr<RoutineEntry>> dropped(std::make_move_iterator(keep),
                                                       std::make_move_iterator(entries_.end()));
    entries_.erase(keep, entries_.end());
    for (auto& handle : finished) handle.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_) entry->stopped = true;
    Sweep();
}

size_t RoutineScheduler::count() const {
    size_t running = 0;
    for (const auto& entry : entries_)
        if (!entry->stopped && !entry->done) ++running;
    return running;
}

}  // namespace engine
