/*
 * Supplies the pool life cycle, contact handling, damage rules and aiming math that concrete
 * projectiles combine into flights. OnCreate records the template's numbers and OnEnable writes
 * them back, so shot values must be set after the object is enabled. From there a flight advances
 * its progress and aim each frame, and hits run through DamageHit or SplashHit. Targets are held
 * as handles and resolved at each use, since they can vanish between frames.
 */
#include "weapons/Projectile.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/IDamageable.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"
#include "units/Target.h"
#include "weapons/BulletSpawnManager.h"

namespace {
constexpr float kScaleInHold = 0.25f;  // seconds at half size
constexpr float kScaleInRate = 4.0f;   // growth to full size, 1/s
}  // namespace

void Projectile::OnCreate() {
    if (halfSizeSpawnActive) {
        firstScale = transform().localScale();
        tempScale_ = firstScale * 0.5f;
    }
    // Slices out just the ProjectileShot part; the flags and component handles are not in this
    // copy. It has to be taken before a spawner writes shot values, or those would become the
    // template.
    templateShot_ = static_cast<const ProjectileShot&>(*this);
    if (const engine::Collider3D* collider = _collider.Get()) colliderIsTrigger_ = collider->isTrigger;
    // The explosion sphere rests from the start (see OnEnable): turned off before its own enable
    // runs, it is never listed by the physics until its first growth, and a physics step does not
    // walk past it on every projectile.
    if (engine::SphereCollider* sphere = expCollider.Get()) sphere->SetEnabled(false);
}

void Projectile::OnEnable() {
    static_cast<ProjectileShot&>(*this) = templateShot_;
    // The explosion sphere at rest has radius 0 and takes no part in contacts until it grows
    // (a resting sphere costs every physics step as much as a flying one).
    if (engine::SphereCollider* sphere = expCollider.Get()) sphere->SetEnabled(false);
    // The trigger setting lives on the collider, outside ProjectileShot, so the copy above does
    // not restore it after a contact hit made it solid.
    if (engine::Collider3D* collider = _collider.Get()) collider->isTrigger = colliderIsTrigger_;
    if (halfSizeSpawnActive) StartRoutine(ScaleIn());
}

