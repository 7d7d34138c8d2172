/*
 * Runs the stab as one coroutine: Thrust turns progress t into a half sine, places the weapon
 * between a fixed start and a movable thrust point, and calls ProjectileHitBehaviour once past
 * half time. Clearing _isUpdating during the flight ends the loop early, yet the weapon is still
 * reset and despawned.
 */
#include "weapons/MeleeThrustProjectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "units/IDamageable.h"

namespace {
constexpr float kFullTilt = -60.0f;  // degrees about z at full reach, times the side
}  // namespace

void MeleeThrustProjectile::GoToTargetSpesific() { StartRoutine(Thrust()); }

void MeleeThrustProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    IDamageable* damageable = targetTR ? DamageableOf(targetTR->gameObject()) : nullptr;
    if (!damageable) return;
    // Read before GetDamage, because the hit itself may change the answer; TallyHit needs the
    // state from before it.
    const bool alive = EnemyAlive(targetTR);
    float dealt = damage;
    CriticalRoll(&dealt);
    damageable->GetDamage(dealt, &transform(), 0, 0);
    TallyHit(targetTR, alive);
}

void MeleeThrustProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    const glm::quat tilt = engine::EulerToQuat({0.0f, 0.0f, kFullTilt * SideOf(targetPos)});
    // The slerp starts from identity, not from the current rotation, so the tilt follows the
    // fraction back down on the return.
    transform().SetRotation(glm::slerp(glm::quat(1, 0, 0, 0), tilt, engine::mathf::Clamp01(deltaTime)));
}

engine::Routine MeleeThrustProjectile::Thrust() {
    // The aim as the thrust is launched, kept should the target go during the launch frame.
    glm::vec3 tracked = LaunchAim(transform().position());
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    const glm::vec3 start = transform().position();
    tracked = LaunchAim(tracked);
    glm::vec3 aim = tracked;
    // With the aim 3 units away, a share of 1.5 puts reach 3 - 3 / 1.5 = 1 unit from start; the
    // tracking share of 2 puts it at 1.5.
    glm::vec3 reach = aim - (aim - start) / launchShare;
    float t = 0.0f;
    bool hitDue = true;
    while (true) {
        if (!_isUpdating) break;
        t = Advance(t, TimedRate(), world().deltaTime());
        const float f = std::clamp(std::sin(engine::mathf::kPi * t), 0.0f, 1.0f);
        if (TargetLives()) {
            aim = TrackAim(&tracked);
            reach = aim - (aim - start) / trackShare;
        }
        transform().SetPosition(start + (reach - start) * f);
        TurnTowardsToTarget(reach, f);
        if (hitDue && t > 0.5f) {
            hitDue = false;
            if (engine::Transform* target = targetTr.Get()) {
                ProjectileHitBehaviour(target);
                // Resolved again because the hit may have removed the target.
                if (engine::Transform* still = targetTr.Get()) HitParticleAt(still->position());
            }
        }
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    ResetThis();
    Despawn();
}
