/*
 * Every public spawn operation here runs the same path: take an instance from the pool, write the
 * caller's numbers into its component, then make the one call that starts it. Take does the pool
 * work and the error log, and TakeLook is its quiet form for effects and texts. Shots go through
 * TakeProjectile, which also records the instance for LastProjectile, then one Store helper where
 * the shot needs its target's component, and finally Launch. Fields have to be written before the
 * start call. State kept between calls is the log of reported templates and the handle to the last
 * projectile.
 */
#include "weapons/BulletSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "flow/Banknote.h"
#include "flow/EnergyPoint.h"
#include "flow/Globals.h"
#include "flow/PointText.h"
#include "flow/StarPoint.h"
#include "units/Enemy.h"
#include "units/Soldier.h"
#include "units/Target.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/Despawner.h"
#include "weapons/FireArea.h"
#include "weapons/GunSystem.h"
#include "weapons/GurzBall.h"
#include "weapons/LightningEffect.h"
#include "weapons/Projectile.h"
#include "weapons/ShadowPosSetter.h"
#include "weapons/ShockWaveParticle.h"
#include "weapons/VoxelPart.h"

namespace {
// glm takes w first, so this is the unit quaternion, no rotation. It serves the spawns whose
// caller gives no rotation or whose rotation is ignored.
const glm::quat kIdentity(1, 0, 0, 0);
}  // namespace

// Yields a ready component or null, so a caller needs just one null check before it writes fields.
// A null result leaves no spawned object behind, because an instance without a T is handed back
// before the return.
template <class T>
T* BulletSpawnManager::Take(const Template& source, glm::vec3 pos, glm::quat rot, bool lookOnly) {
    // An effect or text the scene gave no template is left out; a shot or a reward is not.
    if (!source.valid() && lookOnly) return nullptr;
    // An invalid source gets this far only for a shot or a reward; it becomes a null object and
    // falls through to the log below.
    engine::GameObject* object = source.valid() ? engine::Pool::Get().Spawn(source, pos, rot) : nullptr;
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (component) return component;
    // A scene set-up fault: said once per template, and the object goes straight back.
    const std::string key = "|" + source.name + "|";
    // The bars around the name make the substring search match whole names: a logged "|FireBall|"
    // does not hide a later "|Ball|". The key has no trace of T or of the cause, so one name is
    // reported once, whichever fault came first.
    if (missingLogged_.find(key) == std::string::npos) {
        missingLogged_ += key;
        // A null object means the pool gave nothing, so the template is called unknown or unset;
        // an object without a T means the prefab lacks the component.
        engine::Log::Error("spawn service: template '", source.name, "' ",
                           object ? "lacks the component its operation fills" : "is unknown or unset");
    }
    // The instance was already taken from the pool, so it must be returned on this path; the
    // caller sees null and could not do it.
    if (object) engine::Pool::Get().Despawn(object);
    return nullptr;
}

// Differs from Take in one case: an unset template returns null with no log line. A template that
// is set but unknown, or that lacks T, is still reported.
template <class T>
T* BulletSpawnManager::TakeLook(const Template& source, glm::vec3 pos, glm::quat rot) {
    return Take<T>(source, pos, rot, true);
}

// ---- projectiles ----

Projectile* BulletSpawnManager::TakeProjectile(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot,
                                               Transform* targetTr, bool withGunFlag) {
    // Cleared before the take, so a failed shot leaves LastProjectile null instead of pointing at
    // the shot before it.
    lastProjectile_ = nullptr;
    Projectile* projectile = Take<Projectile>(source, pos, rot);
    if (!projectile) return nullptr;
    // Recorded before the launch, so LastProjectile already answers while GoToTargetSpesific runs.
    // Should that call fire another projectile through this service, the newer one takes this
    // place.
    lastProjectile_ = projectile;
    // Must be written before the Store helpers run, since they read the target back from the
    // projectile and not from the caller.
    projectile->targetTr = targetTr;
    // Written even when gun is null, which clears the gun of an earlier use of the same pooled
    // instance.
    projectile->gunSystem = gun;
    // Without a gun, or with withGunFlag false, the strongestWeapon field is not touched here.
    if (gun && withGunFlag) projectile->strongestWeapon = gun->strongestWeapon;
    return projectile;
}

