/*
 * Queues pushes and turns for a 3D body and ties its life to the physics system. Enabling
 * registers it; forces then add up in the state that system can reach, and disabling or
 * destruction takes it out.
 */
#include "engine/physics3d/Rigidbody.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/World.h"
#include "engine/physics3d/BodyState.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

// BodyState is only declared in the header, so the members that create or destroy it live here.
Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>()) {}

// The copy starts with no pending forces and a null system_, so it must register for itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      detectCollisions(other.detectCollisions),
      freezeRotation(other.freezeRotation),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      state_(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() {
    // A null system_ means the body never registered or the system ended first.
    if (system_) system_->Forget(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: state_->force += force; break;
        case ForceMode::Acceleration: state_->acceleration += force; break;
        case ForceMode::Impulse: state_->impulse += force; break;
        case ForceMode::VelocityChange: state_->velocityChange += force; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    const float toRadians = glm::pi<float>() / 180.0f;
    switch (mode) {
        case ForceMode::Force: state_->torque += torque; break;
        // Acceleration and velocity change come in degrees, so 180 is stored as about 3.14; the
        // other two modes are stored unconverted.
        case ForceMode::Acceleration: state_->angularAcceleration += torque * toRadians; break;
        case ForceMode::Impulse: state_->torqueImpulse += torque; break;
        case ForceMode::VelocityChange: state_->angularVelocityChange += torque * toRadians; break;
    }
}

void Rigidbody::OnEnable() { world().GetSystem<Physics3D>().Register(*this); }

void Rigidbody::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
