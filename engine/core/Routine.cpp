#include "engine/core/Routine.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefetch.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// How far ahead of the resuming one the next routines are fetched into the cache.
constexpr std::size_t kResumeAhead = 4;

// Routine frames by size class (multiples of 64 bytes up to 4 KiB): a freed frame waits on its
// class's list for the next routine of that size. Under the address sanitizer frames go straight
// to the heap, so that a use after the end is still caught.
class FramePool {
public:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kClasses = 64;
    void* Take(std::size_t size) {
        const std::size_t index = (size + kGrain - 1) / kGrain;
        if (!kPooled || index >= kClasses) return ::operator new(size);
        std::vector<void*>& list = free_[index];
        if (list.empty()) return ::operator new(index * kGrain);
        void* frame = list.back();
        list.pop_back();
        return frame;
    }
    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t index = (size + kGrain - 1) / kGrain;
        if (!kPooled || index >= kClasses) {
            ::operator delete(frame);
            return;
        }
        try {
            free_[index].push_back(frame);
        } catch (...) {
            ::operator delete(frame);
        }
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
    std::vector<void*> free_[kClasses];
};

// Never destroyed: a frame may be given back by a world that outlives ordinary statics. The
// engine runs on one thread, as the handle slots do.
FramePool& Frames() {
    static FramePool& pool = *new FramePool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.parent) {
        if (promise.entry) promise.entry->top = promise.parent;
        return promise.parent;
    }
    if (promise.entry) promise.entry->state |= RoutineEntry::kDone;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.entry = parent.promise().entry;
    child.parent = parent;
    if (child.entry) child.entry->top = handle_;
    return handle_;  // run the nested routine now, up to its first wait
}

// The same entry state as a WaitAwaiter holding {kind, seconds} and no predicate would leave.
void PlainWait::await_suspend(Routine::Handle routine) const {
    RoutineEntry* entry = routine.promise().entry;
    if (!entry) return;
    WaitState& wait = entry->wait;
    wait.kind = kind;
    wait.seconds = seconds;
    if (wait.predicate) wait.predicate = nullptr;
    const World& world = World::Get();
    wait.since = world.time().time;
    wait.frame = world.time().frameCount;
}

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    RoutineEntry* entry = routine.promise().entry;
    if (!entry) return;
    entry->wait = std::move(state);  // the awaiter is done with it: a predicate moves, not copied
    World& world = World::Get();
    entry->wait.since = world.time().time;
    entry->wait.frame = world.time().frameCount;
}

bool RoutineHandle::Running() const {
    World* world = World::Current();
    return id_ != 0 && world && world->routines().Running(id_);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineEntry* RoutineScheduler::Find(uint64_t id) const {
    const uint32_t slot = uint32_t(id);
    const uint32_t generation = uint32_t(id >> 32);
    if (slot == 0 || slot >= slots_.size() || generations_[slot] != generation) return nullptr;
    return const_cast<RoutineEntry*>(&slots_[slot]);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slots_.empty()) {
            slots_.emplace_back();
            generations_.push_back(0);
        }
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
        generations_.push_back(1);
    }
    RoutineEntry* raw = &slots_[slot];
    *raw = RoutineEntry{};
    raw->id = (uint64_t(generations_[slot]) << 32) | slot;
    raw->owner = &owner;
    raw->ownerNext = owner.routines_;
    if (owner.routines_) owner.routines_->ownerPrev = raw;
    owner.routines_ = raw;
    raw->root = routine.Release();
    raw->top = raw->root;
    raw->root.promise().entry = raw;
    entries_.push_back(raw);
    Resume(*raw);  // runs at once up to the first wait
    return RoutineHandle(raw->id);
}

void RoutineScheduler::Unlink(RoutineEntry& entry) {
    if (entry.ownerPrev)
        entry.ownerPrev->ownerNext = entry.ownerNext;
    else if (entry.owner)
        entry.owner->routines_ = entry.ownerNext;
    if (entry.ownerNext) entry.ownerNext->ownerPrev = entry.ownerPrev;
    entry.ownerPrev = entry.ownerNext = nullptr;
    entry.owner = nullptr;
}

void RoutineScheduler::Orphan(Component& owner) {
    for (RoutineEntry* entry = owner.routines_; entry;) {
        RoutineEntry* next = entry->ownerNext;
        entry->owner = nullptr;
        entry->ownerPrev = entry->ownerNext = nullptr;
        entry = next;
    }
    owner.routines_ = nullptr;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    // Back to a default WaitState (a nested routine's first step leaves it so), field by field.
    WaitState& wait = entry.wait;
    wait.kind = WaitKind::None;
    wait.seconds = wait.since = 0.0;
    wait.frame = 0;
    if (wait.predicate) wait.predicate = nullptr;
    entry.state |= RoutineEntry::kRunning;
    entry.top.resume();
    entry.state &= ~RoutineEntry::kRunning;
    if (entry.state & RoutineEntry::kDone) ended_ = true;  // a routine ends only inside its own resume
}