engine::Routine Projectile::ScaleIn() {
    transform().SetLocalScale(tempScale_);
    co_await engine::WaitForSeconds(kScaleInHold);
    float c = 0.0f;
    do {
        // Growth of 4 per second fills c in 0.25 s; at c = 0.5 the scale is 75% of full size.
        c = engine::mathf::Clamp01(c + kScaleInRate * world().deltaTime());
        transform().SetLocalScale(glm::mix(tempScale_, firstScale, c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}

// Must run before the object is reused: these flags are not part of the template copy in OnEnable,
// so a value left here would carry into the next shot.
void Projectile::ResetThis() {
    hitActive = true;
    projectileActive = true;
    hitActiveForEnemy = true;
    _isUpdating = false;
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    if (engine::Rigidbody* body = _rigidBody.Get()) body->isKinematic = true;
    if (engine::SphereCollider* sphere = expCollider.Get()) {
        sphere->radius = 0.0f;
        sphere->SetEnabled(false);
    }
}

void Projectile::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

void Projectile::GoTargetProjectile() {
    hitActive = true;
    GoToTargetSpesific();
}

void Projectile::OnTriggerEnter(engine::Collider3D& other) {
    OnTriggerEnterSpesific(other);
    // The family's own handler above has already run, so these tests gate the shared contact hit
    // alone.
    if (!bulletCollisionDetect || !projectileActive) return;
    Target* target = other.gameObject().GetComponent<Target>();
    if (!target || !target->targetAlive) return;
    // The growth starts before the hit is dealt. Once the body is dynamic and the collider solid,
    // ResetThis and the next OnEnable are what turn them back.
    if (hitActive) ExplosionSpesific();
    if (engine::Rigidbody* body = _rigidBody.Get()) body->isKinematic = false;
    if (engine::Collider3D* collider = _collider.Get()) collider->isTrigger = false;
    ProjectileHitBehaviour(&target->transform());
}

void Projectile::StartExplosionGrowth() { StartRoutine(ExplosionGrowth()); }

engine::Routine Projectile::ExplosionGrowth() {
    if (engine::SphereCollider* sphere = expCollider.Get()) sphere->SetEnabled(true);
    float c = 0.0f;
    do {
        c += kExplosionGrowthRate * world().deltaTime();
        // The sphere is looked up anew each frame because the handle may go empty across a yield.
        // c may overshoot 1, so the clamp keeps the radius within explosionRadius.
        if (engine::SphereCollider* sphere = expCollider.Get())
            sphere->radius = engine::mathf::Clamp01(c) * explosionRadius;
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    if (engine::SphereCollider* sphere = expCollider.Get()) sphere->radius = 0.0f;
    projectileActive = false;
    ResetThis();
    Despawn();
}

bool Projectile::CriticalRoll(float* damage) {
    if (Globals::criticalChanceLevel <= 0) return false;
    const int roll = engine::World::Get().random().RangeInclusive(1, 100);
    // With a summed chance of 25, rolls 1 to 25 are critical and 26 to 100 are not. A bonus of 50
    // then turns 20 damage into 30.
    if (Globals::criticalChanceUpgradeValue + Globals::criticalChanceAbility < float(roll)) return false;
    const float bonus = Globals::criticalDamageUpgradeValue + Globals::criticalAbility;
    *damage += *damage * bonus / 100.0f;
    return true;
}

float Projectile::DamageHit(engine::Transform* targetTR, glm::vec3 numberPos, bool scaledByFactor) {
    if (!targetTR) return 0.0f;
    IDamageable* damageable = DamageableOf(targetTR->gameObject());
    if (!damageable) return 0.0f;
    float dealt = damage;
    const bool critical = CriticalRoll(&dealt);
    // Applied after the critical bonus: 20 base, 50 bonus and a factor of 2 give 60.
    if (scaledByFactor) dealt *= damageFactor;
    damageable->GetDamage(dealt, &transform(), 0, 0);
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->DamagePointSpawn(numberPos, int(std::trunc(dealt)), critical, false);
    return dealt;
}

void Projectile::SplashHit(float radius) {
    std::vector<engine::Handle<Enemy>> hits;
    // The member is left empty while hits are dealt, so a nested splash on this projectile would
    // fill its own list and not disturb this loop.
    hits.swap(splash_);  // keeps the buffer's capacity from one splash to the next
    hits.clear();
    if (const PlayerManager* registry = PlayerManager::Instance) {
        const glm::vec3 at = transform().position();
        for (const auto& entry : registry->enemyList)
            if (const Enemy* unit = entry.Get())
                if (glm::distance(unit->transform().position(), at) < radius) hits.push_back(entry);
    }
    // Each handle is resolved again here, since an earlier hit in the same splash may have removed
    // a later enemy.
    for (const auto& entry : hits)
        if (Enemy* unit = entry.Get()) ProjectileHitBehaviour(&unit->transform());
    hits.clear();
    splash_.swap(hits);
}

// An enemy takes precedence over a soldier, and a target with neither counts as living for as long
// as its object exists.
bool Projectile::TargetLives() const {
    if (!targetTr) return false;
    if (const Enemy* unit = enemy.Get()) return unit->enemyAlive;
    if (const Soldier* unit = soldier.Get()) return unit->soldierAlive;
    return true;
}

// Each handle is resolved once: the alive test and the aim read the same target and unit.
glm::vec3 Projectile::TrackAim(glm::vec3* lastAim) const {
    const engine::Transform* target = targetTr.Get();
    if (!target) return *lastAim;
    const Enemy* unit = enemy.Get();
    if (unit) {
        // A dead unit freezes the aim at its last living position, even while its object is still
        // there.
        if (!unit->enemyAlive) return *lastAim;
    } else if (const Soldier* soldierUnit = soldier.Get(); soldierUnit && !soldierUnit->soldierAlive) {
        return *lastAim;
    }
    *lastAim = AimOf(*target, unit);
    return *lastAim;
}

glm::vec3 Projectile::LaunchAim(glm::vec3 fallback) const {
    const engine::Transform* target = targetTr.Get();
    return target ? AimOf(*target, enemy.Get()) : fallback;
}

glm::vec3 Projectile::AimOf(const engine::Transform& target, const Enemy* unit) {
    const engine::Transform* point = unit ? unit->projectileTargetTR.Get() : nullptr;
    return (point ? *point : target).position();
}

// Closer targets are reached sooner: range 10, distance 5 and speed 1 give a rate of 2, thus half
// a second. A zero distance yields infinity or NaN, which Advance turns into immediate arrival.
float Projectile::RangeScaledRate(float d0) const { return attackRange / d0 * speed; }

float Projectile::Advance(float t, float rate, float dt) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends the
    // flight.
    if (!(rate > 0.0f) || !std::isfinite(rate)) return 1.0f;
    return engine::mathf::Clamp01(t + rate * dt);
}

float Projectile::FaceAngle(glm::vec3 aim, glm::vec3 from) {
    // Arguments are x first, then y, so the angle is measured from the up axis: an aim straight up
    // gives 0 and one straight right gives -90.
    return -engine::mathf::Atan2Deg(aim.x - from.x, aim.y - from.y);
}

void Projectile::TurnToward(glm::vec3 goalDegrees, float deltaTime) {
    // Overwriting the goal's y with the current one leaves just x and z to turn, whatever y the
    // caller passed.
    goalDegrees.y = engine::QuatToEulerY(transform().rotation());
    const glm::quat goal = engine::EulerToQuat(goalDegrees);
    transform().SetRotation(engine::mathf::RotateTowards(transform().rotation(), goal, rotationSpeed * deltaTime));
}

glm::vec3 Projectile::TiltedFacing(glm::vec3 aim) const {
    return {kLaunchTiltX, transform().eulerAngles().y, FaceAngle(aim, transform().position())};
}
