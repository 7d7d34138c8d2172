/*
 * Drives one finger through two routines, an opening turn that writes the rotation directly and a
 * closing that mixes motor and direct turning. Both poll flags on the owning claw to know when to
 * end, so the claw's state decides how long a finger is held or driven. Contacts flow the other
 * way, from the finger to the claw.
 */
#include "board/ClawPart.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/Claw.h"
#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {
glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }
}  // namespace

// Without a separate rotating part the finger turns its own transform.
engine::Transform* ClawPart::Turning() const { return clawPartTR ? clawPartTR.Get() : &transform(); }

void ClawPart::OnCreate() { firstLocalPosition = transform().localPosition(); }

void ClawPart::FixedUpdate() { transform().SetLocalPosition(firstLocalPosition); }

void ClawPart::LateUpdate() {
    // Catches a shift that happened after the last physics step, before the frame is drawn.
    if (transform().localPosition() != firstLocalPosition) transform().SetLocalPosition(firstLocalPosition);
}

void ClawPart::ClawOpen() { StartRoutine(Opening()); }

engine::Routine ClawPart::Opening() {
    const glm::quat from = Turning()->localRotation();
    const glm::quat open = AboutZ(openAngle);
    // The factor is read once, so a speed change during the turn has no effect on it. With
    // duration 1 and factor 2 the turn takes half a second.
    const float factor = _claw ? _claw->SafeSpeedFactor() : 1.0f;
    // A finger with no opening time opens at once.
    const float rate = duration > 0.0f ? 1.0f / duration : 1e9f;
    for (float c = 0.0f; c < 1.0f;) {
        c = engine::mathf::Clamp01(c + rate * factor * world().deltaTime());
        Turning()->SetLocalRotation(glm::slerp(from, open, c));
        co_await engine::NextFrame{};
    }
    // The open rotation is rewritten each frame because the body may be dynamic here and contacts
    // could turn it. A finger without a claw skips the hold.
    while (_claw && _claw->hitActive) {
        Turning()->SetLocalRotation(open);
        co_await engine::NextFrame{};
    }
}

void ClawPart::ClawClose() { StartRoutine(Closing()); }

engine::Routine ClawPart::Closing() {
    // The claw must have moveUpActive set by the first check, or the finger only has its motor
    // stopped.
    while (_claw && _claw->moveUpActive) {
        CloseStep(world().deltaTime());
        co_await engine::NextFrame{};
    }
    StopMotor();
}

void ClawPart::CloseStep(float dt) {
    engine::HingeJoint2D* joint = leftClawJoint.Get();
    engine::JointMotor2D motor = joint ? joint->motor() : engine::JointMotor2D{};
    const float angle = Turning()->localEulerAngles().z;
    // Inside the band the motor does the work: closeSpeed 300 at 60 frames per second gives motor
    // speed 300. Outside it the motor speed stays as read from the joint and the finger is turned
    // directly, all the way to closeAngle at 60 frames per second and half the remaining way at
    // 120.
    if (angle > forceRangeAngle.x && angle < forceRangeAngle.y)
        motor.motorSpeed = closeSpeed * 60.0f * dt;
    else
        Turning()->SetLocalRotation(glm::slerp(Turning()->localRotation(), AboutZ(closeAngle), std::min(1.0f, dt * 60.0f)));
    motor.maxMotorTorque = maxTorque;
    if (joint) joint->SetMotor(motor);
}

void ClawPart::StopMotor() {
    if (engine::HingeJoint2D* joint = leftClawJoint.Get()) joint->SetMotor({0.0f, 0.0f});
}

void ClawPart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Claw* claw = _claw.Get();
    if (!claw || !collision.gameObject) return;
    const Furniture* piece = collision.gameObject->GetComponent<Furniture>();
    // A piece whose collectActive is false does not end the dive.
    if (collision.gameObject->GetComponent<PuzzleWall>() || (piece && piece->collectActive)) claw->TouchWait(0.5f);
}
