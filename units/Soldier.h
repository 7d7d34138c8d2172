#pragma once
// The player's fighting unit. A soldier spawner on the merge board creates it above the board;
// it falls through the board, where boosters strengthen and bump it, lands on the conveyor, rides
// to the field, walks to a first anchor and then fights by its type: melee or ranged attacks on a
// chosen enemy, a hammer blow on everything around it, a bomb that blows up with it, or a
// shaman's heal of nearby soldiers. The first soldier on the field opens the wave's spawning.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "units/SoldierTypes.h"

namespace engine {
class Animator;
class Canvas;
class Collider2D;
class GameObject;
class Rigidbody2D;
class ShapeRenderer;
class Transform;
}  // namespace engine
class AIMoving;
class Conveyor;
class Enemy;
class GunRange;
class Items;
class SoldierHealthController;

class Soldier : public engine::Component {
public:
    engine::Handle<engine::Canvas> iconParentCanvas;  ///< holder of the boost icons; hidden at death
    int iconParentCanvasFirstOrder = 11;              ///< base sorting order of that canvas
    engine::Handle<engine::GameObject> attackSpeedIconGO, attackDamageIconGO, healthIconGO;  ///< boost icons
    engine::Handle<engine::GameObject> trailGO;       ///< fall trail, hidden when the soldier takes the field
    bool actionActive = false;                        ///< reached its first anchor; shamans heal only such soldiers
    engine::Template healingParticleTR, bombParticleTR;  ///< effects of the heal and of the hammer and bomb blows
    SoldierTypes soldierTypes = SoldierTypes::Melee;  ///< the behaviour type
    engine::Handle<GunRange> _gunRange;               ///< the ranged soldier's gun; empty for melee units
    bool supporterHitActive = false;                  ///< board boosters may act (one frame after start)
    int healthBoosterLevel = 0, damageBoosterLevel = 0, attackSpeedBoosterLevel = 0, coinEarnerLevel = 0,
        soldierClonerLevel = 0;                       ///< boosts of each kind taken, at most 3 each
    engine::Handle<engine::Animator> _anim;           ///< bool "walk"; triggers "attack", "healing", "die"
    glm::vec4 normalColor{1.0f};                      ///< first sprite's colour at creation
    glm::vec4 damageColor{1.0f, 0.35f, 0.35f, 1.0f};  ///< hit flash
    glm::vec4 deadColor{0.35f, 0.35f, 0.35f, 1.0f};   ///< death tint
    glm::vec4 transparentColor{0.35f, 0.35f, 0.35f, 0.0f};  ///< end of the death fade
    engine::Handle<engine::Transform> soldierSpriteParentTR;  ///< not read
    std::vector<engine::Handle<engine::ShapeRenderer>> spriteList;  ///< the soldier's sprites
    std::vector<int> orderList;                       ///< each sprite's sorting order at creation
    engine::Handle<engine::Rigidbody2D> _rigidbody;   ///< body for falling, bumps and fighting
    engine::Handle<engine::Collider2D> _collider;     ///< contact collider
    engine::Handle<AIMoving> aiMoving;                ///< the mover
    engine::Handle<SoldierHealthController> soldierHealthController;  ///< health
    engine::Handle<engine::Transform> targetEnemyTR;  ///< current target: an enemy, or an anchor
    engine::Handle<engine::Transform> targetSoldierTR;  ///< a shaman's target soldier or anchor
    bool soldierAlive = true;                         ///< false from death on
    bool leadSoldier = false;                         ///< set by GoStart; not read
    engine::Handle<engine::Component> currentCollectableFood;  ///< not read
    engine::Handle<engine::Transform> weaponPosTR;    ///< carry point of collected items; hidden at death
    std::vector<engine::Handle<engine::GameObject>> weaponCollectableList;  ///< carried-weapon pictures
    engine::Handle<engine::GameObject> foodCollectable;  ///< carried-food picture
    engine::Handle<Items> item;                       ///< the board item that made the soldier
    float maxHealth = 0.0f;                           ///< base maximum health before the skill bonus
    float _attackSpeed = 0.0f;                        ///< attacks (or heals) per second
    float baseDamage = 5.0f;                          ///< damage per attack; heal percent for a shaman
    float rangeDistance = 5.0f;                       ///< a ranged soldier's arrival distance and gun range, units
    float moveSpeed = 5.0f;                           ///< walking speed given to the mover, units per second
    float expRadius = 5.0f;                           ///< hammer radius and the gun's explosion radius, units
    int multiBulletCount = 0;                         ///< shots per trigger of the ranged gun
    float stepCounter = 0.0f;                         ///< timer of the sorting refresh, seconds
    bool scaleUpActive = true;                        ///< the scale zone may act on the soldier
    bool hitActive = true;                            ///< contact with an enemy starts a fight; off 1 s after one
    float impulseValue = 500.0f;                      ///< strength of the next board bump, newtons
    float torqueValue = 5.0f;                         ///< spin of the next board bump, newton metres
    bool conveyorHitActive = true;                    ///< the conveyor may still pick the soldier up
    int _mergeLvl = 0;                                ///< merge level of the last health booster taken

