#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace {

constexpr double kEveryFrame = -std::numeric_limits<double>::infinity();
constexpr double kUntilWoken = std::numeric_limits<double>::infinity();
const double kSweptAway = std::numeric_limits<double>::quiet_NaN();

// The earliest scaled time at which a wait can be over. A timed wait is over once
// `time - since >= seconds - 1e-6`; the bound sits a further microsecond early, far beyond any
// rounding of those sums, and the pass then checks the wait itself.
double LookAt(const WaitState& wait) {
    switch (wait.kind) {
        case WaitKind::Seconds: return wait.since + wait.seconds - 2e-6;
        case WaitKind::UntilWoken: return kUntilWoken;
        default: return kEveryFrame;
    }
}

}  // namespace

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
    raw->scheduler = this;
    raw->index = uint32_t(entries_.size());
    entries_.push_back(raw);
    lookAt_.push_back(kEveryFrame);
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
        entry->scheduler->lookAt_[entry->index] = kEveryFrame;  // the next pass ends it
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
    // A routine ends only inside its own resume; one stopped there was listed by Stop.
    if ((entry.state & RoutineEntry::kEnded) == RoutineEntry::kDone) Ended(entry);
    if (!(entry.state & RoutineEntry::kEnded)) lookAt_[entry.index] = LookAt(entry.wait);
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineEntry* entry = Find(id);
    if (!entry || (entry->state & RoutineEntry::kEnded)) return;
    entry->state |= RoutineEntry::kStopped;
    Ended(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (RoutineEntry* entry = owner.routines_; entry; entry = entry->ownerNext) {
        if (entry->state & RoutineEntry::kEnded) continue;
        entry->state |= RoutineEntry::kStopped;
        Ended(*entry);
    }
}

void RoutineScheduler::WakeAll(const Component& owner) {
    for (RoutineEntry* entry = owner.routines_; entry; entry = entry->ownerNext)
        if (!(entry->state & RoutineEntry::kEnded)) lookAt_[entry->index] = kEveryFrame;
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
    const double now = time.time;
    const size_t count = entries_.size();  // routines started while resuming wait for the next frame
    size_t listed = count;                 // a routine may clear the scheduler: looked at after each resume
    resuming_ = true;
    for (size_t i = 0; i < listed; ++i) {
        // Entries, frames and owners are all over the heap: of the entries the pass will look at,
        // the one a few places on is asked for first, and once it is in, its routine's frame and
        // its owner (a hint, so an ended entry's are asked for too: its frame lives until the
        // sweep, and a null owner is harmless).
        if (i + 2 * kResumeAhead < listed && lookAt_[i + 2 * kResumeAhead] <= now)
            PrefetchObject(entries_[i + 2 * kResumeAhead]);
        if (i + kResumeAhead < listed && lookAt_[i + kResumeAhead] <= now) {
            const RoutineEntry& ahead = *entries_[i + kResumeAhead];
            PrefetchObject(ahead.top.address());  // its resume index sits past the first line
            PrefetchObject(ahead.owner);
        }
        if (!(lookAt_[i] <= now)) continue;  // a timed wait not yet due, a sleeping or swept one
        RoutineEntry& entry = *entries_[i];
        if (entry.state) continue;  // stopped, done or inside its own resume
        // A destroyed owner has stopped its entries already (routines start only on live owners,
        // and destroying one stops them all), so only a freed owner is looked for here.
        if (!entry.owner) {
            entry.state |= RoutineEntry::kStopped;
            Ended(entry);
            continue;
        }
        if (!Due(entry.wait, time)) continue;
        Resume(entry);
        listed = std::min(count, entries_.size());
    }
    resuming_ = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (ended_.empty()) return;  // nothing stopped or finished since the last sweep
    std::vector<RoutineEntry*> ended;
    ended.swap(endedScratch_);
    ended.swap(ended_);  // a frame's locals may end routines again while it is destroyed
    std::vector<Routine::Handle> finished;
    finished.swap(finished_);
    finished.clear();
    // In list order, as the frames were always freed.
    std::sort(ended.begin(), ended.end(),
              [](const RoutineEntry* a, const RoutineEntry* b) { return a->index < b->index; });
    ended.erase(std::unique(ended.begin(), ended.end()), ended.end());
    for (RoutineEntry* entry : ended) {
        if (entry->state & RoutineEntry::kSwept) continue;
        if (entry->state & RoutineEntry::kRunning) {
            Ended(*entry);  // ended inside its own resume, still running: swept next time
            continue;
        }
        // The entry is out before its frame is destroyed: a frame's locals may start new routines.
        finished.push_back(entry->root);
        entry->root = {};
        entry->top = {};
        Unlink(*entry);
        entry->wait = WaitState{};
        entry->state |= RoutineEntry::kSwept;
        lookAt_[entry->index] = kSweptAway;
        ++swept_;
    }
    ended.clear();
    endedScratch_.swap(ended);
    // The list drops its swept entries once they are half of it, so each entry ended moves the
    // others at most once on average.
    if (!resuming_ && 2 * swept_ > entries_.size()) Compact();
    for (auto& handle : finished) handle.destroy();
    finished.clear();
    if (finished_.capacity() < finished.capacity()) finished_.swap(finished);
}

void RoutineScheduler::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry* entry = entries_[i];
        if (std::isnan(lookAt_[i])) {
            const uint32_t slot = uint32_t(entry->id);
            if (++generations_[slot] == 0) generations_[slot] = 1;
            entry->id = 0;
            entry->state = 0;
            entry->scheduler = nullptr;
            freeSlots_.push_back(slot);
            continue;
        }
        if (kept != i) {
            entries_[kept] = entry;
            lookAt_[kept] = lookAt_[i];
            entry->index = uint32_t(kept);
        }
        ++kept;
    }
    entries_.resize(kept);
    lookAt_.resize(kept);
    swept_ = 0;
}

void RoutineScheduler::Clear() {
    for (RoutineEntry* entry : entries_)
        if (!(entry->state & RoutineEntry::kEnded)) {
            entry->state |= RoutineEntry::kStopped;
            Ended(*entry);
        }
    Sweep();
    if (swept_) Compact();
}

size_t RoutineScheduler::count() const {
    size_t running = 0;
    for (const RoutineEntry* entry : entries_)
        if (!(entry->state & RoutineEntry::kEnded)) ++running;
    return running;
}

}  // namespace engine
