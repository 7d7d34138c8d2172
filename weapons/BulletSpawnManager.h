#pragma once
// The spawn service: the one part of the game that takes short-lived objects out of the object
// pool. Each operation takes an instance of a template at a position and rotation, copies the
// caller's numbers into the component the template carries and starts it; every object returns
// itself to the pool when it is done. The service keeps nothing between calls.
//
// Projectile operations write the target, the numbers of their row and the firing gun, look up
// the target's Enemy, Soldier or Target where their row says so (cleared when it has none), set
// hitActive and call GoToTargetSpesific. The damage a gun computed is the damage the projectile
// deals. A template that is unknown or lacks its component is logged once (the object goes back
// at once); an effect or text whose template the scene left unset is skipped.
// Operations are virtual so tests can observe the calls.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GunSystem;
class Projectile;
class VoxelPart;

class BulletSpawnManager : public Singleton<BulletSpawnManager> {
public:
    using Template = engine::Template;
    using Transform = engine::Transform;

    /// Local scale of a critical damage number (a plain one is 1).
    static constexpr float kCriticalNumberScale = 1.5f;

    Template deadParticle_TR;                ///< death particle (carries a Despawner)
    Template healthParticle_TR;              ///< heal particle (carries a Despawner)
    Template snowStorm_TR;                   ///< snow storm of a frozen enemy (carries a Despawner)
    Template pointTextExtraHealth_TR;        ///< label of an extra-health boost (carries a PointText)
    Template pointTextExtraDamage_TR;        ///< label of an extra-damage boost
    Template pointTextExtraAttackSpeed_TR;   ///< label of an extra-attack-speed boost
    Template shadowTR;                       ///< sprite shadow of a voxel piece
    Template pointText_TR;                   ///< floating number or label (carries a PointText)

