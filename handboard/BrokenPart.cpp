/*
 * Moves a piece along a straight line with a sine lift added, one step per frame, then destroys
 * its object.
 */
#include "handboard/BrokenPart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void BrokenPart::Brake() { StartRoutine(Exp()); }

engine::Routine BrokenPart::Exp() {
    const glm::vec3 start = transform().position();
    _targetPos = start + targetPos;
    const glm::vec3 spin{0.0f, 0.0f, -targetPos.x};
    constexpr float kHeight = 2.0f;
    float c = 0.0f;
    while (c < 1.0f) {
        const float dt = world().deltaTime();
        c = std::clamp(c + dt, 0.0f, 1.0f);
        const glm::vec3 at = start + (_targetPos - start) * c;
        // The sine is 0 at both ends and peaks at c = 0.5, so the lift changes neither the start
        // nor the landing point.
        transform().SetPosition({at.x, at.y + std::sin(c * float(M_PI)) * kHeight, at.z});
        transform().Rotate(spin * dt * 200.0f);
        co_await engine::NextFrame{};
    }
    world().Destroy(&gameObject());
}
