/*
 * Turns a hit on an object with a damage interface into a fire area at the ball's position, and
 * shows the hit particle only when SplashOrHit returns true.
 */
#include "weapons/FireBallProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "units/IDamageable.h"
#include "weapons/BulletSpawnManager.h"

void FireBallProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    if (!targetTR || !DamageableOf(targetTR->gameObject())) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->FireAreaSpawn(fireAreaTR, transform().position(), glm::quat(1, 0, 0, 0), 1.0f);
}

void FireBallProjectile::Arrive(engine::Transform* target) {
    if (SplashOrHit(target)) ParticleAt(hitParticleTR, targetTr.Get());
}
