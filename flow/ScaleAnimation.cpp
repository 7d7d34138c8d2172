#include "flow/ScaleAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
constexpr float kStartDelay = 0.2f;  // seconds before the pulse begins
constexpr float kPi = 3.14159265358979f;
}  // namespace

void ScaleAnimation::OnCreate() { firstScale = transform().localScale(); }

void ScaleAnimation::OnEnable() { StartRoutine(Pulse()); }

void ScaleAnimation::OnDisable() {
    transform().SetLocalScale(firstScale);
    StopAllRoutines();
}

engine::Routine ScaleAnimation::Pulse() {
    co_await engine::WaitForSeconds(kStartDelay);
    // With `loop` the limit runs ahead of the counter, so the pulse never ends by itself.
    float limit = 1.0f;
    float counter = 0.0f;
    while (counter < limit) {
        const float step = scaleSpeed * world().deltaTime();
        if (loop) limit += step;
        counter += step;
        transform().SetLocalScale(firstScale * (1.0f + (scaleFactor - 1.0f) * std::fabs(std::sin(kPi * counter))));
        co_await engine::NextFrame{};
    }
}
