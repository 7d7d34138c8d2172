#pragma once
// Ball of the family that spins about its z axis through its flight.

#include "weapons/BallFamilyProjectile.h"

class AxeBallProjectile : public BallFamilyProjectile {
public:
    void TurnTowardsToTarget(glm::vec3, float deltaTime) override { SpinToward(deltaTime); }
};
