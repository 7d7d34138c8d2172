#pragma once
// The melee thrust of the unit projectiles: a weapon that stabs from where it is taken toward the
// target enemy's aim point and comes back, in 1 / speed seconds. It reaches its thrust point, a
// fraction of the way to the aim, at half time, with one hit (no damage number) and the hit
// particle at the target, and deals nothing on its return. The thrust point follows the target
// while it exists and lives, else it stays where it was last; a target object gone by half time
// takes no hit. The weapon tilts up to 60 degrees toward its target's side at full reach.

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "weapons/UnitProjectile.h"

class MeleeThrustProjectile : public UnitProjectile {
public:
    engine::Template particleSpawnPosTR;  ///< not read

    void GoToTargetSpesific() override;
    /// The hit without a damage number: critical roll, then GetDamage.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    /// Thrust tilt: from upright toward -60 degrees x side about z, by `deltaTime` (the thrust
    /// fraction, not a time).
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    float launchShare = 1.5f;  ///< k at launch: the thrust point lies (1 - 1/k) of the way back from the aim
    float trackShare = 2.0f;   ///< k while the target is tracked

private:
    engine::Routine Thrust();
};
