#pragma once
// The world's running routines, resumed once a frame in the order they were started. Entries are
// kept for reuse and a routine's id names its entry's slot and that slot's use count, so a warm
// scheduler starts and ends routines without allocating.

#include <deque>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

// What the resume pass reads of every entry each frame (flags, wait, owner) comes first, within
// one cache line.
struct alignas(64) RoutineEntry {
    bool stopped = false;
    bool done = false;
    bool running = false;
    Component* owner = nullptr;  // cleared when the owner is freed first
    WaitState wait;
    uint64_t id = 0;
    RoutineEntry* ownerPrev = nullptr;  // the owner's other entries
    RoutineEntry* ownerNext = nullptr;
    Routine::Handle root;      // owned: destroyed when the entry ends
    Routine::Handle top;       // innermost nested routine, the one to resume
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    bool Running(uint64_t id) const;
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
    bool Due(RoutineEntry& entry) const;
    void Resume(RoutineEntry& entry);
    RoutineEntry* Find(uint64_t id) const;
    static void Unlink(RoutineEntry& entry);
    World& world_;
    std::vector<RoutineEntry*> entries_;                 // running ones, in start order
    std::deque<RoutineEntry> slots_;                     // every entry, by slot (stable, in blocks); slot 0 unused
    std::vector<uint32_t> generations_;                  // per slot: bumped each time it is freed
    std::vector<uint32_t> freeSlots_;
    std::vector<Routine::Handle> finished_;              // scratch of Sweep
    bool ended_ = false;                                 // an entry stopped or finished since the last sweep
};

}  // namespace engine
