/*
 * Carries a soldier from the board to the field and through its fights until it dies. Boosters
 * change its stats; Ride, or a direct GoStart, enters it in PlayerManager's field list and starts
 * FirstWalk. From there it works in a circle: a target is picked, AIMoving does the walk, and the
 * arrival callback attacks or heals and picks again. The routines share targetEnemyTR,
 * actionLoop_, held_ and the flags soldierAlive, hitActive and actionActive, so a change to one of
 * these reaches routines that are asleep at the time. SoldierDeath ends the loop and gives back
 * the enemies held.
 */
#include "units/Soldier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/Conveyor.h"
#include "board/SpawnersData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/OpenElasticManuel.h"
#include "units/AIMoving.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/IDamageable.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"
#include "units/SoldierHealthController.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/GunRange.h"

namespace {

using engine::mathf::Clamp01;
using engine::mathf::MoveTowards;

float Distance2D(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

const SpawnersData* Tables() { return PlayerManager::Instance ? PlayerManager::Instance->_spawnersData : nullptr; }

// One boost of a kind whose count is `count`: the table row of merge level `level`, counted, or
// nullptr when the boost is refused (boosters not yet allowed, three taken, an empty table).
template <class Row>
const Row* TakeBoost(bool allowed, int& count, std::vector<Row> SpawnersData::*table, const char* tableName,
                     int level) {
    const SpawnersData* tables = Tables();
    if (!allowed || count > 2 || !tables) return nullptr;
    const Row* row = LevelRow(tables->*table, level, tableName);
    // Counts 0, 1 and 2 pass and 3 is refused. The count goes up only once a row is found, so a
    // failed lookup does not use up one of the three boosts.
    if (row) count += 1;
    return row;
}

bool AnyLiveEnemy() {
    if (!PlayerManager::Instance) return false;
    for (const auto& enemy : PlayerManager::Instance->enemyList)
        if (enemy && enemy->enemyAlive) return true;
    return false;
}

// Answers for dead enemies as well, as long as the component is there; TargetEnemy adds the test
// for life.
Enemy* EnemyOf(const engine::Transform* target) { return target ? target->gameObject().GetComponent<Enemy>() : nullptr; }

BulletSpawnManager* Spawns() { return BulletSpawnManager::Instance; }

// A uniformly drawn entry of `anchors`, or nullptr when the list has no live entry.
engine::Transform* RandomAnchor(engine::World& world, const std::vector<engine::Handle<engine::Transform>>& anchors) {
    if (anchors.empty()) return nullptr;
    return anchors[size_t(world.random().Range(0, int(anchors.size())))].Get();
}

}  // namespace

// ---- creation, start, frame ----

void Soldier::OnCreate() {
    // A clone arrives with its original's start orders; only a fresh soldier records them.
    if (!spriteList.empty() && spriteList.front()) normalColor = spriteList.front()->color;
    // RefreshSorting overwrites the sprites' orders with ones that depend on position, so
    // recording a clone's current orders would add that shift twice. A missing sprite still gets a
    // 0, which keeps both lists in step by index.
    if (orderList.empty())
        for (const auto& sprite : spriteList) orderList.push_back(sprite ? sprite->sortingOrder : 0);
    // A clone starts with no attack loop and no held enemies, whatever its original was doing, so
    // it cannot stop a loop or free enemies that are not its own.
    actionLoop_ = {};
    held_.clear();
}

void Soldier::Start() { StartRoutine(AfterFirstFrame()); }

engine::Routine Soldier::AfterFirstFrame() {
    // The one-frame wait lets values set on a new soldier during its first frame reach the gun and
    // the mover. Until then supporterHitActive is not set here, and TakeBoost refuses boosts while
    // it is false.
    co_await engine::NextFrame{};
    supporterHitActive = true;
    if (GunRange* gun = _gunRange.Get()) {
        gun->attackRange = rangeDistance;
        gun->explosionRadius = expRadius;
        gun->bulletCount = multiBulletCount;
    }
    if (AIMoving* mover = aiMoving.Get()) mover->walkSpeed = moveSpeed;
}

void Soldier::Update() {
    // On the field the sprites face the field's camera, as the enemies' do.
    if (onField_)
        if (engine::Transform* sprites = soldierSpriteParentTR.Get())
            if (const EnemySpawners* spawner = EnemySpawners::Instance; spawner && spawner->cam) {
                const glm::quat facing = spawner->cam->transform().rotation();
                if (sprites->rotation() != facing) sprites->SetRotation(facing);
            }
    stepCounter += world().deltaTime();
    // The remainder is dropped, not carried over: with frames of 0.1 s the sum passes 0.25 at the
    // third frame, so sorting is renewed every 0.3 s.
    if (stepCounter > 0.25f) {
        stepCounter = 0.0f;
        RefreshSorting();
    }
}

void Soldier::RefreshSorting() {
    const glm::vec3 at = transform().position();
    // The order is worked out from the recorded start order, not from the sprite's present one, so
    // repeated refreshes do not add up.
    for (size_t i = 0; i < spriteList.size() && i < orderList.size(); ++i)
        if (engine::ShapeRenderer* sprite = spriteList[i].Get()) sprite->sortingOrder = Enemy::SortingOrderAt(orderList[i], at);
    if (engine::Canvas* icons = iconParentCanvas.Get())
        icons->sortingOrder = Enemy::SortingOrderAt(iconParentCanvasFirstOrder, at);
}

void Soldier::SetSpritesColor(const glm::vec4& color) {
    for (const auto& sprite : spriteList)
        if (engine::ShapeRenderer* s = sprite.Get()) s->color = color;
}

float Soldier::AttackInterval() const {
    // Attack speed counts attacks per second: 2 gives a wait of 0.5 s. Zero or less falls back to
    // one second, which avoids a division by zero and a wait of negative length.
    if (_attackSpeed > 0.0f) return 1.0f / _attackSpeed;
    engine::Log::Warning("soldier ", name(), " has no attack speed; it attacks once a second");
    return 1.0f;
}

// ---- boosts ----

void Soldier::ShowIcon(const engine::Handle<engine::GameObject>& icon) {
    if (engine::GameObject* shown = icon.Get()) shown->SetActive(true);
}

void Soldier::HealthBooster(int mergeLevel) {
    const Supporter* row = TakeBoost(supporterHitActive, healthBoosterLevel, &SpawnersData::healthBooster, "healthBooster", mergeLevel);
    if (!row) return;
    _mergeLvl = mergeLevel;
    // Boosts multiply one another: two rows with ratio 1.5 turn 100 into 225. The health
    // controller does not learn of it here; it gets the new maximum when GoStart or FoodInit calls
    // HealthInit.
    maxHealth *= row->boosterRatio;
    ShowIcon(healthIconGO);
}

void Soldier::DamageBooster(int mergeLevel) {
    const Supporter* row = TakeBoost(supporterHitActive, damageBoosterLevel, &SpawnersData::damageBooster, "damageBooster", mergeLevel);
    if (!row) return;
    // AttackLoop copies baseDamage when it starts, so a boost taken during a loop counts from the
    // next arrival.
    baseDamage *= row->boosterRatio;
    ShowIcon(attackDamageIconGO);
}

void Soldier::AttackSpeedBooster(int mergeLevel) {
    const Supporter* row =
        TakeBoost(supporterHitActive, attackSpeedBoosterLevel, &SpawnersData::attackSpeedBooster, "attackSpeedBooster", mergeLevel);
    if (!row) return;
    _attackSpeed *= row->boosterRatio;
    ShowIcon(attackSpeedIconGO);
}

void Soldier::CoinEarner(int mergeLevel) {
    const CoinSupporter* row = TakeBoost(supporterHitActive, coinEarnerLevel, &SpawnersData::coinEarner, "coinEarner", mergeLevel);
    // The boost is already counted at this point, so it stays used even when there is no
    // MoneyManager to pay out the coins.
    if (row && MoneyManager::Instance)
        MoneyManager::Instance->MoneyCreateWorld(transform().position(), row->coinValue, 1, false, false);
}

void Soldier::CloneSoldier(int mergeLevel) {
    const MultiplierSupporter* row = TakeBoost(supporterHitActive, soldierClonerLevel, &SpawnersData::cloner, "cloner", mergeLevel);
    if (row) StartRoutine(Clones(row->cloneCount));
}

engine::Routine Soldier::Clones(int count) {
    for (int i = 0; i < count; ++i) {
        // The first copy appears at once and the others 0.1 s apart, so a count of 3 gives copies
        // at 0, 0.1 and 0.2 s. Each is made from the soldier's position and state at that moment.
        if (i > 0) co_await engine::WaitForSeconds(0.1);
        engine::GameObject* copy = world().Clone(gameObject(), transform().position(), glm::quat(1, 0, 0, 0));
        Soldier* clone = copy ? copy->GetComponent<Soldier>() : nullptr;
        // Clones wait in the board's list until their own GoStart moves them to soldierList.
        if (clone && PlayerManager::Instance) PlayerManager::Instance->soldierFurnList.emplace_back(clone);
    }
}

void Soldier::HealthBoosterScaler() {
    auto* pop = GetComponent<OpenElasticManuel>();
    if (healthBoosterLevel <= 0 || !pop) return;
    // With two health boosts and merge level 1, f is 0.2 and the target scale 1 + 2 * 0.2 = 1.4.
    // The clamp keeps f between 0.1 and 0.3 for merge levels outside the range, so three boosts
    // reach 1.9 at the most.
    const float f = 0.1f * float(std::clamp(_mergeLvl, 0, 2) + 1);
    pop->ScaleAnimationManuel(1.0f, 1.0f + float(healthBoosterLevel) * f, 1.0f);
}

void Soldier::SoldierScaleUP() {
    // ScaleUpper tests this flag, so after this growth its zone leaves the soldier alone and
    // cannot start a second one over it.
    scaleUpActive = false;
    if (auto* pop = GetComponent<OpenElasticManuel>()) pop->ScaleAnimationManuel(1.0f, 2.0f, 1.0f);
}

void Soldier::SoldierImpulse(glm::vec2 impulseDir, float impulseFactor) {
    if (engine::Rigidbody2D* body = _rigidbody.Get()) {
        // The old motion is cancelled first, so the push gives the same result however fast the
        // soldier was falling.
        body->SetVelocity({0.0f, 0.0f});
        body->AddForce(impulseDir * impulseValue * impulseFactor);
        body->AddTorque(torqueValue);
    }
    // Each impulse weakens the next: the second has 90 % and the third 81 % of the first one's
    // strength. This happens even without a body.
    impulseValue *= 0.9f;
    torqueValue *= 0.9f;
}

void Soldier::FoodInit(float healthRate) {
    // The rate is a percentage on top: a maximum of 100 with a rate of 20 starts at 120. Only the
    // controller receives the raised figure; maxHealth keeps its value.
    if (SoldierHealthController* health = soldierHealthController.Get())
        health->HealthInit(maxHealth * (1.0f + healthRate / 100.0f));
    StartRoutine(Grow(1.5f, 0.5f));
}

engine::Routine Soldier::Grow(float factor, float seconds) {
    // The start scale is kept, and each frame blends from it. Scaling the current value instead
    // would compound the growth and make it depend on the frame rate. The clamp makes it end
    // exactly at `from * factor`.
    const glm::vec3 from = transform().localScale();
    float c = 0.0f;
    while (c < 1.0f) {
        c = Clamp01(c + world().deltaTime() / seconds);
        transform().SetLocalScale(glm::mix(from, from * factor, c));
        co_await engine::NextFrame{};
    }
}

void Soldier::WeaponCollectableActive(int weaponID) {
    // The negative test must come before the cast, which would turn -1 into a huge index. Unknown
    // ids are ignored.
    if (weaponID < 0 || size_t(weaponID) >= weaponCollectableList.size()) return;
    if (engine::GameObject* picture = weaponCollectableList[size_t(weaponID)].Get()) picture->SetActive(true);
}

void Soldier::WeaponCollectablePassive() {
    for (const auto& picture : weaponCollectableList)
        if (engine::GameObject* p = picture.Get()) p->SetActive(false);
}

void Soldier::FoodCollectableActive() {
    if (engine::GameObject* food = foodCollectable.Get()) food->SetActive(true);
}

void Soldier::FoodCollectablePassive() {
    if (engine::GameObject* food = foodCollectable.Get()) food->SetActive(false);
}

// ---- the conveyor ride ----

void Soldier::HitConveyor(Conveyor* conveyor) {
    // The two routines run side by side without clashing: TurnUpright writes just the rotation and
    // Ride just the position.
    conveyorHitActive = false;
    StartRoutine(TurnUpright());
    StartRoutine(Ride(engine::Handle<Conveyor>(conveyor)));
}

engine::Routine Soldier::TurnUpright() {
    const glm::quat from = transform().rotation();
    float c = 0.0f;
    while (c < 1.0f) {
        // At 3.5 per second the turn takes about 0.29 s, whatever the starting angle.
        c = Clamp01(c + 3.5f * world().deltaTime());
        transform().SetRotation(glm::slerp(from, glm::quat(1, 0, 0, 0), c));
        co_await engine::NextFrame{};
    }
}

// The ride has two legs, along the belt to conveyorLastTR and then to fightPosTR, and ends in
// GoStart even if a leg is skipped. The conveyor comes as a handle because it may vanish during
// the waits; both loops test it again each frame.
engine::Routine Soldier::Ride(engine::Handle<Conveyor> conveyor) {
    engine::Rigidbody2D* body = _rigidbody.Get();
    engine::Collider2D* contact = _collider.Get();
    if (body) {
        body->SetVelocity({0.0f, 0.0f});
        // A static body is not moved by forces or gravity, so physics does not work against the
        // positions set below.
        body->SetBodyType(engine::BodyType2D::Static);
        body->SetFreezeRotation(true);
    }
    if (contact) contact->SetIsTrigger(true);
    co_await engine::NextFrame{};

    const PlayerController* base = PlayerController::Instance;
    const float speed = float(base && base->_playerSettings ? base->_playerSettings->conveyorSpeed
                                                           : PlayersSettings{}.conveyorSpeed);
    if (conveyor && conveyor->conveyorLastTR) {
        glm::vec3 at = transform().position();
        at.y = conveyor->conveyorLastTR->position().y;
        transform().SetPosition(at);
        const float h = world().random().Range(0.05f, 0.06f);
        float c = 0.0f;
        // The belt runs towards smaller x. The loop ends within 0.02 of the end point, and a
        // soldier already to the left of it skips this leg.
        while (conveyor && conveyor->conveyorLastTR &&
               transform().position().x - conveyor->conveyorLastTR->position().x > 0.02f) {
            const float dt = world().deltaTime();
            c = Clamp01(c + 1.5f * dt);
            const glm::vec2 end(conveyor->conveyorLastTR->position());
            glm::vec2 next = MoveTowards(glm::vec2(transform().position()), end, 1.5f * speed * dt);
            // The hop lasts about 0.67 s, as c grows by 1.5 per second. The cosine is positive up
            // to c = 0.5 and negative after it, so the soldier is lifted first and pressed down
            // later. The random height keeps soldiers from hopping alike.
            if (c < 1.0f) next.y += h * std::cos(std::numbers::pi_v<float> * c);
            transform().SetPosition({next, 0.0f});
            co_await engine::NextFrame{};
        }
    }
    if (body) {
        body->SetBodyType(engine::BodyType2D::Static);
        // Without gravity the soldier does not drop once FirstWalk makes the body dynamic again.
        body->SetGravityScale(0.0f);
    }
    if (contact) contact->SetIsTrigger(true);
    if (conveyor && conveyor->fightPosTR) {
        const glm::vec2 from(transform().position());
        float c = 0.0f;
        while (c < 1.0f && conveyor && conveyor->fightPosTR) {
            // This leg takes one second at any distance. The start is fixed, but the end point is
            // read each frame, so a moving target is still met.
            c = Clamp01(c + world().deltaTime());
            transform().SetPosition({glm::mix(from, glm::vec2(conveyor->fightPosTR->position()), c), 0.0f});
            co_await engine::NextFrame{};
        }
    }
    // Without a base or a live anchor the target is null; FirstWalk then skips its walk and goes
    // straight to choosing a target.
    GoStart(base ? RandomAnchor(world(), base->soldierFirstTargetListTR) : nullptr, false);
}

// ---- taking the field ----

void Soldier::GoStart(engine::Transform* firstTargetEnemyTR, bool leadActive) {
    Globals::enemySpawnActive = true;
    onField_ = true;
    // Once on the field the conveyor must not take the soldier again (a pit soldier lands near it).
    conveyorHitActive = false;
    if (engine::GameObject* trail = trailGO.Get()) trail->SetActive(false);
    if (_anim) _anim->SetBool("walk", true);
    WeaponCollectablePassive();
    FoodCollectablePassive();
    if (SoldierHealthController* health = soldierHealthController.Get()) health->HealthInit(maxHealth);
    leadSoldier = leadActive;
    targetEnemyTR = firstTargetEnemyTR;
    if (AIMoving* mover = aiMoving.Get()) {
        // Later lines override earlier ones: a gun replaces 0.75 with rangeDistance, and the types
        // HammerPush and Gurz take their own distance even when they have a gun.
        float arrival = 0.75f;
        if (_gunRange) arrival = rangeDistance;
        if (soldierTypes == SoldierTypes::HammerPush) arrival = 1.5f;
        if (soldierTypes == SoldierTypes::Gurz) arrival = 2.5f;
        mover->arrivedDistance_Offset = arrival;
    }
    if (PlayerManager* registry = PlayerManager::Instance) {
        // A repeated GoStart must not list the soldier twice, since Heal goes through this list
        // and would heal a doubled entry twice.
        if (std::find(registry->soldierList.begin(), registry->soldierList.end(), this) == registry->soldierList.end())
            registry->soldierList.emplace_back(this);
        std::erase_if(registry->soldierFurnList,
                      [this](const engine::Handle<Soldier>& s) { return !s || s.Get() == this; });
    }
    StartRoutine(FirstWalk());
}

engine::Routine Soldier::FirstWalk() {
    // The anchor is copied because OnTriggerEnter2D may point targetEnemyTR at an enemy during the
    // walk. Such a meeting also clears hitActive through FightPause, which ends this loop early.
    const engine::Handle<engine::Transform> anchor = targetEnemyTR;
    while (anchor && hitActive && Distance2D(transform().position(), anchor->position()) > 0.25f) {
        const glm::vec2 next = MoveTowards(glm::vec2(transform().position()), glm::vec2(anchor->position()),
                                           world().deltaTime());
        transform().SetPosition({next, 0.0f});
        co_await engine::NextFrame{};
    }
    // The soldier may have died on the way. Going on would switch the collider back on that
    // SoldierDeath has turned off.
    if (!soldierAlive) co_return;
    if (engine::Collider2D* contact = _collider.Get()) {
        contact->SetEnabled(true);
        contact->SetIsTrigger(false);
    }
    if (engine::Rigidbody2D* body = _rigidbody.Get()) body->SetBodyType(engine::BodyType2D::Dynamic);
    // From here on a shaman's GoSoldier can pick this soldier; before, it is passed over.
    actionActive = true;
    if (soldierTypes == SoldierTypes::Shaman)
        GoSoldier();
    else
        GoEnemy();
}

void Soldier::SetFieldBody(bool solidDynamic) {
    if (engine::Rigidbody2D* body = _rigidbody.Get())
        body->SetBodyType(solidDynamic ? engine::BodyType2D::Dynamic : engine::BodyType2D::Static);
    if (engine::Collider2D* contact = _collider.Get()) contact->SetEnabled(true);
}

void Soldier::WalkTo(engine::Transform* target) {
    // SoldierDeath has stopped the mover, so a late call must not set a dead soldier walking
    // again.
    if (!soldierAlive) return;
    if (_anim) _anim->SetBool("walk", true);
    if (AIMoving* mover = aiMoving.Get()) {
        // The callback is set before the walk begins, so that the arrival finds its handler.
        // Arrival then decides by type what to do.
        mover->BehaviourInit([this] { Arrival(); });
        mover->GoTargetStart(target);
    }
}

Enemy* Soldier::TargetEnemy() const {
    // Null stands for three cases: no target, an anchor that is not an enemy, and an enemy already
    // dead. Callers treat them alike and look for another one.
    Enemy* enemy = EnemyOf(targetEnemyTR.Get());
    return enemy && enemy->enemyAlive ? enemy : nullptr;
}

void Soldier::GoEnemy() {
    engine::Transform* target = targetEnemyTR.Get();
    // An enemy already set as target is kept. An anchor is exchanged for an enemy if ChooseEnemy
    // finds one while the game is active; otherwise, and also when there is no target, the soldier
    // heads for soldierLastTargetTR.
    if (target && !EnemyOf(target) && Globals::gameActive2 && AnyLiveEnemy()) ChooseEnemy();
    target = targetEnemyTR.Get();
    if (!target || !EnemyOf(target))
        targetEnemyTR = PlayerController::Instance ? PlayerController::Instance->soldierLastTargetTR.Get() : nullptr;
    SetFieldBody(true);
    WalkTo(targetEnemyTR.Get());
}

void Soldier::ChooseEnemy() {
    if (!PlayerManager::Instance) return;
    const std::vector<Enemy*> enemies = PlayerManager::Instance->LiveEnemies();
    const glm::vec3 here = transform().position();
    Enemy* choice = nullptr;
    float radius = 10.0f;
    const auto ahead = [&](const Enemy* enemy) { return enemy->transform().position().x > here.x; };
    // The front enemy, if ahead, is the default even when already selected, and its distance
    // becomes the limit. With it at 6, a free, selectable enemy ahead at 4 wins and one at 7 does
    // not. If it is not ahead, the limit is 10 and the choice may stay empty.
    if (!enemies.empty() && ahead(enemies.front())) {
        choice = enemies.front();
        radius = Distance2D(here, choice->transform().position());
    }
    for (Enemy* enemy : enemies) {
        const float distance = Distance2D(here, enemy->transform().position());
        if (ahead(enemy) && distance < radius && !enemy->selected && enemy->enemySelectable) {
            choice = enemy;
            radius = distance;
        }
    }
    if (!choice) return;
    // Marks the enemy as taken so that other soldiers spread out. OnTriggerEnter2D and
    // SoldierDeath clear the mark again.
    choice->selected = true;
    targetEnemyTR = &choice->transform();
}

Enemy* Soldier::NearestEnemy() {
    if (!PlayerManager::Instance) return nullptr;
    const std::vector<Enemy*> enemies = PlayerManager::Instance->LiveEnemies();
    if (enemies.empty()) return nullptr;
    const glm::vec3 here = transform().position();
    // Unlike ChooseEnemy this looks in both directions and without a range limit. The front enemy
    // is the fallback even if selected, so the result is never null while LiveEnemies returns
    // something, and several soldiers can share the last enemy.
    Enemy* nearest = enemies.front();
    float best = Distance2D(here, nearest->transform().position());
    for (Enemy* enemy : enemies) {
        const float distance = Distance2D(here, enemy->transform().position());
        if (distance < best && !enemy->selected) {
            nearest = enemy;
            best = distance;
        }
    }
    nearest->selected = true;
    return nearest;
}

// ---- arrival behaviours ----

void Soldier::Arrival() {
    // One arrival loop at a time: a new arrival ends the loop of the previous one, so that a
    // meeting during an attack never doubles the attack rate.
    StopRoutine(actionLoop_);
    actionLoop_ = {};
    // HammerPush and Bomber strike once per arrival. The other types repeat their attack in a
    // loop, whose handle is kept so that the next arrival or death can stop it.
    switch (soldierTypes) {
        case SoldierTypes::HammerPush:
            HammerBlow();
            break;
        case SoldierTypes::Bomber:
            BombBlow();
            break;
        default:
            actionLoop_ = StartRoutine(AttackLoop());
            break;
    }
}

void Soldier::Retarget() {
    Enemy* next = NearestEnemy();
    if (!next) return;
    targetEnemyTR = &next->transform();
    // Replaces the distance from GoStart for whatever type comes here: 4 with a gun, 0.75 without.
    // It is set before WalkTo so that it holds for the new walk.
    if (AIMoving* mover = aiMoving.Get()) mover->arrivedDistance_Offset = _gunRange ? 4.0f : 0.75f;
    WalkTo(targetEnemyTR.Get());
}

void Soldier::Hold(Enemy* enemy) {
    enemy->attackActive = true;
    // Listed once however often it is hit. ReleaseHeldEnemies needs the list to clear attackActive
    // when this soldier dies.
    if (std::find(held_.begin(), held_.end(), enemy) == held_.end()) held_.emplace_back(enemy);
}

engine::Routine Soldier::AttackLoop() {
    // Damage and interval are fixed for the whole loop. The first attack comes at once on arrival,
    // the next after `t` seconds.
    const float d = baseDamage;
    const float t = AttackInterval();
    while (soldierAlive) {
        Enemy* enemy = TargetEnemy();
        // The target is looked up anew each round, as it may have died during the wait. Retarget
        // starts a new walk, whose arrival starts a new loop, so this one ends here.
        if (!enemy) {
            if (AnyLiveEnemy()) Retarget();
            co_return;
        }
        if (GunRange* gun = _gunRange.Get()) {
            gun->prjectileDamage = d;
            gun->ManuelAttack();
            if (_anim) {
                _anim->SetBool("walk", false);
                _anim->SetTrigger("attack");
            }
        } else if (IDamageable* damageable = DamageableOf(enemy->gameObject())) {
            Hold(enemy);
            // The position is taken before the damage, because the hit may kill the enemy. The
            // number shown is cut to a whole one: 12.7 appears as 12.
            const glm::vec3 at = enemy->transform().position();
            damageable->GetDamage(d, &transform(), 0, 0);
            if (Spawns()) Spawns()->DamagePointSpawn(at, int(d), false, false);
            if (_anim) {
                _anim->SetBool("walk", false);
                _anim->SetTrigger("attack");
            }
        }
        co_await engine::WaitForSeconds(t);
    }
}

void Soldier::HammerBlow() {
    if (bombParticleTR.valid() && Spawns())
        Spawns()->HitParticleSpawn(bombParticleTR, transform().position(), glm::quat(1, 0, 0, 0));
    if (AnyLiveEnemy() && PlayerManager::Instance) {
        if (_anim) {
            _anim->SetBool("walk", false);
            _anim->SetTrigger("attack");
        }
        const glm::vec3 here = transform().position();
        // The enemies are gathered as handles before the first hit, since damage may kill some of
        // them. Each is tested again when its turn comes.
        std::vector<engine::Handle<Enemy>> inRange;
        for (Enemy* enemy : PlayerManager::Instance->LiveEnemies())
            if (Distance2D(here, enemy->transform().position()) < expRadius) inRange.emplace_back(enemy);
        for (size_t i = 0; i < inRange.size(); ++i) {
            Enemy* enemy = inRange[i].Get();
            if (!enemy || !enemy->enemyAlive) continue;
            IDamageable* damageable = DamageableOf(enemy->gameObject());
            if (!damageable) continue;
            Hold(enemy);
            const glm::vec3 at = enemy->transform().position();
            damageable->GetDamage(baseDamage, &transform(), 0, 0);
            if (Spawns()) Spawns()->DamagePointSpawn(at, int(baseDamage), false, false);
            // Everyone in range is hurt, but only the first two entries are pushed, in list order
            // and not by distance. The handle is tested again because the damage may have removed
            // the enemy.
            if (i < 2 && inRange[i]) enemy->PushEnemy();
        }
    }
    // The rest follows even a blow without enemies. Its handle goes into actionLoop_, so a new
    // arrival or death cancels the pending Retarget.
    actionLoop_ = StartRoutine(HammerRest());
}

engine::Routine Soldier::HammerRest() {
    co_await engine::WaitForSeconds(1.0);
    if (soldierAlive && AnyLiveEnemy()) Retarget();
}

void Soldier::BombBlow() {
    // The bomb is meant for enemies: arriving at an empty anchor the bomber goes for the nearest
    // enemy instead of blowing itself up with nothing around.
    if (!TargetEnemy()) {
        if (AnyLiveEnemy()) Retarget();
        return;
    }
    if (bombParticleTR.valid() && Spawns())
        Spawns()->HitParticleSpawn(bombParticleTR, transform().position(), glm::quat(1, 0, 0, 0));
    const glm::vec3 here = transform().position();
    if (PlayerManager::Instance) {
        for (Enemy* enemy : PlayerManager::Instance->LiveEnemies()) {
            // The blast radius is a fixed 2, not expRadius, and an enemy at exactly 2 is spared.
            if (!enemy->enemyAlive || Distance2D(here, enemy->transform().position()) >= 2.0f) continue;
            IDamageable* damageable = DamageableOf(enemy->gameObject());
            if (!damageable) continue;
            // Enemies that were stopped walk on, as the bomber does not survive to fight them.
            enemy->attackActive = false;
            const glm::vec3 at = enemy->transform().position();
            damageable->GetDamage(baseDamage, &transform(), 0, 0);
            if (Spawns()) Spawns()->DamagePointSpawn(at, int(baseDamage), false, false);
        }
    }
    // The blast kills the bomber through its health, so its bar, guns and alive flag end too.
    if (SoldierHealthController* health = soldierHealthController.Get(); health && health->alive)
        health->Death(&transform());
    else
        SoldierDeath();
}

// ---- the shaman ----

void Soldier::GoSoldier() {
    Soldier* choice = nullptr;
    if (PlayerManager* registry = PlayerManager::Instance) {
        const glm::vec3 here = transform().position();
        float best = 10.0f;
        for (const auto& entry : registry->soldierList) {
            Soldier* other = entry.Get();
            // Soldiers count only after FirstWalk has set actionActive. Of those ahead and nearer
            // than 10 the closest wins: with others at 3 and 5 ahead and one at 1 behind, the one
            // at 3 is taken.
            if (!other || other == this || !other->actionActive) continue;
            const glm::vec3 there = other->transform().position();
            const float distance = Distance2D(here, there);
            if (there.x > here.x && distance < best) {
                choice = other;
                best = distance;
            }
        }
    }
    if (choice)
        targetSoldierTR = &choice->transform();
    else
        targetSoldierTR = PlayerController::Instance ? PlayerController::Instance->soldierShamanTargetTR.Get() : nullptr;
    SetFieldBody(true);
    if (!soldierAlive) return;
    if (_anim) _anim->SetBool("walk", true);
    if (AIMoving* mover = aiMoving.Get()) {
        mover->BehaviourInit([this] { ShamanArrival(); });
        mover->GoTargetStart(targetSoldierTR.Get());
    }
}

void Soldier::ShamanArrival() {
    const engine::Transform* target = targetSoldierTR.Get();
    // The fallback target may be a plain anchor without a Soldier; arriving there starts no
    // healing.
    if (!target || !target->gameObject().GetComponent<Soldier>()) return;
    StopRoutine(actionLoop_);
    actionLoop_ = StartRoutine(Heal());
}

engine::Routine Soldier::Heal() {
    const glm::vec3 here = transform().position();
    if (healingParticleTR.valid() && Spawns())
        Spawns()->HitParticleSpawn(healingParticleTR, here - glm::vec3(0.0f, 1.0f, 0.0f), glm::quat(1, 0, 0, 0));
    if (_anim) {
        _anim->SetBool("walk", false);
        _anim->SetTrigger("healing");
    }
    if (PlayerManager* registry = PlayerManager::Instance) {
        // A copy is walked through, so the loop stays valid if the registry's list changes during
        // the calls.
        const std::vector<engine::Handle<Soldier>> soldiers = registry->soldierList;
        for (const auto& entry : soldiers) {
            Soldier* other = entry.Get();
            if (!other || !other->soldierAlive || Distance2D(here, other->transform().position()) >= 2.0f) continue;
            SoldierHealthController* health = other->soldierHealthController.Get();
            if (!health) continue;
            // For a shaman baseDamage is the amount healed, so damage boosts strengthen the
            // healing. The shaman stands at distance 0 from itself and is healed too.
            health->HealthRegenSpesific(baseDamage);
            if (Spawns()) Spawns()->HealthParticle(other->transform().position(), 2.0f);
        }
    }
    co_await engine::WaitForSeconds(AttackInterval());
    // Closes the shaman's circle: GoSoldier picks a soldier again, and its arrival leads back
    // here.
    if (soldierAlive) GoSoldier();
}

// ---- meeting an enemy ----

void Soldier::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!hitActive) return;
    Enemy* enemy = other.gameObject().GetComponent<Enemy>();
    if (!enemy) return;
    // The old mark is cleared before the new one is set. If both are the same enemy, the other
    // order would leave it unselected.
    if (Enemy* previous = EnemyOf(targetEnemyTR.Get())) previous->selected = false;
    targetEnemyTR = &enemy->transform();
    enemy->selected = true;
    enemy->GoToSoldier(this);
    WalkTo(&enemy->transform());
    StartRoutine(FightPause());
}

