/*
 * Turns the landing of a lob into a heal: Arrive hands the target to ProjectileHitBehaviour, asks
 * for the heal text, and shows the particle even when no target is left.
 */
#include "weapons/SoupProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "units/IDamageable.h"
#include "weapons/BulletSpawnManager.h"

void SoupProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    if (!targetTR) return;
    if (IDamageable* damageable = DamageableOf(targetTR->gameObject())) damageable->HealthRegen(healthRegenAmount);
}

void SoupProjectile::Arrive(engine::Transform* target) {
    // The text drops the fraction, while the heal itself uses the full amount: 7.9 is shown as 7.
    if (target) {
        ProjectileHitBehaviour(target);
        // The heal text shows whenever the target is there, healed or not.
        if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
            spawner->HealthAddPointSpawn(transform().position() + glm::vec3(0.0f, kAimRaise, 0.0f),
                                         int(std::trunc(healthRegenAmount)));
    }
    HitParticleHere();
}
