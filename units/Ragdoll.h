#pragma once
// Switches a figure between animated (its animators drive it) and physical (its 3D bodies and
// colliders take over). The wall's figure is thrown this way when the wall falls. Every part is
// held by handle and skipped once it is gone.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider3D;
class Rigidbody;
}  // namespace engine

class Ragdoll : public engine::Component {
public:
    /// Force per unit of the throw direction given to every body of the figure.
    static constexpr float kThrowForce = 2500.0f;
    /// Seconds after a throw before the figure sinks through the ground.
    static constexpr float kSinkDelay = 0.8f;
    /// Drag of the bodies once they sink, 1/s.
    static constexpr float kSinkDrag = 10.0f;

    std::vector<engine::Handle<engine::Animator>> animator;          ///< on the object and its descendants
    engine::Handle<engine::Rigidbody> Rigidbody;                     ///< the object's own body
    engine::Handle<engine::CapsuleCollider> capsuleCollider;         ///< the object's own capsule
    std::vector<engine::Handle<engine::Collider3D>> childrenCollider;   ///< every collider of the tree
    std::vector<engine::Handle<engine::Rigidbody>> childrenRigidbody;   ///< every body of the tree
    std::vector<glm::vec3> firstPos;                                 ///< not read
    std::vector<glm::quat> firstRot;                                 ///< not read

    /// Physical (`active` true) or animated (false).
    void RagdollActivate(bool active);
    /// Switches and throws every body along `forceDir` x 2500; 0.8 s later the figure sinks.
    void RagdollActivateWithForce(bool active, glm::vec3 forceDir);

    void OnCreate() override;
    void Start() override;

private:
    void LookUpChildren();
    void SetChildColliders(bool active);
    engine::Routine Sink();
};
