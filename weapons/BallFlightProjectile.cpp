/*
 * Flies a ball in two legs inside one coroutine, Fly, and leaves the turning, launch angles and
 * arrival to overridable methods. The aim is carried through both legs as a fallback, so a target
 * that vanishes still leaves a point to fly to. Subclasses build their arrival from SplashOrHit
 * and ParticleAt.
 */
#include "weapons/BallFlightProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "units/Enemy.h"
#include "weapons/BulletSpawnManager.h"

void BallFlightProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    if (targetTR) DamageHit(targetTR, targetTR->position(), true);
}

void BallFlightProjectile::GoToTargetSpesific() { StartRoutine(Fly()); }

void BallFlightProjectile::ExplosionSpesific() { StartExplosionGrowth(); }

void BallFlightProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    TurnToward(TiltedFacing(targetPos), deltaTime);
}

glm::vec3 BallFlightProjectile::LaunchAngles(glm::vec3 aim) const { return TiltedFacing(aim); }

void BallFlightProjectile::SpinToward(float deltaTime) {
    rotateCounter += rotationSpeed * deltaTime;
    TurnToward({kLaunchTiltX, 0.0f, rotateCounter}, deltaTime);
}

// The splash does not use the target, so a null one matters only for the single hit, which checks
// for it.
bool BallFlightProjectile::SplashOrHit(engine::Transform* target) {
    if (explosionRadius > 0.0f) {
        SplashHit(explosionRadius);
        return true;
    }
    ProjectileHitBehaviour(target);
    return false;
}

void BallFlightProjectile::ParticleAt(const engine::Template& particleTR, engine::Transform* target) const {
    if (!target || !particleTR.valid()) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->HitParticleSpawn(particleTR, target->position(), glm::quat(1, 0, 0, 0));
}

engine::Routine BallFlightProjectile::Fly() {
    // The last known aim point, from the spawn on (the attack position when there is no target).
    glm::vec3 aim = LaunchAim(_attackPos);

    // First leg: from the appearance point to the attack position in 1/8 s.
    const glm::vec3 appearance = transform().position();
    float c = 0.0f;
    // The clamp makes the leg end exactly on the attack position: frames of 0.05 s give c = 0.4,
    // 0.8, then 1.
    do {
        c = engine::mathf::Clamp01(c + kFirstLegRate * world().deltaTime());
        transform().SetPosition(glm::mix(appearance, _attackPos, c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);

    // Second leg: a range-scaled flight with a sine dip toward the target's aim point.
    const glm::vec3 start = transform().position();
    // Read again because the target may have moved during the first leg. The rate is then fixed
    // from this distance, so later movement bends the path without changing the rate.
    aim = LaunchAim(aim);
    const float rate = RangeScaledRate(glm::distance(start, aim));
    transform().SetEulerAngles(LaunchAngles(aim));
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    float t = 0.0f;
    const float dip = curveFactor;
    // Clearing _isUpdating ends the flight early, and the arrival below still runs.
    while (t < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        t = Advance(t, rate, dt);
        aim = TrackAim(&aim);
        glm::vec3 at = start + (aim - start) * t;
        // The dip is the full curveFactor at t = 0.5 and returns to 0 at t = 1, so it does not
        // shift the landing point.
        at.z -= dip * std::sin(engine::mathf::kPi * t);
        transform().SetPosition(at);
        TurnTowardsToTarget(aim, dt);
        co_await engine::NextFrame{};
    }
    // Looked up only now, since the target can disappear during any of the waits above.
    if (engine::Transform* target = targetTr.Get()) Arrive(target);
    ResetThis();
    Despawn();
}