    // ---- projectiles (positions world units, speeds per the projectile's progress formula) ----
    virtual void SpawnCrossBow(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                               Transform* targetTr, float speed, float rotSpeed, float dmg, float attackRange,
                               float _damageFactor);
    virtual void SpawnCannon(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                             glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                             float attackRange, float explosionRadius, float curveFactor, float _damageFactor);
    virtual void SpawnSapan(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                            glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                            float attackRange, float curveFactor, float explosionRadius, float _damageFactor);
    virtual void SpawnCannonTriple(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos,
                                   glm::vec3 pos, glm::quat rot, Transform* targetTr, float speed, float rotSpeed,
                                   float dmg, float attackRange, float curveFactor, float explosionRadius,
                                   float _damageFactor);
    virtual void SpawnCatapult(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                               glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                               float attackRange, float explosionRadius, float curveFactor, float _damageFactor,
                               bool iceActive);
    virtual void SpawnBomb(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                           glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                           float explosionRadius, float attackRange, float _damageFactor);
    virtual void SpawnBoomerang(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                                glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                                float attackRange, float explosionRadius, float _damageFactor);
    virtual void SpawnEnemyGun(GunSystem* gun, const Template& projectileTR, glm::vec3 firstCreatePos, glm::vec3 pos,
                               glm::quat rot, Transform* targetTr, float speed, float rotSpeed, float dmg,
                               float attackRange, float explosionRadius, float curveFactor, float _damageFactor,
                               bool wallAttack);
    virtual void SpawnEnemyProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                      Transform* targetTr, float speed, float rotSpeed, float dmg,
                                      float explosionRadius);
    virtual void SpawnBossProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                     Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnStone(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                            Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnBone(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                           Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnSpear(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                            Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnBanana(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                             Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnMachineProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                        Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnSickle(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                             Transform* targetTr, float speed, float rotSpeed, float dmg);
    virtual void SpawnTorch(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                            Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius);
    virtual void SpawnSteak(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                            Transform* targetTr, float speed, float rotSpeed, float healthRegenAmount);
    virtual void SpawnSoup(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                           Transform* targetTr, float speed, float rotSpeed, float healthRegenAmount);
    virtual void SpawnArmor(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                            Transform* targetTr, float speed, float rotSpeed, float armorRegenAmount);
    virtual void SpawnGoldProjectile(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                     Transform* targetTr, float speed, float rotSpeed, int banknoteAmount,
                                     int banknoteValue);
    /// The ability pickup's strike: no gun, damage factor 1.
    virtual void SpawnAbility(const Template& projectileTR, glm::vec3 pos, glm::quat rot, Transform* targetTr,
                              float speed, float rotSpeed, float dmg, float attackRange);
    /// Coloured balls: the radius is scaled by the explosion factor and the radius skill.
    virtual void SpawnRedBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                              Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius);
    virtual void SpawnOrangeBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                 Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius);
    virtual void SpawnYellowBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                 Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius);
    virtual void SpawnGreenBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius,
                                float healthRegenAmount);
    virtual void SpawnBlueBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                               Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius,
                               float iceTime);
    virtual void SpawnPurpleBall(GunSystem* gun, const Template& projectileTR, glm::vec3 pos, glm::quat rot,
                                 Transform* targetTr, float speed, float rotSpeed, float dmg, float explosionRadius,
                                 glm::vec3 _targetHighPos, int pieceCount, bool ballGOOpenActive);
    /// The projectile the latest projectile operation launched; none when it launched nothing, so a
    /// gun can tell a shot from a miss-fire.
    Projectile* LastProjectile() const;
    /// The stored radius of a coloured ball: r x f + e x (r x f) / 100.
    static float ScaledExplosionRadius(float explosionRadius);

    // ---- effects ----
    /// A hit particle; plays its BulletExplosionParticle when it carries one.
    virtual void HitParticleSpawn(const Template& hitParticleTR, glm::vec3 pos, glm::quat rot);
    /// A shock wave at fixed size.
    virtual void ShockWaveParticleSpawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot);
    /// A growing shock wave.
    virtual void ShockWaveParticle_Growing_Spawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot);
    /// A lightning bolt aimed at `target`.
    virtual void Lighting_Effect_Spawn(const Template& projectileTR, glm::vec3 pos, glm::quat rot, Transform* target);
    /// A fire area (it deals its own damage; `_damage` is not passed on). Defined with the fire area.
    void FireAreaSpawn(const Template& fireAreaTR, glm::vec3 pos, glm::quat rot, float _damage);
    /// A gurz ball dealing `_damage`. Defined with the gurz ball.
    void GurzBallSpawn(const Template& gurzBallTR, glm::vec3 pos, glm::quat rot, float _damage);
    /// The shadow of a voxel piece at `pos`, always unrotated (`rot` is not used), scaled to
    /// `shadowSize`, lying still as a child of `parentTR` and stored in the piece's shadowTR.
    void ShadowSpawn(Transform* parentTR, VoxelPart* voxelPart, glm::vec3 pos, glm::quat rot, float shadowSize);
    /// A heal particle for `_time` seconds (then a 0.5 s crash phase).
    virtual void HealthParticle(glm::vec3 pos, float _time);
    /// A death particle for `_time` seconds.
    virtual void DeadParticle(glm::vec3 pos, float _time);
    /// A snow storm for `_time` seconds (a frozen enemy's freeze time).
    virtual void SpawnSnow(glm::vec3 pos, float _time);

    // ---- floating texts ----
    /// A damage number of `damageValue`: red when `isEnemy`, else critical style at 1.5x when
    /// `criticalActive`.
    virtual void DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy);
    /// "+n" of a heal.
    virtual void HealthAddPointSpawn(glm::vec3 pos, int healthRegenAmount);
    /// A label (a merge's level) in `_color` (RGBA).
    virtual void MergeLevelPointSpawn(glm::vec3 pos, std::string pointValue, glm::vec4 _color);
    virtual void PointSpawnExtraHealth(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color);
    virtual void PointSpawnExtraDamage(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color);
    virtual void PointSpawnExtraAttackSpeed(glm::vec3 pos, const std::string& pointValue, glm::vec4 _color);

    // ---- reward pickups (called by the money manager) ----
    virtual void MoneySpawn(const Template& banknote, glm::vec3 pos, glm::quat rot, engine::Transform* targetTR,
                            int banknoteValue, bool shakeActive, bool scaleActive, bool moneyEarnActive);
    virtual void EnergySpawn(const Template& energy, glm::vec3 pos, glm::quat rot, engine::Transform* targetTR,
                             int banknoteValue, bool shakeActive, bool scaleActive);
    virtual void StarSpawn(const Template& star, glm::vec3 pos, glm::quat rot, engine::Transform* targetTR,
                           int banknoteValue, bool shakeActive);

private:
    /// Takes a template's instance and its component T; logs once and returns the object when it
    /// has none. With `lookOnly` (effects and texts) an unset template is skipped quietly.
    template <class T> T* Take(const Template& source, glm::vec3 pos, glm::quat rot, bool lookOnly = false);
    template <class T> T* TakeLook(const Template& source, glm::vec3 pos, glm::quat rot);
    Projectile* TakeProjectile(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot,
                               Transform* targetTr, bool withGunFlag);
    static void StoreEnemy(Projectile& projectile);
    static void StoreSoldier(Projectile& projectile);
    static void StoreTarget(Projectile& projectile);
    static void Launch(Projectile& projectile);
    void BallFlight(GunSystem* gun, const Template& source, glm::vec3 firstCreatePos, glm::vec3 pos, glm::quat rot,
                    Transform* targetTr, float speed, float rotSpeed, float dmg, float attackRange,
                    float explosionRadius, float curveFactor, float damageFactor, bool withInterval,
                    bool* iceActive);
    void UnitThrow(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot, Transform* targetTr,
                   float speed, float rotSpeed, float dmg, bool withGunFlag, float* explosionRadius);
    void ColouredBall(GunSystem* gun, const Template& source, glm::vec3 pos, glm::quat rot, Transform* targetTr,
                      float speed, float rotSpeed, float dmg, float explosionRadius, Projectile** made);
    void TimedParticle(const Template& source, glm::vec3 pos, float seconds);
    void Label(const Template& source, glm::vec3 pos, const std::string& text, glm::vec4 color);
    std::string missingLogged_;  // templates already reported as lacking their component
    engine::Handle<Projectile> lastProjectile_;  // see LastProjectile
};
