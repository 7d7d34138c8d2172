#pragma once
// Base of every pooled projectile. The spawn service takes one from the pool, writes the numbers of
// the shot and starts its flight (GoToTargetSpesific); the flight ends in ResetThis and Despawn.
// A family of projectiles (ball flights, direct flights, unit throws, support lobs, enemy shots)
// supplies the flight, the turn rule and the hit through the five virtual operations and builds
// them from the shared pieces below: the critical roll with its damage number, the splash hit,
// the explosion growth, the two progress formulas, aim tracking and the turn building blocks.
//
// Every take from the pool puts the per-shot numbers (ProjectileShot) back to the template's
// values and makes the collider a trigger again, so nothing of a previous shot leaks into the
// next one; then the spawn scale-in starts (half size for 0.25 s, full size 0.25 s later).

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider3D;
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine
class Enemy;
class GunSystem;
class Soldier;
class Target;
class Targeter;

/// The flags of a projectile's flight and contacts.
struct ProjectileFlags {
    bool _isUpdating = false;          ///< the flight is running
    bool hitActive = true;             ///< a contact hit starts the explosion growth
    bool projectileActive = true;      ///< contacts are handled only while set
    bool hitActiveForEnemy = true;     ///< not read
    bool bulletCollisionDetect = false;  ///< template: trigger contacts deal hits
};

/// The numbers and references of one shot: written by the spawn service, read by the flights.
struct ProjectileShot {
    // Read by a flight every frame: first, so that they lie beside the flags just before them.
    float speed = 0.0f;                ///< flight rate (see the progress formulas), 1/s
    float rotationSpeed = 0.0f;        ///< turn or spin rate, degrees per second
    engine::Handle<engine::Transform> targetTr;  ///< the object the final hit goes to
    engine::Handle<Enemy> enemy;       ///< the target's enemy, if any: aim point and alive flag
    engine::Handle<Soldier> soldier;   ///< the target's soldier, if any
    bool iceActive = false;            ///< slow flag of an explosive bullet
    float damage = 0.0f;               ///< base damage of one hit, points
    float damageFactor = 1.0f;         ///< multiplier of the ball family and cannon ball hits
    float criticalRatio = 0.0f;        ///< not read
    float criticalChance = 0.0f;       ///< not read
    float healthRegenAmount = 0.0f;    ///< heal of the soup and steak lobs, percent
    float armorRegenAmount = 0.0f;     ///< armour of the armour lob, points
    float iceTime = 0.0f;              ///< not read
    float attackRange = 0.0f;          ///< range of the firing gun, world units
    int banknoteAmount = 0;            ///< banknotes the gold lob pays
    int banknoteValue = 0;             ///< value of each of those banknotes
    int pieceCount = 0;                ///< not read
    glm::vec3 _targetHighPos{0.0f};    ///< not read
    glm::vec3 _attackPos{0.0f};        ///< end of the first leg of a ball flight, world units
    bool wallAttackActive = false;     ///< an enemy shot flies at the wall
    float attackCooldown = 0.0f;       ///< the gun's interval, seconds; not read
    float explosionRadius = 0.0f;      ///< splash radius and final explosion radius, world units
    engine::Handle<Target> _target;    ///< target marker stored by the coloured-ball spawners
    engine::Handle<Targeter> targeter; ///< not read
    engine::Handle<GunSystem> gunSystem;  ///< the firing gun
    int hitCount = 0;                  ///< not read
    bool strongestWeapon = false;      ///< the gun's hand-throw flag; not read
    bool ballGO_openActive = false;    ///< not read
    float curveFactor = 0.0f;          ///< depth of a ball flight's dip, world units
};

// The flags and the shot come first, right after the component's own fields, and the projectile
// starts on a cache line: a frame of flight reads only its first two lines, the ones a pass over
// components fetches ahead.
class alignas(64) Projectile : public engine::Component, public ProjectileFlags, public ProjectileShot {
public:
    /// Launch tilt about x of every gun's projectiles, degrees.
    static constexpr float kLaunchTiltX = -32.84f;
    /// Explosion growth rate, 1/s (full radius in 1/20 s).
    static constexpr float kExplosionGrowthRate = 20.0f;

    engine::Handle<engine::Rigidbody> _rigidBody;       ///< kinematic in flight, dynamic after a contact hit
    engine::Handle<engine::Collider3D> _collider;       ///< trigger in flight, solid after a contact hit
    engine::Handle<engine::SphereCollider> expCollider; ///< explosion sphere, radius 0 at rest
    engine::Handle<engine::GameObject> ballGO;          ///< child shown or hidden by the purple ball
    glm::vec3 firstScale{0.0f};                         ///< the template's local scale
    bool halfSizeSpawnActive = true;                    ///< enables the spawn scale-in

