#pragma once
// Ball of the family that leaves untilted and tips over to the launch tilt while it turns to face
// its aim point.

#include "engine/core/Transform.h"
#include "weapons/BallFamilyProjectile.h"

class BombProjectile : public BallFamilyProjectile {
protected:
    glm::vec3 LaunchAngles(glm::vec3 aim) const override {
        return {0.0f, transform().eulerAngles().y, FaceAngle(aim, transform().position())};
    }
};
