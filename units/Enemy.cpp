/*
 * Drives one enemy through coroutines for walking, fighting, being pushed or frozen, and dying.
 * They run side by side and coordinate through flags: while attackActive is set WalkToBase waits,
 * and clearing it lets the walk go on. Health is kept elsewhere; the health controller calls back
 * into EnemyGetDamage and EnemyDeath. An enemy leaves either by finishing its walk, where it
 * strikes a standing wall and is removed without rewards, or through EnemyDeath, which pays out
 * and destroys it after a delay. Start has to run first, since it records the colours and sorting
 * orders used later.
 */
#include "units/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/Saturating.h"
#include "flow/UIManager.h"
#include "units/AIHealthController.h"
#include "units/AIMoving.h"
#include "units/BattleGate.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"
#include "engine/core/Mathf.h"
#include "weapons/GunSystem.h"
#include "weapons/SelfDestroy.h"

namespace {

using engine::mathf::Clamp01;
using engine::mathf::MoveTowards;

float Distance2D(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

bool WallStanding() {
    PlayerController* base = PlayerController::Need("Enemy.WallStanding");
    return base && base->playerAlive && base->currentBehaviour != PlayerStates::dead;
}

// Not the opposite of WallStanding: with no base at all both return false, so a missing base does
// not end an attack loop on a soldier.
bool WallDead() {
    PlayerController* base = PlayerController::Need("Enemy.WallDead");
    return base && base->currentBehaviour == PlayerStates::dead;
}

}  // namespace

// A larger y or x lowers the order, with y weighing three times as much as x. With startOrder 5 at
// (2, 1) the result is 5 - 250 + 1000 = 755. Sprites of one enemy share the position term, so
// their order among themselves is kept.
int Enemy::SortingOrderAt(int startOrder, const glm::vec3& position) {
    return startOrder - static_cast<int>(position.x * 50.0f + position.y * 150.0f) + 1000;
}

engine::Rigidbody2D* Enemy::Body() const { return GetComponent<engine::Rigidbody2D>(); }

void Enemy::SetSpritesColor(const glm::vec4& color) {
    for (auto& sprite : enemySpriteList)
        if (sprite) sprite->color = color;
}

void Enemy::Start() {
    // The first sprite's colour stands for the whole enemy: HitFlash later paints it on all the
    // sprites.
    if (!enemySpriteList.empty() && enemySpriteList.front()) normalColor = enemySpriteList.front()->color;
    orderList.clear();
    // An empty slot still gets an entry, because RefreshSorting pairs the two lists by index.
    for (auto& sprite : enemySpriteList) orderList.push_back(sprite ? sprite->sortingOrder : 0);
    if (animator) animator->SetBool("walk", true);
    aiHealthController = GetComponent<AIHealthController>();
    // An enemy with byBoss set does not start its walk here.
    if (!byBoss) StartRoutine(WalkToBase());
    if (_gunSystem) _gunSystem->GunStart();
    if (aiMoving) aiMoving->walkSpeed = normalMoveSpeed;
    currentMoveSpeed = normalMoveSpeed;
    // A roll of 20 or less marks this enemy as carrying money; EnemyDeath reads the flag to decide
    // on the drop.
    if (world().random().Range(0, 100) <= 20) {
        moneyActive = true;
        if (moneyGO) moneyGO->SetActive(true);
    }
}

void Enemy::Update() {
    if (engine::Transform* sprites = enemySpriteParentTR.Get())
        if (engine::Transform* camera = cameraPosTR.Get()) {
            // Written only when it differs: a write re-poses the whole sprite tree.
            const glm::quat facing = camera->rotation();
            if (sprites->rotation() != facing) sprites->SetRotation(facing);
        }
    stepCounter += world().deltaTime();
    if (stepCounter > 0.25f) {
        stepCounter = 0.0f;
        RefreshSorting();
    }
    static const engine::KeyName kStepAttackKey = "e";
    if (engine::Input::GetKeyDown(kStepAttackKey)) EnemyAttack();
}

void Enemy::RefreshSorting() {
    const glm::vec3 position = transform().position();
    for (size_t i = 0; i < enemySpriteList.size() && i < orderList.size(); ++i)
        if (enemySpriteList[i]) enemySpriteList[i]->sortingOrder = SortingOrderAt(orderList[i], position);
}

bool Enemy::FollowPositionMissing() {
    if (followPosTR) return false;
    // Without its lane's follow position the enemy has nowhere to walk: it stands where it is
    // instead of counting as arrived and striking the wall.
    engine::Log::Error("Enemy ", gameObject().name(), ": no follow position (followPosTR); it stands where it is");
    if (animator) animator->SetBool("walk", false);
    return true;
}

// Walks in from larger x until the signed x gap to the follow position is at most 0.5, so an enemy
// that starts at or past that point goes straight to the strike. The loop also ends when the enemy
// dies or the base is missing or no longer alive.
engine::Routine Enemy::WalkToBase() {
    const float speed = 1.5f;
    const float stop = 0.5f;
    if (FollowPositionMissing()) co_return;
    glm::vec3 here = transform().position();
    glm::vec3 there = followPosTR->position();
    float gap = here.x - there.x;
    float distance = glm::distance(here, there);
    engine::Rigidbody2D* body = Body();
    while (gap > stop && enemyAlive && PlayerController::Need("Enemy.WalkToBase") && PlayerController::Instance->playerAlive) {
        while (attackActive || BattlePaused()) co_await engine::NextFrame{};
        // Checked again after each wait, since the follow position may have been destroyed in the
        // frames between.
        if (FollowPositionMissing()) co_return;
        if (body && body->bodyType() != engine::BodyType2D::Dynamic) body->SetBodyType(engine::BodyType2D::Dynamic);
        if (distance < 2.5f) enemySelectable = false;
        // With a frame of 0.02 s, currentMoveSpeed 2 and the three global factors at 1, the step
        // is 1.5 x 0.02 x 2 = 0.06 units.
        const float step = speed * world().deltaTime() * currentMoveSpeed * Globals::defaultMoveSpeedFactor *
                           Globals::gameSpeedFactor * Globals::enemyExtraSpeedFactor;
        transform().SetPosition(MoveTowards(transform().position(), followPosTR->position(), step));
        co_await engine::NextFrame{};
        if (FollowPositionMissing()) co_return;
        here = transform().position();
        there = followPosTR->position();
        gap = here.x - there.x;
        distance = glm::distance(here, there);
    }
    // A killed enemy stops here, as EnemyDeath does its own clean-up. Any other way out of the
    // loop goes on to removal, but the blow lands only on a wall that still stands.
    if (!enemyAlive) co_return;
    if (animator) animator->SetBool("walk", false);
    PlayerController* base = PlayerController::Need("Enemy.WalkToBase");
    if (WallStanding() && base->playerHealthController) {
        if (animator) animator->SetTrigger("attack");
        base->playerHealthController->GetDamage(isBoss ? 200.0f : 1.0f, &transform(), 0, 0);
    }
    if (PlayerManager::Need("Enemy.WalkToBase")) PlayerManager::Instance->RemoveEnemyList(this, false);
    world().Destroy(&gameObject());
}

// Setting attackActive first suspends WalkToBase, so the two routines do not both move the enemy.
// An enemy without spikeEnemy starts its attack loop at once and can strike as soon as it is in
// range; a spikeEnemy starts it on arrival.
void Enemy::GoToSoldier(Soldier* _targetSoldier) {
    attackActive = true;
    targetSoldier = _targetSoldier;
    if (_targetSoldier && !spikeEnemy) StartAttackLoop();
    StartRoutine(ApproachSoldier(engine::Handle<Soldier>(_targetSoldier)));
}

engine::Routine Enemy::ApproachSoldier(engine::Handle<Soldier> soldier) {
    goSoldierActive = true;
    co_await engine::NextFrame{};
    // The handle is tested on each pass because the soldier may be destroyed during the approach.
    // While the soldier's object exists but either side is dead, the loop waits without moving.
    while (soldier && Distance2D(transform().position(), soldier->transform().position()) > 0.5f) {
        NormalMoveSpeed();
        if (soldier->soldierAlive && enemyAlive) {
            const glm::vec3 goal(glm::vec2(soldier->transform().position()), 0.0f);
            const glm::vec3 from(glm::vec2(transform().position()), 0.0f);
            const float step = 0.5f * world().deltaTime() * currentMoveSpeed * Globals::defaultMoveSpeedFactor *
                               Globals::gameSpeedFactor;
            transform().SetPosition(MoveTowards(from, goal, step));
        }
        co_await engine::NextFrame{};
    }
    goSoldierActive = false;
    if (auto* body = Body()) body->SetBodyType(engine::BodyType2D::Dynamic);
    // Releases the walk, after which the attack loop sets the flag again with its first blow. If
    // the soldier has gone, no loop is started and the enemy walks on.
    attackActive = false;
    if (soldier) StartAttackLoop();
}

void Enemy::StartAttackLoop() {
    // One loop per enemy: a restart ends the running loop, whatever it is waiting for.
    StopRoutine(attackLoop_);
    attackLoop_ = StartRoutine(SoldierAttackLoop());
}

engine::Routine Enemy::SoldierAttackLoop() {
    attackSoldierActive = false;
    co_await engine::NextFrame{};
    attackSoldierActive = true;
    // Both the handle and the soldier's state are read again after every cooldown, since the
    // soldier can die or be destroyed during the wait.
    while (attackSoldierActive && !WallDead() && targetSoldier && targetSoldier->soldierAlive) {
        Soldier* soldier = targetSoldier.Get();
        IDamageable* damageable = DamageableOf(soldier->gameObject());
        // Out of range no blow is struck, but the full cooldown still passes before the next
        // check.
        if (damageable && enemyAlive &&
            Distance2D(transform().position(), soldier->transform().position()) < 1.0f) {
            attackActive = true;
            if (animator) animator->SetTrigger("attack");
            damageable->GetDamage(enemyDamage, &transform(), 0, 0);
            isTargetable = true;
        }
        co_await engine::WaitForSeconds(attackCooldown);
    }
    // Losing the soldier gives the walk back to WalkToBase; without this the enemy would stay held
    // at the spot of the fight.
    if (!targetSoldier || !targetSoldier->soldierAlive) attackActive = false;
}

// Plays the flash and leaves health alone: AIHealthController has already applied the damage when
// it calls this.
void Enemy::EnemyGetDamage(float _damage, float maxHealth, bool allVoxelCrush) { StartRoutine(HitFlash()); }

engine::Routine Enemy::HitFlash() {
    SetSpritesColor(damageColor);
    co_await engine::WaitForSeconds(0.2);
    SetSpritesColor(normalColor);
    isTargetable = true;
}

void Enemy::IcedEnemy(float iceTime) {
    if (BulletSpawnManager::Instance) BulletSpawnManager::Instance->SpawnSnow(transform().position(), iceTime);
    if (animator) animator->SetBool("walk", false);
    // Holds WalkToBase until Freeze clears the flag.
    attackActive = true;
    StartRoutine(Freeze(iceTime));
}

engine::Routine Enemy::Freeze(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    attackActive = false;
    if (animator) animator->SetBool("walk", true);
}

void Enemy::SlowedEnemy(float iceTime) {
    // Halves the normal speed and not the current one, so repeated slows do not stack: a normal
    // speed of 2 becomes 1 and stays 1 on a second hit.
    currentMoveSpeed = normalMoveSpeed * 0.5f;
    StartRoutine(Slow(iceTime));
}

engine::Routine Enemy::Slow(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    currentMoveSpeed = normalMoveSpeed;
}

void Enemy::CrusherPushEnemy(engine::Transform* hitPosTR, int _damage) {
    hitCrusherActive = false;
    IDamageable* damageable = DamageableOf(gameObject());
    if (damageable && enemyAlive) {
        attackActive = true;
        damageable->GetDamage(float(_damage), &transform(), 0, 0);
        if (BulletSpawnManager::Instance)
            BulletSpawnManager::Instance->DamagePointSpawn(transform().position(), _damage, false, false);
    }
    // The position is copied now, so the routine does not depend on the stone still existing.
    // Without a stone the enemy's own position gives a zero direction and no push.
    const glm::vec3 stone = hitPosTR ? hitPosTR->position() : transform().position();
    StartRoutine(CrusherPush(stone));
}

engine::Routine Enemy::CrusherPush(glm::vec3 stonePosition) {
    const glm::vec3 start = transform().position();
    // The y offset is halved to favour a sideways push, then the direction is scaled to one unit.
    // An offset of (3, 8) becomes (3, 4) and then (0.6, 0.8). The length test avoids dividing by
    // zero when both share a position.
    glm::vec2 direction(start.x - stonePosition.x, (start.y - stonePosition.y) * 0.5f);
    const float length = glm::length(direction);
    direction = length > 0.00001f ? direction / length : glm::vec2(0.0f);
    co_await PushSlide(start, start + glm::vec3(direction, 0.0f));
    attackActive = false;
    co_await engine::WaitForSeconds(0.5);
    // Set again half a second after the slide ends, which closes the interval that
    // CrusherPushEnemy opened by clearing the flag.
    hitCrusherActive = true;
}

void Enemy::PushEnemy() { StartRoutine(HammerPush()); }

engine::Routine Enemy::HammerPush() {
    co_await engine::WaitForSeconds(0.25);
    // Read after the delay, because the enemy may have moved during it. The push goes towards
    // larger x, back along the way WalkToBase came.
    const glm::vec3 start = transform().position();
    co_await PushSlide(start, start + glm::vec3(0.25f, 0.0f, 0.0f));
    attackActive = false;
}

engine::Routine Enemy::PushSlide(glm::vec3 start, glm::vec3 goal) {
    // A quarter-second slide on the ground plane (z pinned to 0), ending the frame after it arrives.
    float c = 0.0f;
    do {
        c = Clamp01(c + 4.0f * world().deltaTime());
        const glm::vec3 at = glm::mix(start, goal, c);
        transform().SetPosition({at.x, at.y, 0.0f});
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}

void Enemy::BoomerangHit() { StartRoutine(BoomerangImmunity()); }

engine::Routine Enemy::BoomerangImmunity() {
    boomerangHitActive = false;
    co_await engine::WaitForSeconds(1.0);
    boomerangHitActive = true;
}

void Enemy::NormalMoveSpeed() {
    if (aiMoving) aiMoving->walkSpeed = normalMoveSpeed;
    currentMoveSpeed = normalMoveSpeed;
}

void Enemy::FastMoveSpeed() {
    if (aiMoving) aiMoving->walkSpeed = fastMoveSpeed;
    currentMoveSpeed = fastMoveSpeed;
}

// Runs once per enemy, guarded by enemyBehaviour. Colliders go off first, inactive children
// included, so the dying body takes no part in further contacts. Clearing enemyAlive makes
// WalkToBase return without striking the wall. The object itself outlives this call by 1.5 s,
// which leaves room for the fade of about one second.
void Enemy::EnemyDeath(bool waveSetActive) {
    // A second death (a kill-all over an enemy already dying) must not pay twice.
    if (enemyBehaviour == EnemyStates::dead) return;
    if (UIManager::Need("Enemy.EnemyDeath")) UIManager::Instance->SoulUpdate(1);
    for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    if (aiMoving) aiMoving->StopAllActions();
    enemyBehaviour = EnemyStates::dead;
    if (engine::Transform* shadow = shadowTR.Get()) {
        // Detached so that the shadow is not destroyed together with the enemy; SelfDestroy gives
        // it a lifetime of its own.
        shadow->SetParent(nullptr, true);
        shadow->gameObject().AddComponent<SelfDestroy>()->lifeTime = 2.0f;
    }
    StartRoutine(DeathAnimation());
    StartRoutine(DeathFade());
    targetPlayer.Reset();
    targetBuildingPoint.Reset();
    enemyAlive = false;
    const glm::vec3 position = transform().position();
    if (moneyActive && MoneyManager::Need("Enemy.EnemyDeath")) {
        const PlayerController* base = PlayerController::Need("Enemy.EnemyDeath");
        // Falls back to one pickup when the base or its settings are missing.
        const int pickups = base && base->_playerSettings ? base->_playerSettings->killPerMoney : 1;
        MoneyManager::Instance->MoneyCreateWorld(position, pickups, 1, false, false);
    }
    if (Globals::energyEarnUpgradeValue > 0.0f && MoneyManager::Need("Enemy.EnemyDeath"))
        MoneyManager::Instance->EnergyCreateWorld(position - glm::vec3(0.0f, 1.0f, 0.0f),
                                                  static_cast<int>(Globals::energyEarnUpgradeValue), 1, true, true);
    Globals::killCounter = SaturatingAdd(Globals::killCounter, 1);
    if (BulletSpawnManager::Instance) BulletSpawnManager::Instance->DeadParticle(position, 1.0f);
    if (isBoss) Globals::bossActive = false;
    world().Destroy(&gameObject(), 1.5f);
}

engine::Routine Enemy::DeathAnimation() {
    if (animator) animator->SetTrigger("die");
    SetSpritesColor(deadColor);
    co_await engine::WaitForSeconds(0.2);
}

// Two phases of about half a second each: the dead colour is held, then blended to transparent.
// With gameActive2 off the sprites turn transparent at once. Writing the colour each frame also
// covers a HitFlash that restores the normal colour after death.
engine::Routine Enemy::DeathFade() {
    float c = 0.0f;
    while (c < 1.0f) {
        c += 2.0f * world().deltaTime();
        SetSpritesColor(Globals::gameActive2 ? deadColor : transparentColor);
        co_await engine::NextFrame{};
    }
    c = 0.0f;
    while (c < 1.0f) {
        c += 2.0f * world().deltaTime();
        SetSpritesColor(Globals::gameActive2 ? glm::mix(deadColor, transparentColor, Clamp01(c)) : transparentColor);
        co_await engine::NextFrame{};
    }
}

void Enemy::EnemyAttack() {
    if (!enemyAlive || !meleeActive) return;
    if (moveStepCurrentCount == 0) firstPos = transform().position();
    moveStepCurrentCount += 1;
    const glm::vec3 follow = followPosTR ? followPosTR->position() : transform().position();
    // Each call advances by an equal share of the way from firstPos to the stop point. From x = 10
    // with the follow position at 0, stopDistance 2 and 4 steps, the first goal is 10 + (2 - 10) x
    // 1/4 = 8 and the fourth is 2. The max keeps a step count of zero from dividing by zero.
    const glm::vec3 goal = firstPos + (follow + glm::vec3(stopDistance, 0.0f, 0.0f) - firstPos) *
                                          (float(moveStepCurrentCount) / float(std::max(moveStepCount, 1)));
    StartRoutine(StepSlide(goal, moveStepCurrentCount >= moveStepCount));
}

engine::Routine Enemy::StepSlide(glm::vec3 goal, bool hitAfter) {
    const glm::vec3 start = transform().position();
    float c = 0.0f;
    do {
        c = Clamp01(c + 2.0f * world().deltaTime());
        transform().SetPosition(glm::mix(start, goal, c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    if (!hitAfter) co_return;
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(0.1);
    PlayerController* base = PlayerController::Need("Enemy.StepSlide");
    // The wall is tested after the pause, since it may have fallen while the enemy was sliding.
    if (WallStanding() && base->playerHealthController)
        base->playerHealthController->GetDamage(enemyDamage, &transform(), 0, 0);
}
