#pragma once
// A short flash: a ring that pops open and then hides itself. Items of every board kind use it
// for their merge, drop and landing effects; the object starts hidden and is shown to play.

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

struct FlashRingDef {
    glm::vec2 size{1.0f};          ///< ring size, world units
    glm::vec3 at{0.0f};            ///< local position under the parent, world units
    glm::vec4 color{1.0f};         ///< ring colour
    int order = 0;                 ///< sorting order
    float thickness = 0.08f;       ///< ring thickness, world units
    float firstSize = 0.4f;        ///< scale the pop starts from
    float lastSize = 1.0f;         ///< scale the pop ends at
    float popSeconds = 0.4f;       ///< length of the pop, s
    float closeSeconds = 0.45f;    ///< the ring hides itself this long after it is shown, s
};

/// Builds the hidden flash ring `name` under `parent`.
engine::GameObject* FlashRing(engine::World& world, const std::string& name, engine::Transform* parent,
                              const FlashRingDef& def);

}  // namespace content
