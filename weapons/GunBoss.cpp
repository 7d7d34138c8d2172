/*
 * Scans the enemies in the circle for the one with the most health, then asks the spawner for the
 * whole salvo at it in a single call.
 */
#include "weapons/GunBoss.h"

#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "weapons/BulletSpawnManager.h"

namespace {
// An enemy without a health component counts as 0, so it can still be chosen when nothing
// healthier is found.
float HealthOf(const Enemy& enemy) {
    const AIHealthController* health = enemy.GetComponent<AIHealthController>();
    return health ? health->currentHealth : 0.0f;
}
}  // namespace

void GunBoss::AttackSpesific(float cooldown, glm::vec3 spawnPos) {
    const std::vector<Enemy*>& found = EnemiesInCircle(false);
    isThereTarget = !found.empty();
    Enemy* strongest = nullptr;
    // The strict comparison keeps the earlier enemy on a tie: healths 20, 50, 50 select the
    // second.
    for (Enemy* enemy : found)
        if (!strongest || HealthOf(*enemy) > HealthOf(*strongest)) strongest = enemy;
    if (!strongest) return;
    targetTr = &strongest->transform();
    BulletSpawnManager* spawner = BulletSpawnManager::Instance;
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    const glm::vec3 here = transform().position();
    if (!spawner) return;
    const float d = BonusDamage(Globals::damageAbility);
    for (int shot = 0; shot < bulletCount; ++shot)
        spawner->SpawnBossProjectile(this, projectileTR, launch ? launch->position() : here,
                                     launch ? launch->rotation() : glm::quat(1, 0, 0, 0), &strongest->transform(),
                                     projectileSpeed, projectileRotationSpeed, d);
}