// Caches the target's Enemy on the projectile. Null is stored when there is no target or it
// carries no Enemy, so a reused instance does not keep the enemy of its previous flight.
void BulletSpawnManager::StoreEnemy(Projectile& projectile) {
    Transform* target = projectile.targetTr.Get();
    projectile.enemy = target ? target->gameObject().GetComponent<Enemy>() : nullptr;
}

// Same lookup for shots aimed at soldiers; it leaves the enemy and _target fields as they are.
void BulletSpawnManager::StoreSoldier(Projectile& projectile) {
    Transform* target = projectile.targetTr.Get();
    projectile.soldier = target ? target->gameObject().GetComponent<Soldier>() : nullptr;
}

// Same lookup for the coloured balls, which work with the target's Target component in place of
// its Enemy.
void BulletSpawnManager::StoreTarget(Projectile& projectile) {
    Transform* target = projectile.targetTr.Get();
    projectile._target = target ? target->gameObject().GetComponent<Target>() : nullptr;
}

// Last step of a projectile operation. All numbers and the looked-up component must be in place by
// now, because the flight starts inside this call.
void BulletSpawnManager::Launch(Projectile& projectile) {
    // Set ahead of the start call so that the flight code finds the flag already on.
    projectile.hitActive = true;
    projectile.GoToTargetSpesific();
}