engine::Routine Soldier::FightPause() {
    if (engine::Rigidbody2D* body = _rigidbody.Get()) body->SetBodyType(engine::BodyType2D::Static);
    // For one second further contacts are ignored, so a crowd of enemies cannot change the target
    // again and again.
    hitActive = false;
    co_await engine::WaitForSeconds(1.0);
    hitActive = true;
    if (engine::Rigidbody2D* body = _rigidbody.Get()) body->SetBodyType(engine::BodyType2D::Dynamic);
}

// ---- hits and death ----

void Soldier::SoldierGetDamage() { StartRoutine(HitFlash()); }

engine::Routine Soldier::HitFlash() {
    SetSpritesColor(damageColor);
    co_await engine::WaitForSeconds(0.2);
    // A soldier killed within the 0.2 s keeps the colours of DeathFade; restoring the normal one
    // would break into the fade.
    if (soldierAlive) SetSpritesColor(normalColor);
}

void Soldier::ReleaseHeldEnemies() {
    // Enemies this soldier stopped walk on when it dies, unless they are fighting a living soldier.
    for (const auto& entry : held_) {
        Enemy* enemy = entry.Get();
        // Enemies with goSoldierActive set are left alone; the others are freed when their
        // targetSoldier is missing, dead or this soldier.
        if (!enemy || !enemy->enemyAlive || enemy->goSoldierActive) continue;
        const Soldier* fighting = enemy->targetSoldier.Get();
        if (!fighting || fighting == this || !fighting->soldierAlive) enemy->attackActive = false;
    }
    held_.clear();
}

