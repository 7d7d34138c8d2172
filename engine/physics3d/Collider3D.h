#pragma once
// Base of the 3D colliders: a convex shape placed at `center` in its object's space and scaled by
// the object's lossy scale. A collider on an object with a Rigidbody (or below one) moves with
// that body and, when solid, is part of its shape. Without a body it is static: it follows its
// transform, which game code may move every frame.
//
// A trigger pushes nothing and reports OnTriggerEnter / OnTriggerExit against every collider it
// comes to overlap or leaves, whatever body either side has (two static triggers moved by their
// transforms included). Solid against solid reports nothing. Disabling the collider or
// deactivating its object reports exit at once (inside the call); destroying it reports exit by
// the end of the frame, never to destroyed components. Enabling it again reports enter at the
// next step for what it already overlaps.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btCollisionShape;

namespace engine {

class Physics3D;
class Rigidbody;
struct ColliderState;

class Collider3D : public Component {
public:
    Collider3D();
    Collider3D(const Collider3D& other);  ///< copies the settings, not the physics state
    ~Collider3D() override;

    bool isTrigger = false;    ///< reports overlaps instead of colliding; may change at any time
    glm::vec3 center{0.0f};    ///< centre of the shape in the object's local space, metres (scaled)

    /// The nearest enabled Rigidbody on this object or up its parents, or nullptr when static.
    Rigidbody* attachedRigidbody() const;

    // Registration with the 3D physics; a collider takes part while enabled and active.
    void OnEnable() final;
    void OnDisable() final;

protected:
    /// Shape dimensions in world units for a lossy scale (each component ≥ 0). The physics
    /// rebuilds the shape whenever they change.
    virtual glm::vec4 ScaledDimensions(const glm::vec3& scale) const = 0;
    /// A new Bullet shape for dimensions returned by ScaledDimensions.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec4& dimensions) const = 0;

    /// Smallest length a shape is given, metres (a radius of 0 is made this small, not degenerate).
    static constexpr float kMinimumSize = 1e-4f;

private:
    friend class Physics3D;
    Physics3D* system_ = nullptr;          // set on first registration, cleared by the system's end
    std::unique_ptr<ColliderState> state_;  // Bullet objects, owned here
};

}  // namespace engine
