#pragma once
// Pointer drag pieces the arena's gun blocks and shop offers share: the pointer's world point,
// the pick of a piece under it, the follow step while held, the 8-per-second glide of a merge
// or a return, and the back-and-forth of the tutorial hands and the price flash.

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class World;
}  // namespace engine
class ItemGun;

/// What a held piece learns from what it overlaps.
struct DropFlags {
    bool& mergeActive;          ///< a block it can merge with is under it
    bool& differentItemActive;  ///< a block it cannot merge with is under it
    bool& obstacleActive;       ///< it overlaps the border
};

class ArenaDrag {
public:
    /// Counter rate of a merge or return glide, 1/s (it lasts 1/8 s).
    static constexpr float kGlideRate = 8.0f;

    /// The pointer's world point through `camera` (the main camera when null) at depth |camera z|,
    /// world units; the origin with no camera at all.
    static glm::vec3 PointerWorld(const engine::Camera* camera);
    /// True when a 2D point cast at `point` against `layerMask` hits a collider of `object`.
    static bool Hits(engine::World& world, glm::vec3 point, uint32_t layerMask, const engine::GameObject& object);
    /// True when the press that began this frame already ended in it (a quick click).
    static bool ReleasedAtOnce();
    /// One held-drag step while the pointer is down: moves `moving` toward pointer + offset by
    /// clamp(20 x dt, 0, 1) of the way; the first pointer movement from `pressPoint` sets isDragged.
    static void HeldStep(engine::Transform& moving, glm::vec3 pointer, glm::vec3 offset, glm::vec3 pressPoint,
                         bool& isDragged);
    /// Moves `moving` with a counter from 0 to 1 at kGlideRate: x and y interpolate from the start
    /// to the point `goal` names each frame, z is 0. Ends early, where it is, on the first frame
    /// `goal` names nothing (the goal object is gone).
    static engine::Routine Glide(engine::Transform& moving, std::function<std::optional<glm::vec3>()> goal);
    /// One overlap step of a piece whose gun block is `own` (null for a ball) with `other`: a
    /// placed block other than `own` while `selected` sets the merge (equal id, levels a + b + 1
    /// below own's top, partner into `targetItem`) or the different-block flag; the border sets
    /// obstacleActive.
    static void Overlap(const ItemGun* own, bool selected, engine::GameObject& other, DropFlags flags,
                        engine::Handle<ItemGun>& targetItem);
    /// The overlap with `other` ended for a piece now at `position`: a block clears the merge and
    /// different-block flags; the border clears obstacleActive when left toward the inside.
    static void Leave(engine::GameObject& other, glm::vec3 position, DropFlags flags);
    /// min(|sin(pi t)|, 1): one back-and-forth per unit of t.
    static float BackAndForth(float t);
};