void RoutineScheduler::Stop(uint64_t id) {
    if (RoutineEntry* entry = Find(id)) {
        entry->state |= RoutineEntry::kStopped;
        ended_ = true;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (RoutineEntry* entry = owner.routines_; entry; entry = entry->ownerNext) {
        entry->state |= RoutineEntry::kStopped;
        ended_ = true;
    }
}

bool RoutineScheduler::Running(uint64_t id) const {
    const RoutineEntry* entry = Find(id);
    return entry && !(entry->state & RoutineEntry::kEnded);
}

namespace {

// A wait on a predicate is over (the predicate is asked once a frame).
[[gnu::noinline]] bool PredicateDue(const WaitState& wait) {
    if (!wait.predicate) return true;
    return wait.kind == WaitKind::While ? !wait.predicate() : wait.predicate();
}

// Whether the wait recorded on an entry is over at `time`.
inline bool Due(const WaitState& wait, const TimeState& time) {
    if (time.frameCount <= wait.frame) return false;  // every wait lasts at least one frame
    if (wait.kind == WaitKind::None || wait.kind == WaitKind::Frame) return true;
    if (wait.kind == WaitKind::Seconds) return time.time - wait.since >= wait.seconds - 1e-6;
    return PredicateDue(wait);
}

}  // namespace

void RoutineScheduler::ResumeAll() {
    const TimeState& time = world_.time();
    const size_t count = entries_.size();  // routines started while resuming wait for the next frame
    size_t listed = count;                 // a routine may clear the scheduler: looked at after each resume
    for (size_t i = 0; i < listed; ++i) {
        // Entries, frames and owners are all over the heap: the entry a few places on is asked
        // for first, and once it is in, its routine's frame and its owner (a hint, so an ended
        // entry's are asked for too: its frame lives until the sweep, and a null owner is harmless).
        if (i + 2 * kResumeAhead < listed) PrefetchObject(entries_[i + 2 * kResumeAhead]);
        if (i + kResumeAhead < listed) {
            const RoutineEntry& ahead = *entries_[i + kResumeAhead];
            PrefetchObject(ahead.top.address());  // its resume index sits past the first line
            PrefetchObject(ahead.owner);
        }
        RoutineEntry& entry = *entries_[i];
        if (entry.state) continue;  // stopped, done or inside its own resume
        // A destroyed owner has stopped its entries already (routines start only on live owners,
        // and destroying one stops them all), so only a freed owner is looked for here.
        if (!entry.owner) {
            entry.state |= RoutineEntry::kStopped;
            ended_ = true;
            continue;
        }
        if (!Due(entry.wait, time)) continue;
        Resume(entry);
        listed = std::min(count, entries_.size());
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!ended_) return;  // nothing stopped or finished since the last sweep
    ended_ = false;
    std::vector<Routine::Handle> finished;
    finished.swap(finished_);  // a frame's locals may sweep again while it is destroyed
    finished.clear();
    // The entries before the first that ended stay where they are: passed over, not rewritten.
    auto keep = std::find_if(entries_.begin(), entries_.end(),
                             [](const RoutineEntry* entry) { return entry->state & RoutineEntry::kEnded; });
    for (auto it = keep; it != entries_.end(); ++it) {
        RoutineEntry& entry = **it;
        if ((entry.state & RoutineEntry::kEnded) && !(entry.state & RoutineEntry::kRunning)) {
            // The entry is free before its frame is destroyed: a frame's locals may start new routines.
            finished.push_back(entry.root);
            Unlink(entry);
            const uint32_t slot = uint32_t(entry.id);
            if (++generations_[slot] == 0) generations_[slot] = 1;
            entry.id = 0;
            entry.wait = WaitState{};
            freeSlots_.push_back(slot);
        } else {
            if (entry.state & RoutineEntry::kEnded) ended_ = true;  // still running: swept next time
            *keep++ = *it;
        }
    }
    entries_.erase(keep, entries_.end());
    for (auto& handle : finished) handle.destroy();
    finished.clear();
    if (finished_.capacity() < finished.capacity()) finished_.swap(finished);
}

void RoutineScheduler::Clear() {
    for (RoutineEntry* entry : entries_) entry->state |= RoutineEntry::kStopped;
    ended_ = true;
    Sweep();
}

size_t RoutineScheduler::count() const {
    size_t running = 0;
    for (const RoutineEntry* entry : entries_)
        if (!(entry->state & RoutineEntry::kEnded)) ++running;
    return running;
}

}  // namespace engine