// Fills its own fields instead of using BallFlight: the shot starts at pos itself, and the
// explosion radius, curve factor and _attackPos are not written.
void BulletSpawnManager::SpawnCrossBow(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                       Transform* targetTr, float speed, float rotSpeed, float dmg, float attackRange,
                                       float _damageFactor) {
    Projectile* p = TakeProjectile(gun, projectileTR, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->attackRange = attackRange;
    p->damageFactor = _damageFactor;
    StoreEnemy(*p);
    Launch(*p);
}

// Shared body of the cannon, sapan, triple cannon and catapult shots. The instance appears at
// firstCreatePos, while pos is handed on as _attackPos, so swapping the two vectors compiles but
// moves the start of the shot.
void BulletSpawnManager::BallFlight(GunSystem* gun, const Template& source, glm::vec3 firstCreatePos, glm::vec3 pos,
                                    glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                                    float attackRange, float explosionRadius, float curveFactor, float damageFactor,
                                    bool withInterval, bool* iceActive) {
    Projectile* p = TakeProjectile(gun, source, firstCreatePos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->attackRange = attackRange;
    p->explosionRadius = explosionRadius;
    p->curveFactor = curveFactor;
    p->damageFactor = damageFactor;
    p->_attackPos = pos;
    // A null pointer means the operation has no ice setting and leaves the field alone; a pointer
    // to false does write false. A plain bool could not tell these two cases apart.
    if (iceActive) p->iceActive = *iceActive;
    // Needs both the request and a gun, because the interval is read from the gun at the moment of
    // firing.
    if (gun && withInterval) p->attackCooldown = gun->AttackInterval();
    StoreEnemy(*p);
    Launch(*p);
}

// Takes the explosion radius before the curve factor, the same order as BallFlight. The sapan and
// triple cannon take them the other way round, and as both are floats the compiler does not notice
// a mix-up.
void BulletSpawnManager::SpawnCannon(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                     glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                     float dmg, float attackRange, float explosionRadius, float curveFactor,
                                     float _damageFactor) {
    BallFlight(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg, attackRange,
               explosionRadius, curveFactor, _damageFactor, false, nullptr);
}

// Here the curve factor comes before the explosion radius, so the two change places in the call
// below. Keep that swap when editing: passing 0.5 and 3 in the wrong order would give a radius of
// 0.5 and a curve of 3.
void BulletSpawnManager::SpawnSapan(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                    glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                    float dmg, float attackRange, float curveFactor, float explosionRadius,
                                    float _damageFactor) {
    BallFlight(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg, attackRange,
               explosionRadius, curveFactor, _damageFactor, false, nullptr);
}

// Uses the sapan's parameter order, curve factor first, and the same swap on the way into
// BallFlight. It launches a single projectile per call.
void BulletSpawnManager::SpawnCannonTriple(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                           glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed,
                                           float rotSpeed, float dmg, float attackRange, float curveFactor,
                                           float explosionRadius, float _damageFactor) {
    BallFlight(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg, attackRange,
               explosionRadius, curveFactor, _damageFactor, false, nullptr);
}

// The one BallFlight caller that asks for the gun's attack interval and passes an ice flag.
void BulletSpawnManager::SpawnCatapult(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                       glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                       float dmg, float attackRange, float explosionRadius, float curveFactor,
                                       float _damageFactor, bool iceActive) {
    // The address is that of the by-value parameter, valid for the length of this call; BallFlight
    // copies the value out and does not keep the pointer.
    BallFlight(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg, attackRange,
               explosionRadius, curveFactor, _damageFactor, true, &iceActive);
}

// Like BallFlight but without a curve factor, ice flag or cooldown. Note the order: the explosion
// radius comes before the attack range.
void BulletSpawnManager::SpawnBomb(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                   glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                   float dmg, float explosionRadius, float attackRange, float _damageFactor) {
    Projectile* p = TakeProjectile(gun, projectileTR, firstCreatePos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->attackRange = attackRange;
    p->explosionRadius = explosionRadius;
    p->damageFactor = _damageFactor;
    p->_attackPos = pos;
    StoreEnemy(*p);
    Launch(*p);
}

// Takes the attack range before the explosion radius, the reverse of SpawnBomb, so the two are
// swapped in the call.
void BulletSpawnManager::SpawnBoomerang(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                        glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                        float dmg, float attackRange, float explosionRadius, float _damageFactor) {
    // SpawnBomb is virtual, so an override of it also receives the boomerang shots.
    SpawnBomb(gun, projectileTR, firstCreatePos, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius, attackRange,
              _damageFactor);
}

// Mirrors the catapult's fields for a shot at soldiers: it looks up the target's Soldier in place
// of its Enemy and carries a wall-attack flag instead of the ice flag.
void BulletSpawnManager::SpawnEnemyGun(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                       glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                       float dmg, float attackRange, float explosionRadius, float curveFactor,
                                       float _damageFactor, bool wallAttack) {
    Projectile* p = TakeProjectile(gun, projectileTR, firstCreatePos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->attackRange = attackRange;
    p->explosionRadius = explosionRadius;
    p->curveFactor = curveFactor;
    p->damageFactor = _damageFactor;
    p->_attackPos = pos;
    p->wallAttackActive = wallAttack;
    // The cooldown keeps its present value when there is no gun to ask.
    if (gun) p->attackCooldown = gun->AttackInterval();
    StoreSoldier(*p);
    Launch(*p);
}

// Makes no component lookup, so enemy, soldier and _target are left untouched; the target travels
// as targetTr alone.
void BulletSpawnManager::SpawnEnemyProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos,
                                              glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                              float dmg, float explosionRadius) {
    Projectile* p = TakeProjectile(gun, projectileTR, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->explosionRadius = explosionRadius;
    Launch(*p);
}

// Shared body of the simple throws. It writes no attack range or damage factor, and a null
// explosionRadius leaves that field alone too, so those values are not this function's to set.
void BulletSpawnManager::UnitThrow(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot,
                                   Transform* targetTr, float speed, float rotSpeed, float dmg, bool withGunFlag,
                                   float* explosionRadius) {
    Projectile* p = TakeProjectile(gun, source, pos, rot, targetTr, withGunFlag);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    if (explosionRadius) p->explosionRadius = *explosionRadius;
    StoreEnemy(*p);
    Launch(*p);
}

// The one throw that does not copy the gun's strongestWeapon flag; the gun itself is still stored
// on the projectile.
void BulletSpawnManager::SpawnBossProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos,
                                             glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                             float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, false, nullptr);
}

void BulletSpawnManager::SpawnStone(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                    Transform* targetTr, float speed, float rotSpeed, float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

void BulletSpawnManager::SpawnBone(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                   Transform* targetTr, float speed, float rotSpeed, float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

void BulletSpawnManager::SpawnSpear(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                    Transform* targetTr, float speed, float rotSpeed, float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

void BulletSpawnManager::SpawnBanana(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                     Transform* targetTr, float speed, float rotSpeed, float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

void BulletSpawnManager::SpawnMachineProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos,
                                                glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                                float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

void BulletSpawnManager::SpawnSickle(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                     Transform* targetTr, float speed, float rotSpeed, float dmg) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, nullptr);
}

// The one throw with a radius, passed by address for the length of the call; a radius of 0 is
// still written, unlike a null pointer.
void BulletSpawnManager::SpawnTorch(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                    Transform* targetTr, float speed, float rotSpeed, float dmg,
                                    float explosionRadius) {
    UnitThrow(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, true, &explosionRadius);
}

// Writes a heal amount in place of damage and looks up no component, so the receiver is known
// through targetTr alone.
void BulletSpawnManager::SpawnSteak(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                    Transform* targetTr, float speed, float rotSpeed, float healthRegenAmount) {
    Projectile* p = TakeProjectile(gun, projectileTR, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->healthRegenAmount = healthRegenAmount;
    Launch(*p);
}

void BulletSpawnManager::SpawnSoup(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                   Transform* targetTr, float speed, float rotSpeed, float healthRegenAmount) {
    // Goes through the virtual SpawnSteak, so overriding that one changes soup as well.
    SpawnSteak(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, healthRegenAmount);
}

// Same shape as SpawnSteak, but the amount goes into armorRegenAmount; healthRegenAmount is not
// written.
void BulletSpawnManager::SpawnArmor(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                    Transform* targetTr, float speed, float rotSpeed, float armorRegenAmount) {
    Projectile* p = TakeProjectile(gun, projectileTR, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->armorRegenAmount = armorRegenAmount;
    Launch(*p);
}

// Carries the reward as two integers, a note count and a value, which are stored separately and
// not multiplied here.
void BulletSpawnManager::SpawnGoldProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos,
                                             glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                             int banknoteAmount, int banknoteValue) {
    Projectile* p = TakeProjectile(gun, projectileTR, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->banknoteAmount = banknoteAmount;
    p->banknoteValue = banknoteValue;
    Launch(*p);
}

void BulletSpawnManager::SpawnAbility(const Template& projectileTR, glm::vec3 pos, glm::quat rot, Transform* targetTr,
                                      float speed, float rotSpeed, float dmg, float attackRange) {
    // The null gun is written to the projectile as well, so a pooled instance does not keep the
    // gun of an earlier shot.
    Projectile* p = TakeProjectile(nullptr, projectileTR, pos, rot, targetTr, false);
    if (!p) return;
    // Set explicitly because no caller value or gun supplies a factor here.
    p->damageFactor = 1.0f;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    p->attackRange = attackRange;
    StoreEnemy(*p);
    Launch(*p);
}

// Applies the factor first and then adds expRadiusValue as a percentage of the result. With radius
// 2, factor 1.5 and value 20: scaled is 3, the bonus is 20 x 3 / 100 = 0.6, and the result is 3.6.
// A value of 0 leaves the scaled radius unchanged.
float BulletSpawnManager::ScaledExplosionRadius(float explosionRadius) {
    const float scaled = explosionRadius * Globals::defaultExplosionFactor;
    return scaled + Globals::expRadiusValue * scaled / 100.0f;
}

// Prepares a ball but does not launch it, so that the green, blue and purple variants can add
// their own fields first. The caller must call Launch itself; *made is null when no projectile
// could be taken.
void BulletSpawnManager::ColouredBall(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot,
                                      Transform* targetTr, float speed, float rotSpeed, float dmg,
                                      float explosionRadius, Projectile** made) {
    *made = nullptr;
    Projectile* p = TakeProjectile(gun, source, pos, rot, targetTr, true);
    if (!p) return;
    p->speed = speed;
    p->rotationSpeed = rotSpeed;
    p->damage = dmg;
    // Scaled here once, so callers pass the unscaled radius; passing an already scaled one would
    // apply the factor and the bonus twice.
    p->explosionRadius = ScaledExplosionRadius(explosionRadius);
    StoreTarget(*p);
    *made = p;
}

// Needs no field beyond the shared ones, so it launches straight away. The orange and yellow balls
// run through this virtual method, and an override of it sees them too.
void BulletSpawnManager::SpawnRedBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                      Transform* targetTr, float speed, float rotSpeed, float dmg,
                                      float explosionRadius) {
    Projectile* p = nullptr;
    ColouredBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius, &p);
    if (p) Launch(*p);
}

void BulletSpawnManager::SpawnOrangeBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                         Transform* targetTr, float speed, float rotSpeed, float dmg,
                                         float explosionRadius) {
    SpawnRedBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius);
}

void BulletSpawnManager::SpawnYellowBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                         Transform* targetTr, float speed, float rotSpeed, float dmg,
                                         float explosionRadius) {
    SpawnRedBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius);
}

