#pragma once
// Object pool per template. Spawn hands out an instance enabled (its enabled hooks run on every
// take, inside the call); Despawn hides it, ending its routines, and keeps it with its field
// values. Pools grow on demand and are emptied by a scene load. Instances destroyed by someone
// else are dropped; a despawn of an object the pool never handed out destroys it.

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
    struct Instance {
        Handle<GameObject> object;
        std::string templateName;
        bool idle;
    };
    std::vector<Instance> instances_;
};

}  // namespace engine
