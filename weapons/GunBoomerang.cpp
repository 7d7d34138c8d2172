/*
 * Throws one boomerang through the spawner and returns its last projectile, or null when the
 * spawner or launch point is missing.
 */
#include "weapons/GunBoomerang.h"

#include "engine/core/Transform.h"
#include "weapons/BulletSpawnManager.h"

Projectile* GunBoomerang::Launch(engine::Transform* target, float d) {
    BulletSpawnManager* spawner = BulletSpawnManager::Need("GunBoomerang.Launch");
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    if (!spawner || !launch) return nullptr;
    // The range goes before the explosion radius here, the reverse of SpawnBomb.
    spawner->SpawnBoomerang(this, projectileTR, launch->position(), launch->position(), LaunchRotation(), target,
                            projectileSpeed, projectileRotationSpeed, d, attackRange * Globals::defaultRangeFactor,
                            explosionRadius, damageFactor);
    return spawner->LastProjectile();
}