// The heal amount is added between preparing and launching, so it is in place when the flight
// starts.
void BulletSpawnManager::SpawnGreenBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                        Transform* targetTr, float speed, float rotSpeed, float dmg,
                                        float explosionRadius, float healthRegenAmount) {
    Projectile* p = nullptr;
    ColouredBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius, &p);
    if (!p) return;
    p->healthRegenAmount = healthRegenAmount;
    Launch(*p);
}

// Follows the green ball's pattern, with the freeze time as the extra field.
void BulletSpawnManager::SpawnBlueBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                       Transform* targetTr, float speed, float rotSpeed, float dmg,
                                       float explosionRadius, float iceTime) {
    Projectile* p = nullptr;
    ColouredBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius, &p);
    if (!p) return;
    p->iceTime = iceTime;
    Launch(*p);
}

void BulletSpawnManager::SpawnPurpleBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                         Transform* targetTr, float speed, float rotSpeed, float dmg,
                                         float explosionRadius, glm::vec3 _targetHighPos, int pieceCount,
                                         bool ballGOOpenActive) {
    Projectile* p = nullptr;
    ColouredBall(gun, projectileTR, pos, rot, targetTr, speed, rotSpeed, dmg, explosionRadius, &p);
    if (!p) return;
    p->_targetHighPos = _targetHighPos;
    p->pieceCount = pieceCount;
    p->ballGO_openActive = ballGOOpenActive;
    // The ball object is switched to match the flag before the launch, and a projectile without
    // one skips this step. Passing false hides it, which also undoes a visible state from an
    // earlier use.
    if (engine::GameObject* ball = p->ballGO.Get()) ball->SetActive(ballGOOpenActive);
    Launch(*p);
}

