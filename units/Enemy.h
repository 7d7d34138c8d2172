#pragma once
// An enemy unit. It walks its lane to its follow position at the base, strikes the wall once on
// arrival and leaves the field without reward. A soldier that runs into it makes it close in and
// fight. Weapons freeze, slow, push and mark it through the operations below; guns and
// projectiles read its flags. When its health runs out it pays its rewards and plays its death.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "units/EnemyStates.h"
#include "units/EnemyType.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
class ShapeRenderer;
class Transform;
}  // namespace engine
class AIHealthController;
class AIMoving;
class GunSystem;
class Soldier;
struct EnemiesSettings;

class Enemy : public engine::Component {
public:
    bool hitCrusherActive = true;        ///< a crushing stone may hit the enemy
    bool spikeEnemy = false;             ///< does not attack soldiers it meets
    engine::Handle<GunSystem> _gunSystem;           ///< own gun, started with the enemy
    engine::Handle<engine::Transform> enemySpriteParentTR;  ///< turned to face the camera
    std::vector<engine::Handle<engine::ShapeRenderer>> enemySpriteList;  ///< coloured and sorted
    std::vector<int> orderList;          ///< each sprite's sorting order at start
    engine::Handle<engine::Transform> shadowTR;     ///< left behind at death
    glm::vec4 normalColor{1.0f};         ///< taken from the first sprite at start
    glm::vec4 damageColor{1.0f, 0.35f, 0.35f, 1.0f};     ///< hit flash
    glm::vec4 deadColor{0.35f, 0.35f, 0.35f, 1.0f};      ///< death tint
    glm::vec4 transparentColor{0.35f, 0.35f, 0.35f, 0.0f};  ///< end of the death fade
    std::vector<engine::Handle<engine::Transform>> spawnPosList;  ///< not read
    engine::Handle<engine::Transform> spritesParentTR;  ///< not read
    engine::Handle<engine::GameObject> upgradeCard_GO;  ///< not read
    engine::Handle<engine::GameObject> moneyGO;     ///< marker on an enemy chosen to drop money
    float stopDistance = 0.0f;           ///< x offset of the debug step attack's goal
    float usedCapacity = 1.0f;           ///< not read
    engine::Handle<AIMoving> aiMoving;   ///< the mover; its walkSpeed follows the enemy's speed
    EnemyStates enemyBehaviour = EnemyStates::attack;  ///< dead from death on
    EnemyType enemyType = EnemyType::BirdStandard;     ///< kind tag; not read
    engine::Template coinPrefab;         ///< not read
    float enemyDamage = 1.0f;            ///< damage of one attack on a soldier (set at spawn)
    float attackCooldown = 1.0f;         ///< seconds between attacks on a soldier (set at spawn)
    float damageForOthersEnemy = 0.0f, damageForVehicle = 0.0f, attackRange = 0.0f, activeRange = 0.0f;  ///< not read
    int coinCount = 0, moneyPerCoin = 0; ///< not read
    engine::Handle<engine::Animator> animator;  ///< bool "walk", triggers "attack" and "die"
    engine::Handle<engine::Transform> targetPlayer, targetBuildingPoint;  ///< cleared at death
    engine::Handle<engine::Transform> currentTarget;  ///< not read
    float lookTargetSensivity = 0.0f;    ///< not read
    const EnemiesSettings* enemySettings = nullptr;  ///< the record the enemy came from
    engine::Handle<AIHealthController> aiHealthController;  ///< looked up at start
    float animFactor = 0.2f;             ///< not read
    bool enemyAlive = true;              ///< false from death on
    engine::Handle<engine::Transform> projectileTargetTR;  ///< aim point for projectiles
    bool isBoss = false;                 ///< the enemy is the boss (set at spawn)
    bool byBoss = false;                 ///< does not start its walk
    bool enemyOfBoss = false;            ///< a boss minion (set at spawn)
    bool isTargetable = true;            ///< guns skip the enemy while false
    engine::Handle<engine::GameObject> bossHeadSprite;  ///< not read
    engine::Handle<engine::Transform> followPosTR;      ///< the lane's follow position at the base
    float normalMoveSpeed = 1.0f;        ///< the kind's speed (set at spawn)
    float fastMoveSpeed = 2.0f;          ///< speed set by FastMoveSpeed
    bool slowDownActive = true;          ///< not read
    float stopDistanceFirst = 4.0f;      ///< not read
    bool meleeActive = false;            ///< the debug step attack is a melee one
    int moveStepCount = 4;               ///< steps of the debug step attack
    int moveStepCurrentCount = 0;        ///< steps taken in the debug step attack
    int spawnPointNO = 0;                ///< index of the spawn point (set at spawn)
    float currentMoveSpeed = 0.0f;       ///< speed of the walk, halved while slowed
    bool boomerangHitActive = true;      ///< a boomerang may hit the enemy
    bool hitItemActive = true;           ///< not read
    bool hitActivator = false;           ///< not read
    int hitDamage = 0;                   ///< not read
    bool moneyActive = false;            ///< chosen at start to drop money at death
    std::vector<engine::Handle<Enemy>> enemyListForBoss;  ///< not read
    engine::Handle<engine::Transform> cameraPosTR;  ///< camera whose rotation the sprites copy
    float targetTotalDamage = 0.0f;      ///< not read
    bool attackActive = false;           ///< holds the walk while true (fighting, frozen, pushed)
    bool selected = false;               ///< a soldier has chosen this enemy
    bool enemySelectable = true;         ///< soldiers may choose it; cleared near the base
    engine::Handle<engine::GameObject> _crown_GO;  ///< not read
    float stepCounter = 0.0f;            ///< timer of the sorting-order refresh, seconds
    engine::Handle<Soldier> targetSoldier;  ///< the soldier being fought
    bool goSoldierActive = false;        ///< set while closing in on a soldier
    bool attackWallActive = false;       ///< not read
    bool attackSoldierActive = false;    ///< the running soldier-attack loop may go on
    glm::vec3 firstPos{0.0f};            ///< start of the debug step attack

