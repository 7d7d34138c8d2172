/*
 * Flies an enemy shot from its launch point to an aim that is refreshed each frame. The aim
 * function selects the soldier or wall variant and falls back to the last known point, so the
 * flight can finish after its target is gone. On arrival the hit is dealt and tallied, the
 * particle is shown, and the shot is reset and returned to the pool.
 */
#include "weapons/EnemyProjectile.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "units/PlayerController.h"
#include "units/PlayerStates.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/UnitShotTally.h"

namespace {
constexpr float kDipLow = 1.0f, kDipHigh = 2.0f;  // depth of the dip, world units
}  // namespace

void EnemyProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    // Only a hit that dealt damage counts, so the tally can stay below the number of arrivals.
    if (DamageHit(targetTR, transform().position(), false) > 0.0f) ++UnitShotTally::enemyShotHits;
}

void EnemyProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    // The counter is the angle turned toward, not the angle itself: at speed 360 a frame of 0.02 s
    // moves it 7.2 degrees.
    rotateCounter += rotationSpeed * deltaTime;
    TurnToward({kLaunchTiltX, 0.0f, rotateCounter}, deltaTime);
}

glm::vec3 EnemyProjectile::Aim(glm::vec3* lastAim, bool atLaunch) const {
    const engine::Transform* target = targetTr.Get();
    if (!target) return *lastAim;
    if (wallAttackActive) {
        const PlayerController* base = PlayerController::Instance;
        // At launch this check is skipped, because the last aim is then still the start point and
        // keeping it would give a flight of no length.
        if (!atLaunch && base && base->currentBehaviour == PlayerStates::dead) return *lastAim;
        const engine::Transform* aim = base ? base->projectileTargetTR.Get() : nullptr;
        *lastAim = aim ? aim->position() : target->position();
        return *lastAim;
    }
    // A soldier shot; a shot launched without its soldier stored follows its target object.
    if (const Soldier* unit = soldier.Get(); !atLaunch && unit && !unit->soldierAlive) return *lastAim;
    *lastAim = target->position();
    return *lastAim;
}

engine::Routine EnemyProjectile::Fly() {
    // A target already gone leaves the aim at the start point: the shot arrives at once.
    const glm::vec3 start = transform().position();
    glm::vec3 aim = start;
    // Seeded with the start point, which is what comes back when the target is already gone.
    aim = Aim(&aim, true);
    const float rate = RangeScaledRate(glm::distance(start, aim));
    transform().SetEulerAngles({kLaunchTiltX, transform().eulerAngles().y, FaceAngle(aim, start)});
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    float t = 0.0f;
    const float dip = world().random().Range(kDipLow, kDipHigh);
    while (t < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        t = Advance(t, rate, dt);
        aim = Aim(&aim);
        glm::vec3 at = start + (aim - start) * t;
        // The sine is zero at both ends and one halfway: a dip of 1.5 lowers z by 1.5 at t 0.5 and
        // by nothing on arrival, so the shot still ends on its aim.
        at.z -= dip * std::sin(engine::mathf::kPi * t);
        transform().SetPosition(at);
        TurnTowardsToTarget(aim, dt);
        co_await engine::NextFrame{};
    }
    if (engine::Transform* target = targetTr.Get()) {
        // The hit may remove the target, which is why the handle is read once more before the
        // particle is placed.
        ProjectileHitBehaviour(target);
        if (hitParticleTR.valid())
            if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
                if (engine::Transform* still = targetTr.Get())
                    spawner->HitParticleSpawn(hitParticleTR, still->position(), glm::quat(1, 0, 0, 0));
    }
    ResetThis();
    Despawn();
}

void EnemyProjectile::GoToTargetSpesific() { StartRoutine(Fly()); }
