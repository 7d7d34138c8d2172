#pragma once
// The ball projectile family (axe ball, bomb, boomerang ball, sword ball): identical but for their
// turn rules and launch orientation. On arrival a ball with a positive explosion radius hits every
// enemy within it and shows its hit and explosion particles at the target; with radius 0 it hits
// its target alone and shows no particle.

#include "engine/core/Registry.h"
#include "weapons/BallFlightProjectile.h"

class BallFamilyProjectile : public BallFlightProjectile {
public:
    engine::Template explosionParticleTR;  ///< particle of the explosion; none when empty

protected:
    void Arrive(engine::Transform* target) override {
        if (!SplashOrHit(target)) return;
        if (!hitParticleTR.valid()) return;
        ParticleAt(hitParticleTR, targetTr.Get());
        ParticleAt(explosionParticleTR, targetTr.Get());
    }
};