    // ---- the five operations a family supplies, in slot order ----
    /// Deals this projectile's effect (damage, heal, armour or money) to `targetTR`.
    virtual void ProjectileHitBehaviour(engine::Transform* targetTR) = 0;
    /// Starts the flight; it must end in ResetThis and Despawn.
    virtual void GoToTargetSpesific() = 0;
    /// Called by a contact hit while hitActive is set (the families start the explosion growth).
    virtual void ExplosionSpesific() = 0;
    /// Called first on every trigger contact.
    virtual void OnTriggerEnterSpesific(engine::Collider3D& collider) = 0;
    /// Per-frame turn toward (or spin about) `targetPos`.
    virtual void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) = 0;

    /// Makes the projectile reusable: flags set, not updating, identity rotation, body kinematic,
    /// explosion radius 0.
    void ResetThis();
    /// Returns the object to the pool.
    void Despawn();
    /// hitActive, then GoToTargetSpesific.
    void GoTargetProjectile();
    /// Damage one hit deals on its target before the critical roll, points (what the guns' overkill
    /// guard compares; the ball family scales it by damageFactor).
    virtual float HitDamage() const { return damage; }

    // ---- shared rules ----
    /// The critical roll on `damage` (only with a critical-chance card level above 0: r in 1..100,
    /// critical when card + skill chance >= r, adding card + skill bonus percent). Returns whether
    /// the hit is critical.
    static bool CriticalRoll(float* damage);
    /// A damaging hit on `targetTR`: critical roll, times damageFactor when `scaledByFactor`,
    /// GetDamage on its damage interface, then the damage number at `numberPos`. Nothing happens
    /// when the object has no damage interface. Returns the damage dealt (0 when none).
    float DamageHit(engine::Transform* targetTR, glm::vec3 numberPos, bool scaledByFactor);
    /// ProjectileHitBehaviour on every enemy strictly within `radius` of the projectile (3D), in
    /// list order; the enemies are collected before the first hit.
    void SplashHit(float radius);
    /// Starts the explosion growth, which ends in ResetThis and Despawn.
    void StartExplosionGrowth();

    // ---- flight building blocks ----
    /// Where the target is aimed now: its enemy's aim point, or its own position, while the
    /// object exists and its unit lives; else `lastAim`. Updates `lastAim`.
    glm::vec3 TrackAim(glm::vec3* lastAim) const;
    /// The first aim of a flight: the target's enemy's aim point, or its own position, while the
    /// object exists, whether its unit lives or not (a unit that died still has a place to land
    /// on); else `fallback`.
    glm::vec3 LaunchAim(glm::vec3 fallback) const;
    /// Rate of the range-scaled progress for a launch distance `d0`: attackRange / d0 x speed.
    /// A rate that is zero, negative or not finite makes the flight arrive at once.
    float RangeScaledRate(float d0) const;
    /// Rate of the timed progress: speed.
    float TimedRate() const { return speed; }
    /// One frame of progress: t + rate x dt clamped to [0, 1]; 1 at once for a rate that is not
    /// a positive finite number (the flight could never end).
    static float Advance(float t, float rate, float dt);
    /// z angle, degrees, that points the projectile's up axis from `from` at `aim` in the x-y plane.
    static float FaceAngle(glm::vec3 aim, glm::vec3 from);
    /// Turns toward the goal angles (degrees; the y angle is kept) by at most rotationSpeed x dt.
    void TurnToward(glm::vec3 goalDegrees, float deltaTime);
    /// (launch tilt, current y, face angle of `aim`), degrees: the tilted facing most flights keep.
    glm::vec3 TiltedFacing(glm::vec3 aim) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider3D& other) override;

protected:
    /// Unit alive test of the aim tracking.
    bool TargetLives() const;
    /// The aim point of `target`: its enemy's aim point when `unit` has one, else its position.
    static glm::vec3 AimOf(const engine::Transform& target, const Enemy* unit);

private:
    engine::Routine ScaleIn();
    engine::Routine ExplosionGrowth();
    glm::vec3 tempScale_{0.0f};
    ProjectileShot templateShot_;  // the template's numbers, restored on every take
    bool colliderIsTrigger_ = true;
    std::vector<engine::Handle<Enemy>> splash_;  // reused between splash hits
};
