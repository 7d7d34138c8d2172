#pragma once
// The direct-flight family: from where it is taken from the pool straight to its target enemy with
// range-scaled progress and no first leg. A class of the family gives its launch orientation, its
// path parameter and offset, its turn, where its damage number shows and its arrival; by itself
// the family is a straight bolt that hits its target on arrival (critical roll, no damage factor,
// the number where the bolt is) and shows its hit particle there.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "weapons/Projectile.h"

class DirectFlightProjectile : public Projectile {
public:
    engine::Template hitParticleTR;  ///< particle of the hit; none when empty

    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    void GoToTargetSpesific() override;
    void ExplosionSpesific() override;
    void OnTriggerEnterSpesific(engine::Collider3D& collider) override {}
    /// Turns toward (launch tilt, y, face angle of the aim point).
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    /// Orientation set at launch, degrees (the y angle is kept): (launch tilt, y, face angle).
    virtual glm::vec3 LaunchAngles(glm::vec3 aim) const;
    /// Draws the path parameter once the flight starts: `k` is attackRange / launch distance,
    /// `start` the start point and `aim` the aim point at that moment (world units).
    virtual void BeginPath(float k, glm::vec3 start, glm::vec3 aim) {}
    /// Offset from the straight line at progress `t`, world units.
    virtual glm::vec3 PathOffset(float t) const { return glm::vec3(0.0f); }
    /// Called each frame after the move and the turn.
    virtual void AfterStep() {}
    /// Where the damage number of a hit on `targetTR` shows: the projectile's position.
    virtual glm::vec3 DamageNumberAt(engine::Transform* targetTR) const;
    /// The arrival once the path is done: the hit and particle when the target still exists.
    virtual engine::Routine Arrive();
    /// The hit particle at `targetTR`, when the template names one.
    void HitParticleAt(engine::Transform* targetTR) const;

private:
    engine::Routine Fly();
};
