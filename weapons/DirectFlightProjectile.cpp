/*
 * Flies a projectile in one routine: aim and rate are taken at launch, one frame passes, then each
 * frame advances the progress, follows the aim, moves, turns and calls the step hook. Arrival,
 * reset and the return to the pool follow in that order. Subclasses change the flight through the
 * virtual hooks and leave the routine itself alone.
 */
#include "weapons/DirectFlightProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "weapons/BulletSpawnManager.h"

void DirectFlightProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    DamageHit(targetTR, DamageNumberAt(targetTR), false);
}

void DirectFlightProjectile::GoToTargetSpesific() { StartRoutine(Fly()); }

void DirectFlightProjectile::ExplosionSpesific() { StartExplosionGrowth(); }

void DirectFlightProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    TurnToward({kLaunchTiltX, 0.0f, FaceAngle(targetPos, transform().position())}, deltaTime);
}

glm::vec3 DirectFlightProjectile::LaunchAngles(glm::vec3 aim) const {
    return {kLaunchTiltX, transform().eulerAngles().y, FaceAngle(aim, transform().position())};
}

glm::vec3 DirectFlightProjectile::DamageNumberAt(engine::Transform*) const { return transform().position(); }

void DirectFlightProjectile::HitParticleAt(engine::Transform* targetTR) const {
    if (!targetTR || !hitParticleTR.valid()) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->HitParticleSpawn(hitParticleTR, targetTR->position(), glm::quat(1, 0, 0, 0));
}

engine::Routine DirectFlightProjectile::Arrive() {
    if (engine::Transform* target = targetTr.Get()) {
        ProjectileHitBehaviour(target);
        // The handle is read again because the hit may have removed the target; a null target
        // shows no particle.
        HitParticleAt(targetTr.Get());
    }
    co_return;
}

engine::Routine DirectFlightProjectile::Fly() {
    // A target already gone leaves the aim at the start point: the flight arrives at once.
    const glm::vec3 start = transform().position();
    glm::vec3 aim = LaunchAim(start);
    const float k = attackRange / glm::distance(start, aim);
    const float rate = RangeScaledRate(glm::distance(start, aim));
    transform().SetEulerAngles(LaunchAngles(aim));
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    float t = 0.0f;
    // Drawn after the one-frame wait, yet with the start and aim measured at launch.
    BeginPath(k, start, aim);
    while (t < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        t = Advance(t, rate, dt);
        aim = TrackAim(&aim);
        // The line is rebuilt from the fixed start to the current aim, so a moving target bends
        // the path. At t 0.5 an aim shifting from x 10 to 12, with start x 0, moves the point from
        // 5 to 6.
        transform().SetPosition(start + (aim - start) * t + PathOffset(t));
        TurnTowardsToTarget(aim, dt);
        AfterStep();
        co_await engine::NextFrame{};
    }
    // Awaited so that an override may span several frames before the state is reset and the object
    // returned.
    co_await Arrive();
    ResetThis();
    Despawn();
}
