/*
 * Turns each frame's sideways movement into an opposite kick to the angular velocity, then applies
 * spring and friction.
 */
#include "board/Oscillation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Oscillation::Start() {
    if (!swingTR) return;
    // Without this the first Update would take the whole distance from the world origin as
    // movement.
    previousX = swingTR->position().x;
    previousY = swingTR->position().y;
}

void Oscillation::Update() {
    if (!swingTR) return;
    const glm::vec3 at = swingTR->position();
    const float dx = at.x - previousX;
    const float dy = at.y - previousY;
    previousX = at.x;
    previousY = at.y;
    const float dt = world().deltaTime();
    // With sensitivity 50, dx 0.1 and dy 0 take 5 degrees per second off the velocity; dy 0.1
    // makes it 5.5.
    if (std::fabs(dx) > 0.0001f) swingVelocity -= (std::fabs(dy) + 1.0f) * swingSensitivity * dx;
    swingVelocity = (swingVelocity - currentAngle * damping * dt) * 0.98f;
    currentAngle = std::clamp(currentAngle + swingVelocity * dt, -maxSwingAngle, maxSwingAngle);
    swingTR->SetRotation(glm::angleAxis(glm::radians(currentAngle), glm::vec3(0, 0, 1)));
}
