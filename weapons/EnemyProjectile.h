#pragma once
// The shot of the enemies' guns: from where it is taken to its target with range-scaled progress
// (a shot across the gun's whole range takes 1 / speed seconds), dipping toward the camera by a
// depth drawn per shot and spinning as it goes. A soldier shot aims at its soldier while that
// soldier exists and lives; a wall shot at the wall's aim point while the wall stands; otherwise
// at the last aim point known. On arrival it hits its target object if that still exists (the
// critical roll applies, as for the player's shots) and shows the hit particle there.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "weapons/Projectile.h"

class EnemyProjectile : public Projectile {
public:
    engine::Template hitParticleTR;  ///< particle of the hit; none when empty

    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    void GoToTargetSpesific() override;
    void ExplosionSpesific() override { StartExplosionGrowth(); }
    void OnTriggerEnterSpesific(engine::Collider3D& collider) override {}
    /// Spin: the counter grows by rotationSpeed x deltaTime and the shot turns toward
    /// (launch tilt, y, counter); the target point is not used.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

private:
    /// The aim of this shot's variant while its target is live, else `lastAim`; updates it.
    /// The variant's aim while its target is live, else `lastAim`; updates `lastAim`. The aim at
    /// launch is read whenever the target object exists.
    glm::vec3 Aim(glm::vec3* lastAim, bool atLaunch = false) const;
    engine::Routine Fly();
    float rotateCounter = 0.0f;
};
