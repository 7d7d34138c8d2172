#pragma once
// Object pool per template. Spawn hands out an instance enabled (its enabled hooks run on every
// take, inside the call); Despawn hides it, ending its routines, and keeps it with its field
// values. Each template has its own free list, and a take hands out the idle instance made
// first; entries of instances destroyed by someone else are dropped when met. Pools grow on
// demand and are emptied by a scene load; a despawn of an object the pool never handed out
// destroys it. Once every instance in use has been made, a take and a return allocate nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/System.h"

namespace engine {

class GameObject;

class Pool : public System {
public:
    explicit Pool(World& world) : System(world) {}
    GameObject* Spawn(const Template& source, const glm::vec3& position,
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    void Despawn(GameObject* object);
    /// Instances kept idle for a template.
    int IdleCount(const Template& source) const;
    /// Whether the pool handed this object out and has not taken it back.
    bool IsSpawned(const GameObject* object) const;
    void OnSceneUnload() override;

    /// The world's pool.
    static Pool& Get();

private:
    struct Idle {
        uint64_t made;  // creation rank: the first made is taken first
        Handle<GameObject> object;
    };
    /// Idle instances of one template, a heap by creation rank.
    using FreeList = std::vector<Idle>;
    struct Owned {
        uint32_t generation = 0;
        uint64_t made = 0;
        FreeList* list = nullptr;  // nullptr: the slot holds no instance of the pool's
        bool idle = false;
    };
    static bool MadeLater(const Idle& a, const Idle& b) { return a.made > b.made; }  // heap order
    Owned* Find(const GameObject* object);
    const Owned* Find(const GameObject* object) const;

    std::map<std::string, FreeList, std::less<>> lists_;
    std::vector<Owned> owned_;  // by the instance's object slot (slots are dense and reused)
    uint64_t made_ = 0;
};

}  // namespace engine
