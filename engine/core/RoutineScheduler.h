#pragma once
// The world's running routines, resumed once a frame in the order they were started.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

struct RoutineEntry {
    uint64_t id = 0;
    uint32_t ownerSlot = 0, ownerGeneration = 0;
    const Component* owner = nullptr;
    Routine::Handle root;      // owned: destroyed when the entry ends
    Routine::Handle top;       // innermost nested routine, the one to resume
    WaitState wait;
    bool stopped = false;
    bool done = false;
    bool running = false;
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

private:
    bool Due(RoutineEntry& entry) const;
    void Resume(RoutineEntry& entry);
    World& world_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::unordered_map<uint64_t, RoutineEntry*> byId_;  // look-ups only, never walked
    uint64_t nextId_ = 1;
};

}  // namespace engine
