#pragma once
// The world's running routines, resumed once a frame in the order they were started. Entries are
// kept for reuse and a routine's id names its entry's slot and that slot's use count, so a warm
// scheduler starts and ends routines without allocating.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;
struct TimeState;

// An entry's fields that the resume pass reads when it looks at it (flags, wait, owner) come
// first, within one cache line.
struct alignas(64) RoutineEntry {
    enum State : uint8_t {
        kStopped = 1,  // stopped by its owner or by a scene load
        kDone = 2,     // ran to its end
        kRunning = 4,  // inside its own resume
        kSwept = 8,    // its frame is freed; the entry leaves the list at the next compaction
        kEnded = kStopped | kDone
    };
    uint8_t state = 0;   // State bits: the resume pass passes over an entry with any set
    uint32_t index = 0;  // place in the scheduler's list
    Component* owner = nullptr;  // cleared when the owner is freed first
    WaitState wait;
    uint64_t id = 0;
    RoutineEntry* ownerPrev = nullptr;  // the owner's other entries
    RoutineEntry* ownerNext = nullptr;
    Routine::Handle root;      // owned: destroyed when the entry ends
    Routine::Handle top;       // innermost nested routine, the one to resume
    RoutineScheduler* scheduler = nullptr;  // holds it: a freed owner's entries are marked through it
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    bool Running(uint64_t id) const;
    /// Has the owner's routines that wait in WaitUntilWoken ask their predicates again, from
    /// their next turn in the resume pass on.
    void WakeAll(const Component& owner);
    /// Frame phase 4: resumes every routine whose wait is over.
    void ResumeAll();
    /// Frees the frames of finished and stopped routines.
    void Sweep();
    void Clear();
    size_t count() const;
    World& world() const { return world_; }
    /// Detaches a component's entries as its memory goes (they end at the next resume).
    static void Orphan(Component& owner);

private:
    void Resume(RoutineEntry& entry);
    void Ended(RoutineEntry& entry) { ended_.push_back(&entry); }
    void Compact();
    RoutineEntry* Find(uint64_t id) const;
    static void Unlink(RoutineEntry& entry);
    World& world_;
    // The entries in start order (running ones, and ended ones until the next compaction) and,
    // beside each, the earliest scaled time at which the resume pass needs to look at it (-inf:
    // every frame; +inf: not until woken; NaN: swept). The pass reads the times alone for the
    // entries it passes over.
    std::vector<RoutineEntry*> entries_;
    std::vector<double> lookAt_;
    std::deque<RoutineEntry> slots_;                     // every entry, by slot (stable, in blocks); slot 0 unused
    std::vector<uint32_t> generations_;                  // per slot: bumped each time it is freed
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineEntry*> ended_;                   // stopped or finished since the last sweep
    std::vector<RoutineEntry*> endedScratch_;            // scratch of Sweep
    std::vector<Routine::Handle> finished_;              // scratch of Sweep
    size_t swept_ = 0;                                   // entries whose frames are freed, still listed
    bool resuming_ = false;                              // inside the resume pass
};

}  // namespace engine
