/*
 * Picks a target and launches one projectile for each shot. The search rebuilds the in-range list
 * from the living soldiers and keeps the nearest; the wall is considered only when no soldier
 * qualifies. A shot without a target ends early, leaving the target flag false and playing no
 * block animation.
 */
#include "weapons/EnemyGun.h"

#include <cmath>

#include "arena/ItemGun.h"
#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/PlayerStates.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/FieldAxes.h"
#include "weapons/Projectile.h"
#include "weapons/UnitShotTally.h"

void EnemyGun::AttackSpesific(float cooldown, glm::vec3 spawnPos) { StartVolley(spawnPos); }

void EnemyGun::SearchAndShoot(int shot, glm::vec3 from) {
    inRangeTargetList.clear();
    isThereTarget = false;
    const glm::vec3 here = transform().position();
    const FieldAxes axes = FieldAxes::Current();
    const float reachUp = attackRange_Y * Globals::defaultRangeFactor;
    const float reachAcross = attackRange_X * Globals::defaultRangeFactor;

    engine::Transform* target = nullptr;
    bool wallShot = false;
    float nearestDistance = 0.0f;
    if (const PlayerManager* registry = PlayerManager::Instance)
        for (const auto& entry : registry->soldierList) {
            Soldier* soldier = entry.Get();
            if (!soldier || !soldier->soldierAlive) continue;
            const glm::vec3 at = soldier->transform().position();
            // Both limits are strict and measured along the field axes. With reaches of 6 up and 2
            // across, a soldier at 5 up and 1.9 across is in, while one at exactly 2 across is
            // out.
            if (!(std::fabs(axes.Up(here, at)) < reachUp) || !(std::fabs(axes.Across(here, at)) < reachAcross)) continue;
            inRangeTargetList.emplace_back(&soldier->transform());
            const float distance = glm::distance(at, here);
            // Nearest goes by straight distance, not by the axes; on a tie the soldier earlier in
            // the list stays.
            if (!target || distance < nearestDistance) {
                target = &soldier->transform();
                nearestDistance = distance;
            }
        }
    if (!target) {
        PlayerController* base = PlayerController::Instance;
        const engine::Transform* aim = base ? base->projectileTargetTR.Get() : nullptr;
        if (!aim || base->currentBehaviour == PlayerStates::dead) return;
        // Only the offset up the field counts here, so the gun can hit the wall however far it
        // stands to the side.
        if (!(std::fabs(axes.Up(here, aim->position())) < reachUp)) return;
        // The range was measured to the wall's aim point, but the target handed on is the base
        // object itself; the wall flag goes along with it.
        target = &base->transform();
        wallShot = true;
    }
    isThereTarget = true;
    targetTr = target;

    const float d = BonusDamage(Globals::cannonExtraDamage);
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance) {
        spawner->SpawnEnemyGun(this, projectileTR, from, LaunchPosition(),
                               engine::EulerToQuat({Projectile::kLaunchTiltX, 0.0f, 0.0f}), target, projectileSpeed,
                               projectileRotationSpeed, d, RangeRadius(), explosionRadius, curveFactor, damageFactor,
                               wallShot);
        // Counted only when the spawner reports a projectile, so a failed spawn does not raise the
        // tally.
        if (spawner->LastProjectile()) ++UnitShotTally::enemyShots;
    }
    if (ItemGun* block = itemGun.Get()) block->AttackAnimation();
}
