/*
 * Deals a unit projectile's hit and counts it. ProjectileHitBehaviour notes whether the enemy is
 * alive, applies the damage, then lets TallyHit compare the state before and after.
 */
#include "weapons/UnitProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "units/Enemy.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/UnitShotTally.h"

void UnitProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    // Must be read before the damage, which may end the enemy's life; read later, a killing hit
    // would look like a hit on an enemy already dead.
    const bool alive = EnemyAlive(targetTR);
    DamageHit(targetTR, DamageNumberAt(targetTR), false);
    TallyHit(targetTR, alive);
}

bool UnitProjectile::EnemyAlive(engine::Transform* targetTR) {
    const Enemy* enemy = targetTR ? targetTR->gameObject().GetComponent<Enemy>() : nullptr;
    return enemy && enemy->enemyAlive;
}

void UnitProjectile::TallyHit(engine::Transform* targetTR, bool aliveBefore) {
    const Enemy* enemy = targetTR ? targetTR->gameObject().GetComponent<Enemy>() : nullptr;
    // Targets without an Enemy component count neither as hits nor as kills.
    if (!enemy) return;
    ++UnitShotTally::hits;
    if (aliveBefore && !enemy->enemyAlive) ++UnitShotTally::kills;
}

glm::vec3 UnitProjectile::DamageNumberAt(engine::Transform*) const { return transform().position(); }

void UnitProjectile::HitParticleAt(glm::vec3 pos) const {
    if (!hitParticleTR.valid()) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->HitParticleSpawn(hitParticleTR, pos, glm::quat(1, 0, 0, 0));
}

float UnitProjectile::SideOf(glm::vec3 aim) const {
    const float d = aim.x - transform().position().x;
    // Dividing by the absolute value leaves only the sign, and the threshold keeps zero out of the
    // division: an aim 0.5 to the left gives -0.5 / 0.5 = -1.
    return std::fabs(d) > 0.00001f ? d / std::fabs(d) : 0.0f;
}
