/*
 * Flies a bullet along a sine arc in y, turned by its aim or by a running spin, and resolves the
 * hit on arrival. BeginPath draws the height that PathOffset reads, so it has to come first.
 */
#include "weapons/BulletProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "units/Enemy.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void BulletProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    rotateCounter += rotationSpeed * deltaTime;
    const float z = targetRotActive ? FaceAngle(targetPos, transform().position()) : rotateCounter;
    TurnToward({0.0f, 0.0f, z}, deltaTime);
}

void BulletProjectile::BeginPath(float, glm::vec3, glm::vec3) {
    // Drawn once per flight; a new draw at each step would make the bullet jump.
    height_ = world().random().Range(posY_Bound.x, posY_Bound.y);
}

glm::vec3 BulletProjectile::PathOffset(float t) const { return {0.0f, height_ * std::sin(kPi * t), 0.0f}; }

glm::vec3 BulletProjectile::DamageNumberAt(engine::Transform* targetTR) const {
    return targetTR ? targetTR->position() : transform().position();
}

engine::Routine BulletProjectile::Arrive() {
    if (engine::Transform* target = targetTr.Get()) {
        if (explosionRadius > 0.0f) {
            SplashHit(explosionRadius);
            // The splash may have killed and removed the target; only a target still there is slowed.
            if (iceActive)
                if (engine::Transform* still = targetTr.Get())
                    if (Enemy* unit = still->gameObject().GetComponent<Enemy>()) unit->SlowedEnemy(kSlowSeconds);
        } else {
            ProjectileHitBehaviour(target);
        }
        // Looked up again because the hit may have removed the target.
        HitParticleAt(targetTr.Get());
    }
    // The wait applies even when the target is gone, and a delay of 0 skips it.
    if (despawnDelay > 0.0f) co_await engine::WaitForSeconds(despawnDelay);
}
