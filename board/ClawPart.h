#pragma once
// One finger of the claw: a body on a hinge with a motor. It opens to `openAngle` before a dive,
// is held open while its claw says so, closes with its motor while the claw closes and rises, and
// ends a dive when it touches the pit or a loose piece. Only its rotation moves: its position is
// put back every physics step and every frame.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
class Transform;
}  // namespace engine
class Claw;

class ClawPart : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> rb2D;             ///< dynamic in dive and close, static in rise and cooldown
    engine::Handle<engine::HingeJoint2D> leftClawJoint;   ///< the hinge whose motor closes the finger
    glm::vec2 forceRangeAngle{5.0f, 40.0f};               ///< band of local z angles (degrees, 0..360) the motor drives in
    float closeSpeed = 300.0f;                            ///< motor speed factor when closing
    float maxTorque = 1000.0f;                            ///< motor torque while closing, newton metres
    float closeAngle = 0.0f;                              ///< closed local z angle, degrees
    float openAngle = 30.0f;                              ///< open local z angle, degrees
    float duration = 1.0f;                                ///< seconds of the opening turn at speed factor 1
    engine::Handle<engine::Transform> clawPartTR;         ///< the rotating part
    engine::Handle<Claw> _claw;                           ///< owning claw
    glm::vec3 firstLocalPosition{0.0f};                   ///< local position at creation

    /// Starts the opening turn.
    void ClawOpen();
    /// Starts the closing force.
    void ClawClose();
    /// Motor speed 0 and torque 0.
    void StopMotor();
    /// One frame of the closing force.
    void CloseStep(float dt);

    void OnCreate() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Transform* Turning() const;
    engine::Routine Opening();
    engine::Routine Closing();
};
