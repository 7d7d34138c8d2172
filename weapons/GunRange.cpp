/*
 * Runs each shot of a volley as a search, a choice of target, a launch and then the overkill
 * check. The check comes after the launch because it needs the damage of the projectile actually
 * made.
 */
#include "weapons/GunRange.h"

#include <glm/gtc/quaternion.hpp>

#include "arena/ItemGun.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"
#include "weapons/UnitShotTally.h"

void GunRange::AttackSpesific(float cooldown, glm::vec3 spawnPos) { StartVolley(spawnPos); }

void GunRange::SearchAndShoot(int shot, glm::vec3 from) {
    const std::vector<Enemy*>& found = EnemiesInCircle(true);
    isThereTarget = !found.empty();
    // An empty search ends the shot here, before the random pick that needs at least one enemy and
    // before the block animation.
    if (found.empty()) return;
    // The search measured each distance from the gun already (nothing has moved since).
    const std::vector<float>& distances = FoundDistances();
    Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (size_t i = 0; i < found.size(); ++i) {
        engine::Log::Debug("Range Attack");
        // Entry i of distances belongs to entry i of found, and on equal distances the earlier
        // enemy stays.
        if (!nearest || distances[i] < nearestDistance) {
            nearest = found[i];
            nearestDistance = distances[i];
        }
    }
    // Later shots draw from the whole list, so they can pick the nearest enemy too.
    Enemy* target = shot == 0 ? nearest : found[size_t(world().random().Range(0, int(found.size())))];
    targetTr = &target->transform();

    BulletSpawnManager* spawner = BulletSpawnManager::Instance;
    if (!spawner) return;
    spawner->SpawnCatapult(this, projectileTR, from, LaunchPosition(),
                           engine::EulerToQuat({Projectile::kLaunchTiltX, 0.0f, 0.0f}), &target->transform(),
                           projectileSpeed, projectileRotationSpeed, BonusDamage(Globals::cannonExtraDamage),
                           RangeRadius(), explosionRadius, curveFactor, damageFactor, icedActive);
    // The overkill guard, with the damage the shot will deal; a shot not launched dooms nobody.
    if (const Projectile* launched = spawner->LastProjectile()) {
        ++UnitShotTally::soldierShots;
        // Damage equal to the health doesn't mark the target: 30 against 30 leaves it targetable,
        // 31 marks it.
        OverkillGuard(&target->transform(), launched->HitDamage());
    }
    // Plays even when the spawner launched nothing, since it sits outside the check above.
    if (ItemGun* block = itemGun.Get()) block->AttackAnimation();
}
