/*
 * Throws one bomb through the spawner and returns the projectile the spawner reports as its last,
 * or null when the spawner or launch point is missing.
 */
#include "weapons/GunBomb.h"

#include "engine/core/Transform.h"
#include "weapons/BulletSpawnManager.h"

Projectile* GunBomb::Launch(engine::Transform* target, float d) {
    BulletSpawnManager* spawner = BulletSpawnManager::Need("GunBomb.Launch");
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    if (!spawner || !launch) return nullptr;
    spawner->SpawnBomb(this, projectileTR, launch->position(), launch->position(), LaunchRotation(), target,
                       projectileSpeed, projectileRotationSpeed, d, explosionRadius,
                       attackRange * Globals::defaultRangeFactor, damageFactor);
    return spawner->LastProjectile();
}
