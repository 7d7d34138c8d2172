#pragma once
// Ball of the family that spins about its z axis through its flight, like the axe ball.

#include "weapons/BallFamilyProjectile.h"

class BoomerangProjectile : public BallFamilyProjectile {
public:
    void TurnTowardsToTarget(glm::vec3, float deltaTime) override { SpinToward(deltaTime); }
};
