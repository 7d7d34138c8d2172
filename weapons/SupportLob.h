#pragma once
// The support lobs: projectiles that carry something good to a friendly target instead of damage
// (a heal, armour, money). All share one flight: one frame after the take, a timed lob from where
// it stands to a point 0.5 above where its target stood then (the point does not follow the
// target), raised by an upward arc h x sin(pi t) with h drawn from [0.8, 1.2], spinning about its
// own z axis. On arrival each class delivers its payload when the target still exists, then the
// lob is reset and goes back to the pool. A target already gone when the lob starts leaves it
// landing at the last point it knew and skips the payload.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "weapons/Projectile.h"

class SupportLob : public Projectile {
public:
    /// Height of the end point above the target, world units.
    static constexpr float kAimRaise = 0.5f;
    /// Range of the arc height, world units.
    static constexpr float kArcMin = 0.8f, kArcMax = 1.2f;

    engine::Template hitParticleTR;  ///< particle shown on arrival; none when empty

    void GoToTargetSpesific() override;
    /// Starts the explosion growth.
    void ExplosionSpesific() override;
    void OnTriggerEnterSpesific(engine::Collider3D&) override {}
    /// Constant spin: -rotationSpeed x dt degrees about its own z axis; the target is ignored.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    /// What the class does on landing; `target` is the target when it still exists, else null.
    virtual void Arrive(engine::Transform* target) = 0;
    /// The hit particle at the lob's own position, when the template names one.
    void HitParticleHere() const;

private:
    engine::Routine Lob(glm::vec3 lastTarget);
};
