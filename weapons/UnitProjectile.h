#pragma once
// Base of the unit projectiles: the missiles of soldiers and of the boss weapon, thrown in an arc
// (ArcThrowProjectile) or stabbed out and back (MeleeThrustProjectile), both with timed progress.
// A hit is the critical roll on `damage` (no damage factor) dealt through the damage interface,
// with its damage number where the class shows it; a contact hit starts the explosion growth.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "weapons/Projectile.h"

class UnitProjectile : public Projectile {
public:
    engine::Template hitParticleTR;  ///< particle of the hit; none when empty

    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    void ExplosionSpesific() override { StartExplosionGrowth(); }
    void OnTriggerEnterSpesific(engine::Collider3D& collider) override {}

protected:
    /// Where the damage number of a hit on `targetTR` shows: the projectile's position.
    virtual glm::vec3 DamageNumberAt(engine::Transform* targetTR) const;
    /// The hit particle at `pos` (identity orientation), when the template names one.
    void HitParticleAt(glm::vec3 pos) const;
    /// Counts a hit on `targetTR` in the unit shot tally; `aliveBefore` from EnemyAlive before it.
    static void TallyHit(engine::Transform* targetTR, bool aliveBefore);
    /// Whether `targetTR` is a living enemy.
    static bool EnemyAlive(engine::Transform* targetTR);
    /// Side of the aim point `aim` seen from the projectile along x: +1, -1, or 0 within 1e-5.
    float SideOf(glm::vec3 aim) const;
};