// ---- effects ----

void BulletSpawnManager::HitParticleSpawn(const Template& hitParticleTR, glm::vec3 pos, glm::quat rot) {
    // Goes to the pool directly instead of through TakeLook, because the particle component is
    // optional here: an object without one stays spawned and nothing is logged.
    if (!hitParticleTR.valid()) return;
    engine::GameObject* object = engine::Pool::Get().Spawn(hitParticleTR, pos, rot);
    if (!object) return;
    if (auto* particle = object->GetComponent<BulletExplosionParticle>()) particle->ParticlePlay();
}

void BulletSpawnManager::ShockWaveParticleSpawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot) {
    if (auto* wave = TakeLook<ShockWaveParticle>(projectileTR, pos, rot)) wave->SpawnDeactivator();
}

// Same component as the fixed-size wave; the start call alone, Growing instead of
// SpawnDeactivator, makes the difference.
void BulletSpawnManager::ShockWaveParticle_Growing_Spawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot) {
    if (auto* wave = TakeLook<ShockWaveParticle>(projectileTR, pos, rot)) wave->Growing();
}

void BulletSpawnManager::Lighting_Effect_Spawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                               Transform* target) {
    if (auto* bolt = TakeLook<LightningEffect>(projectileTR, pos, rot)) bolt->EffectActive(target);
}

// The Despawner is what ends the effect, so a template without one is logged and handed straight
// back rather than left in the scene with no timer.
void BulletSpawnManager::TimedParticle(const Template& source, glm::vec3 pos, float seconds) {
    if (auto* despawner = TakeLook<Despawner>(source, pos, kIdentity)) despawner->DeSpawnTimer(seconds);
}

void BulletSpawnManager::HealthParticle(glm::vec3 pos, float _time) { TimedParticle(healthParticle_TR, pos, _time); }

void BulletSpawnManager::DeadParticle(glm::vec3 pos, float _time) { TimedParticle(deadParticle_TR, pos, _time); }

void BulletSpawnManager::SpawnSnow(glm::vec3 pos, float _time) { TimedParticle(snowStorm_TR, pos, _time); }

// ---- floating texts ----

void BulletSpawnManager::DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy) {
    PointText* text = TakeLook<PointText>(pointText_TR, pos, kIdentity);
    if (!text) return;
    // Written before PointInit so that the value is there when the text is set up.
    text->pointValue = damageValue;
    text->PointInit(criticalActive, isEnemy);
    // The scale follows criticalActive alone, so a critical number with isEnemy set is 1.5 too.
    // The plain case writes 1 explicitly, because a pooled text may still have the larger scale
    // from an earlier critical.
    text->transform().SetLocalScale(glm::vec3(criticalActive ? kCriticalNumberScale : 1.0f));
}

void BulletSpawnManager::HealthAddPointSpawn(glm::vec3 pos, int healthRegenAmount) {
    PointText* text = TakeLook<PointText>(pointText_TR, pos, kIdentity);
    if (!text) return;
    text->pointValue = healthRegenAmount;
    text->PointInitHealth();
}

