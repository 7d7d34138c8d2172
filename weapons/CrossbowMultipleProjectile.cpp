/*
 * Overrides two angle choices of the crossbow bolt: the launch x angle is zero, and each turn
 * passes back the current x angle.
 */
#include "weapons/CrossbowMultipleProjectile.h"

#include "engine/core/Transform.h"

void CrossbowMultipleProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    TurnToward({transform().eulerAngles().x, 0.0f, FaceAngle(targetPos, transform().position())}, deltaTime);
}

glm::vec3 CrossbowMultipleProjectile::LaunchAngles(glm::vec3 aim) const {
    return {0.0f, transform().eulerAngles().y, FaceAngle(aim, transform().position())};
}
