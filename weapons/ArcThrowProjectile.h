#pragma once
// The arc throw of the unit projectiles: from where it is taken straight to the target enemy's
// aim point in 1 / speed seconds whatever the length, raised by an arc of a height drawn per
// throw (h x sin(pi t), up the field as the player sees it (FieldAxes), or as a dip in depth),
// spinning toward the side of its target.
// While the target exists and lives the aim follows it; otherwise the throw ends at the last aim
// point known (where it was taken when its target was gone already) and deals no hit to a target
// object that no longer exists. A class of the family gives its arc, its live aim and its arrival;
// by itself the family is the stone: on arrival the hit and the hit particle at the target.

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "weapons/UnitProjectile.h"

class ArcThrowProjectile : public UnitProjectile {
public:
    void GoToTargetSpesific() override;
    /// Spin by side: about its own z by -rotationSpeed x side x deltaTime degrees.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    float arcLow = 0.8f;      ///< lowest arc height, world units
    float arcHigh = 1.2f;     ///< highest arc height, world units
    bool depthDip = false;    ///< the arc dips in z (toward the camera) instead of rising up the field
    /// The aim while the target is tracked, from its aim point `aim`.
    virtual glm::vec3 LiveAim(glm::vec3 aim) const { return aim; }
    /// The arrival once the arc is done.
    virtual engine::Routine Arrive();
    /// Hit on the target and its particle there, when the target object still exists.
    void HitTargetWithParticle();

private:
    engine::Routine Throw();
};
