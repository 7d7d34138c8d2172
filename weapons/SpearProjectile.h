#pragma once
// A thrown spear: a flat arc of 0.6 to 0.8 at a point 0.25 above the target's aim point, up the
// field as the player sees it (the first aim, read at launch, is not raised).

#include "weapons/ArcThrowProjectile.h"
#include "weapons/FieldAxes.h"

class SpearProjectile : public ArcThrowProjectile {
public:
    SpearProjectile() {
        arcLow = 0.6f;
        arcHigh = 0.8f;
    }

protected:
    glm::vec3 LiveAim(glm::vec3 aim) const override { return aim + FieldAxes::Current().up * 0.25f; }
};
