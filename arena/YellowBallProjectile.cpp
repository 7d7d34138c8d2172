/*
 * Moves the shot by a coroutine: GoToTargetSpesific starts Lob, which places and turns it each
 * frame from a progress counter running from 0 to 1, then spawns the shock wave and gives the shot
 * back. Damage is separate from the flight and goes through ProjectileHitBehaviour.
 */
#include "arena/YellowBallProjectile.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "weapons/BulletSpawnManager.h"

void YellowBallProjectile::ProjectileHitBehaviour(engine::Transform* target) {
    if (target) DamageHit(target, target->position() + glm::vec3(0.0f, 3.0f, 0.0f), false);
}

void YellowBallProjectile::GoToTargetSpesific() { StartRoutine(Lob()); }

void YellowBallProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    const float dx = targetPos.x - transform().position().x;
    // Within 0.00001 units of the target's x the side is 0, so the shot stops turning instead of
    // flipping direction.
    const float side = std::abs(dx) <= 1e-5f ? 0.0f : (dx > 0.0f ? 1.0f : -1.0f);
    transform().Rotate({0.0f, 0.0f, -side * rotationSpeed * deltaTime});
}

engine::Routine YellowBallProjectile::Lob() {
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    // Read after the one-frame wait, so a position set later in the firing frame still counts.
    const glm::vec3 start = transform().position();
    const glm::vec3 target = kLandingPoint;
    const float arc = world().random().Range(1.75f, 2.25f);
    float counter = 0.0f;
    while (counter < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        counter = Advance(counter, speed, dt);
        glm::vec3 at = start + (target - start) * counter;
        // The sine is 0 at both ends and 1 halfway: from y 0 to 1.5 with an arc of 2, the midpoint
        // is 0.75 + 2 = 2.75.
        at.y += std::sin(counter * engine::mathf::kPi) * arc;
        transform().SetPosition(at);
        TurnTowardsToTarget(target, dt);
        co_await engine::NextFrame{};
    }
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->ShockWaveParticle_Growing_Spawn(hitParticleTR, transform().position() + glm::vec3(0.0f, 0.0f, -0.5f),
                                                 glm::quat(1, 0, 0, 0));
    co_await engine::WaitForSeconds(0.25);
    co_await engine::WaitForSeconds(0.1);
    ResetThis();
    Despawn();
}
