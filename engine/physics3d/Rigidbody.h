#pragma once
// A 3D rigid body. The solid colliders on its object and below it (down to the next Rigidbody)
// make up its shape; with none it still falls but collides with nothing. The body turns about
// its object's origin, and its inertia is that of its shape's bounding box.
//
// Dynamic bodies are moved by gravity, forces and contacts and write their pose back to the
// transform after each step; writing the transform of a dynamic body teleports it (its velocity
// is kept). Kinematic bodies follow their transform, push dynamic bodies and ignore forces and
// gravity. The fields below are read at every physics step, so they may change at any time.
// A dynamic body slower than 0.1 m/s and 6 degrees/s for 2 s sleeps until something disturbs it
// (a push, a write, a contact, or a solid near it moving or going away).

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics3d/ForceMode.h"

namespace engine {

class Physics3D;
struct BodyState;

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);  ///< copies the settings and velocities, not the physics state
    ~Rigidbody() override;

    float mass = 1.0f;                ///< kilograms (at least 0.0001)
    float drag = 0.0f;                ///< linear drag, 1/s: each step divides the velocity by (1 + drag·dt)
    float angularDrag = 0.05f;        ///< angular drag, 1/s, applied like `drag`
    bool useGravity = true;           ///< the world's gravity acts on the body
    bool isKinematic = false;         ///< follows its transform; becoming kinematic zeroes the velocities
    bool detectCollisions = true;     ///< false: its colliders neither collide nor report triggers
    bool freezeRotation = false;      ///< nothing turns the body
    glm::vec3 velocity{0.0f};         ///< m/s, world space; refreshed after each step, applied when written
    glm::vec3 angularVelocity{0.0f};  ///< degrees per second about world axes, like `velocity`

    /// Pushes the body's centre at the next step (see ForceMode for units). Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Turns the body about world axes at the next step (see ForceMode for units).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Registration with the 3D physics; a body takes part while enabled and active.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics3D;
    Physics3D* system_ = nullptr;        // set on first registration, cleared by the system's end
    std::unique_ptr<BodyState> state_;  // Bullet body and pending forces, owned here
};

}  // namespace engine
