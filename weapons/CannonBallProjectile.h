#pragma once
// The cannon ball: a splash when its explosion radius is positive, else a hit on its target alone;
// its hit particle shows at the target in both cases.

#include "engine/core/Handle.h"
#include "weapons/BallFlightProjectile.h"

class CannonBallProjectile : public BallFlightProjectile {
public:
    engine::Handle<engine::Transform> gurzTR;  ///< not read

protected:
    void Arrive(engine::Transform* target) override {
        SplashOrHit(target);
        ParticleAt(hitParticleTR, targetTr.Get());
    }
};