// Common path of the text labels; its callers differ just in the template they pick. Colour and
// string go in before PointInitString sets up the text.
void BulletSpawnManager::Label(const Template& source, glm::vec3 pos, const std::string& value, glm::vec4 color) {
    PointText* text = TakeLook<PointText>(source, pos, kIdentity);
    if (!text) return;
    text->_color = color;
    text->pointString = value;
    text->PointInitString();
}

void BulletSpawnManager::MergeLevelPointSpawn(glm::vec3 pos, std::string pointValue, glm::vec4 _color) {
    Label(pointText_TR, pos, pointValue, _color);
}

void BulletSpawnManager::PointSpawnExtraHealth(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color) {
    Label(pointTextExtraHealth_TR, pos, pointValue, _color);
}

void BulletSpawnManager::PointSpawnExtraDamage(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color) {
    Label(pointTextExtraDamage_TR, pos, pointValue, _color);
}

void BulletSpawnManager::PointSpawnExtraAttackSpeed(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color) {
    Label(pointTextExtraAttackSpeed_TR, pos, pointValue, _color);
}

// ---- reward pickups ----

void BulletSpawnManager::MoneySpawn(const Template& banknote, glm::vec3 pos, glm::quat rot,
                                    engine::Transform* targetTR, int banknoteValue, bool shakeActive,
                                    bool scaleActive, bool moneyEarnActive) {
    // Uses Take and not TakeLook, so a missing banknote template is logged: a lost reward should
    // not pass unseen. No money is credited here when that happens.
    Banknote* note = Take<Banknote>(banknote, pos, rot);
    if (!note) return;
    note->banknotValue = banknoteValue;
    note->targetTR = targetTR;
    note->MoneyStart(shakeActive, scaleActive, moneyEarnActive);
}

void BulletSpawnManager::EnergySpawn(const Template& energy, glm::vec3 pos, glm::quat rot,
                                     engine::Transform* targetTR, int banknoteValue, bool shakeActive,
                                     bool scaleActive) {
    EnergyPoint* point = Take<EnergyPoint>(energy, pos, rot);
    if (!point) return;
    point->banknotValue = banknoteValue;
    point->targetTR = targetTR;
    point->MoneyStart(shakeActive, scaleActive);
}

// Follows the money and energy pattern, except that it has no scale option and starts through
// Star_Start.
void BulletSpawnManager::StarSpawn(const Template& star, glm::vec3 pos, glm::quat rot, engine::Transform* targetTR,
                                   int banknoteValue, bool shakeActive) {
    StarPoint* point = Take<StarPoint>(star, pos, rot);
    if (!point) return;
    point->banknotValue = banknoteValue;
    point->targetTR = targetTR;
    point->Star_Start(shakeActive);
}

// ---- the gurz ball ----

void BulletSpawnManager::GurzBallSpawn(const Template& gurzBallTR, glm::vec3 pos, glm::quat rot, float _damage) {
    // Also taken with the logging form, since this ball deals damage and is not a mere effect.
    GurzBall* ball = Take<GurzBall>(gurzBallTR, pos, rot);
    if (!ball) return;
    ball->_damage = _damage;
    ball->GurzStart();
}

// ---- voxel shadows ----

void BulletSpawnManager::ShadowSpawn(Transform* parentTR, VoxelPart* voxelPart, glm::vec3 pos, glm::quat,
                                     float shadowSize) {
    ShadowPosSetter* shadow = TakeLook<ShadowPosSetter>(shadowTR, pos, kIdentity);
    if (!shadow) return;
    shadow->transform().SetLocalScale(glm::vec3(shadowSize));
    // Turned off before FirstPosCalculate, which is called explicitly once at the end, after the
    // scale and parent are in place.
    shadow->shadowPosCalculateActive = false;
    shadow->parentTR = parentTR;
    // A null piece is accepted; the shadow is then still placed, but no piece refers to it.
    if (voxelPart) voxelPart->shadowTR = &shadow->transform();
    shadow->FirstPosCalculate();
}

// ---- ball flights ----

Projectile* BulletSpawnManager::LastProjectile() const { return lastProjectile_.Get(); }

// Treated as an effect: an unset template is skipped without a log line.
void BulletSpawnManager::FireAreaSpawn(const Template& fireAreaTR, glm::vec3 pos, glm::quat rot, float) {
    if (auto* area = TakeLook<FireArea>(fireAreaTR, pos, rot)) area->FireStart();
}
