#pragma once
// The fire ball: deals no damage itself; every object with a damage interface it hits gets a fire
// area started at the ball's own position (after a splash, one per enemy hit). The fire areas burn
// whatever damageable unit touches them, friend or foe.

#include "engine/core/Registry.h"
#include "weapons/BallFlightProjectile.h"

class FireBallProjectile : public BallFlightProjectile {
public:
    engine::Template fireAreaTR;  ///< the fire area left by a hit

    /// Starts a fire area at the ball when `targetTR` has a damage interface.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    /// The ball itself deals nothing.
    float HitDamage() const override { return 0.0f; }

protected:
    void Arrive(engine::Transform* target) override;
};