    // ---- operations ----
    /// Takes the field toward the anchor `firstTargetEnemyTR` (may be null: no first walk).
    void GoStart(engine::Transform* firstTargetEnemyTR, bool leadActive);
    /// Starts the conveyor ride.
    void HitConveyor(Conveyor* conveyor);
    /// A bump on the board along `impulseDir`; each bump is 10 % weaker than the one before.
    void SoldierImpulse(glm::vec2 impulseDir, float impulseFactor);
    /// Booster effects of a booster item of merge level `mergeLevel`.
    void HealthBooster(int mergeLevel);
    void DamageBooster(int mergeLevel);
    void AttackSpeedBooster(int mergeLevel);
    void CoinEarner(int mergeLevel);
    void CloneSoldier(int mergeLevel);
    /// Health-boost growth pop.
    void HealthBoosterScaler();
    /// Food pickup: health refilled to the maximum raised by `healthRate` percent.
    void FoodInit(float healthRate);
    /// Hit flash.
    void SoldierGetDamage();
    /// Death; runs once.
    void SoldierDeath();
    void WeaponCollectableActive(int weaponID);
    void WeaponCollectablePassive();
    void FoodCollectableActive();
    void FoodCollectablePassive();
    /// Elastic pop from size 1 to 2 over 1 s; clears scaleUpActive.
    void SoldierScaleUP();

    /// Seconds between two attacks or heals: 1 / `_attackSpeed`, or 1 s for a non-positive speed.
    float AttackInterval() const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetSpritesColor(const glm::vec4& color);
    void RefreshSorting();
    void SetFieldBody(bool solidDynamic);
    void ShowIcon(const engine::Handle<engine::GameObject>& icon);
    Enemy* TargetEnemy() const;
    void GoEnemy();
    void ChooseEnemy();
    Enemy* NearestEnemy();
    void WalkTo(engine::Transform* target);
    void Arrival();
    void Retarget();
    void HammerBlow();
    void BombBlow();
    void GoSoldier();
    void ShamanArrival();
    void Hold(Enemy* enemy);
    void ReleaseHeldEnemies();
    engine::Routine AfterFirstFrame();
    engine::Routine TurnUpright();
    engine::Routine Ride(engine::Handle<Conveyor> conveyor);
    engine::Routine FirstWalk();
    engine::Routine AttackLoop();
    engine::Routine HammerRest();
    engine::Routine Heal();
    engine::Routine FightPause();
    engine::Routine HitFlash();
    engine::Routine DeathFade();
    engine::Routine Grow(float factor, float seconds);
    engine::Routine Clones(int count);
    engine::RoutineHandle actionLoop_;            // the running attack, hammer or heal loop
    std::vector<engine::Handle<Enemy>> held_;     // enemies this soldier stopped with its hits
    bool onField_ = false;                        // GoStart ran
};
