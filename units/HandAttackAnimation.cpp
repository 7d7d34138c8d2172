/*
 * Plays a hand's shot as one routine with two phases, advanced once per frame. The first moves the
 * transform in world space along the line to the target; the second works in local space and
 * brings it back to its parent's origin while it swings.
 */
#include "units/HandAttackAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
constexpr float kPi = 3.14159265358979f;
// A target at the hand's own position gives no direction; the zero vector then drops the push
// instead of dividing by zero.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}
}  // namespace

void HandAttackAnimation::AttackAnimation(glm::vec3 targetPos) { StartRoutine(Animate(targetPos)); }

engine::Routine HandAttackAnimation::Animate(glm::vec3 targetPos) {
    engine::Transform* moving = animTR ? animTR.Get() : &transform();
    const engine::Handle<engine::Transform> handle(moving);
    const float swing = (handID == 1 || handID == 3) ? 30.0f : -30.0f;
    const glm::vec3 s = moving->position();
    const glm::vec3 back = s + 0.2f * UnitOrZero(s - targetPos);
    const glm::vec3 forward = s + 0.2f * UnitOrZero(targetPos - s);
    float c = 0.0f;
    do {
        c += _waitingSpeed * world().deltaTime();
        const float a = std::clamp(std::sin(kPi * c), 0.0f, 1.0f);
        // At c = 0.25 the hand is about 0.14 behind s. At c = 0.5 both branches give `back`, so
        // the switch makes no jump, and from c = 1 the clamp holds it at `forward`.
        if (handle) handle->SetPosition(c < 0.5f ? glm::mix(s, back, a) : glm::mix(forward, back, a));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    // The transform may be destroyed between frames, so the handle is tested again after a wait.
    if (!handle) co_return;
    const glm::vec3 from = handle->localPosition();
    const glm::quat swingRotation = glm::angleAxis(glm::radians(swing), glm::vec3(0, 0, 1));
    c = 0.0f;
    do {
        c += 8.0f * world().deltaTime();
        if (!handle) co_return;
        handle->SetLocalPosition(glm::mix(from, glm::vec3(0.0f), std::clamp(c, 0.0f, 1.0f)));
        const float k = std::clamp(std::sin(kPi * c), 0.0f, 1.0f);
        // The swing peaks at c = 0.5 and is back to no rotation when c reaches 1.
        handle->SetLocalRotation(glm::slerp(glm::quat(1, 0, 0, 0), swingRotation, k));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}
