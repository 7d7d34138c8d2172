#pragma once
// The bolt of the multi-target crossbow: the crossbow's bolt launched level (x angle 0) and
// turning only its face angle, keeping whatever x angle it has.

#include "weapons/CrossbowProjectile.h"

class CrossbowMultipleProjectile : public CrossbowProjectile {
public:
    /// Turns toward (current x angle, y, face angle of the aim point).
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    /// (0, y, face angle).
    glm::vec3 LaunchAngles(glm::vec3 aim) const override;
};