    // ---- operations ----
    /// Fights soldier `_targetSoldier`: holds the walk, closes in to 0.5 and attacks.
    void GoToSoldier(Soldier* _targetSoldier);
    /// Freezes for `iceTime` seconds.
    void IcedEnemy(float iceTime);
    /// Halves the speed for `iceTime` seconds.
    void SlowedEnemy(float iceTime);
    /// Crushing-stone hit: `_damage` points and a one-unit push away from `hitPosTR`.
    void CrusherPushEnemy(engine::Transform* hitPosTR, int _damage);
    /// Hammer push: 0.25 units along +x after 0.25 s.
    void PushEnemy();
    /// One second of boomerang immunity.
    void BoomerangHit();
    void NormalMoveSpeed();
    void FastMoveSpeed();
    /// Hit flash; the arguments are not used.
    void EnemyGetDamage(float _damage, float maxHealth, bool allVoxelCrush);
    /// Death: soul, rewards, death visuals, destruction 1.5 s later. The argument is not used.
    void EnemyDeath(bool waveSetActive);
    /// Debug step attack (key E).
    void EnemyAttack();

    /// Sorting order of a sprite whose start order is `startOrder`, for an enemy at `position`.
    static int SortingOrderAt(int startOrder, const glm::vec3& position);

    void Start() override;
    void Update() override;

private:
    void SetSpritesColor(const glm::vec4& color);
    void RefreshSorting();
    void StartAttackLoop();
    engine::Rigidbody2D* Body() const;
    /// True (and logged) when the lane's follow position is missing: the walk ends in place.
    bool FollowPositionMissing();
    engine::Routine WalkToBase();
    engine::Routine ApproachSoldier(engine::Handle<Soldier> soldier);
    engine::Routine SoldierAttackLoop();
    engine::Routine HitFlash();
    engine::Routine Freeze(float seconds);
    engine::Routine Slow(float seconds);
    engine::Routine CrusherPush(glm::vec3 stonePosition);
    engine::Routine HammerPush();
    engine::Routine PushSlide(glm::vec3 start, glm::vec3 goal);
    engine::Routine BoomerangImmunity();
    engine::Routine DeathAnimation();
    engine::Routine DeathFade();
    engine::Routine StepSlide(glm::vec3 goal, bool hitAfter);
    engine::RoutineHandle attackLoop_;
};