void Soldier::SoldierDeath() {
    if (!soldierAlive) return;
    if (engine::Canvas* icons = iconParentCanvas.Get()) icons->gameObject().SetActive(false);
    if (_anim) _anim->SetTrigger("die");
    if (Enemy* target = EnemyOf(targetEnemyTR.Get())) target->selected = false;
    // Must come before CheckAreThereSoldier below, so that the check no longer finds this soldier
    // in the list. Dead handles are swept out as well.
    if (PlayerManager* registry = PlayerManager::Instance)
        std::erase_if(registry->soldierList, [this](const engine::Handle<Soldier>& s) { return !s || s.Get() == this; });
    if (engine::Collider2D* contact = _collider.Get()) contact->SetEnabled(false);
    if (AIMoving* mover = aiMoving.Get()) mover->StopAllActions();
    // Set before the loop is stopped and the enemies are released, so whatever runs from here on
    // sees a dead soldier. It also makes a second call return at the top.
    soldierAlive = false;
    StopRoutine(actionLoop_);
    ReleaseHeldEnemies();
    StartRoutine(DeathFade());
    if (PlayerManager* registry = PlayerManager::Instance) registry->CheckAreThereSoldier();
    if (engine::Transform* carry = weaponPosTR.Get()) carry->gameObject().SetActive(false);
    if (Spawns()) Spawns()->DeadParticle(transform().position(), 1.0f);
    // The delay leaves room for DeathFade, which needs about 1 s: 0.5 s in deadColor and 0.5 s of
    // fading.
    world().Destroy(&gameObject(), 1.5f);
}

engine::Routine Soldier::DeathFade() {
    SetSpritesColor(deadColor);
    co_await engine::WaitForSeconds(0.5);
    float c = 0.0f;
    while (c < 1.0f) {
        // Growing by 2 per second, c reaches 1 after half a second; the clamp makes the last
        // colour exactly transparentColor.
        c = Clamp01(c + 2.0f * world().deltaTime());
        SetSpritesColor(glm::mix(deadColor, transparentColor, c));
        co_await engine::NextFrame{};
    }
}
