#pragma once
// The ball arena's yellow ball shot: a lob from where the gun block fired to the fixed world
// point (0, 1.5, 0) with a random arc height of 1.75 to 2.25, turning toward the side of the
// point. On landing it leaves a growing shock wave and is back in the pool 0.35 s later. With
// contact detection on (template data) it hits each live target it touches on its way and flies on.
//
// The gun that fired it is kept: a gun block fires the same gun at every ball hit.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "weapons/Projectile.h"

class YellowBallProjectile : public Projectile {
public:
    /// Where every yellow ball lands, world units.
    static constexpr glm::vec3 kLandingPoint{0.0f, 1.5f, 0.0f};

    engine::Template hitParticleTR;         ///< the landing shock wave
    engine::Template lightingEffectTR;      ///< not read
    engine::Template lighteningParticleTR;  ///< not read

    /// The hit on `target`: critical roll, GetDamage, damage number 3 units above it.
    void ProjectileHitBehaviour(engine::Transform* target) override;
    /// Starts the lob.
    void GoToTargetSpesific() override;
    /// No effect.
    void ExplosionSpesific() override {}
    /// No effect.
    void OnTriggerEnterSpesific(engine::Collider3D& collider) override {}
    /// Turns about z by -s x rotationSpeed x deltaTime degrees, s the side (sign of x) of `targetPos`.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

private:
    engine::Routine Lob();
};
