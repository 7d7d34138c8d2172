#include "weapons/UnitProjectile.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "weapons/BulletSpawnManager.h"

void UnitProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    DamageHit(targetTR, DamageNumberAt(targetTR), false);
}

glm::vec3 UnitProjectile::DamageNumberAt(engine::Transform*) const { return transform().position(); }

void UnitProjectile::HitParticleAt(glm::vec3 pos) const {
    if (!hitParticleTR.valid()) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->HitParticleSpawn(hitParticleTR, pos, glm::quat(1, 0, 0, 0));
}

float UnitProjectile::SideOf(glm::vec3 aim) const {
    const float d = aim.x - transform().position().x;
    return std::fabs(d) > 0.00001f ? d / std::fabs(d) : 0.0f;
}
