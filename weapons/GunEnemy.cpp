/*
 * Gathers the living soldiers in range, then starts one routine per shot that turns the base,
 * waits and fires. The target list is rebuilt at each trigger, while a routine keeps its own
 * target handle and checks the target and the carrier again before it spawns anything.
 */
#include "weapons/GunEnemy.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/UnitShotTally.h"

namespace {
constexpr float kTurnRate = 8.0f;  // the base's turn, 1/s (1/8 s)
constexpr float kFireRate = 2.0f;  // the shot after the trigger, 1/s (0.5 s)

// A target without a Soldier component counts as alive; only a null target or a fallen soldier
// fails.
bool Alive(const engine::Transform* target) {
    const Soldier* soldier = target ? target->gameObject().GetComponent<Soldier>() : nullptr;
    return target && (!soldier || soldier->soldierAlive);
}
}  // namespace

void GunEnemy::AttackSpesific(float cooldown, glm::vec3 spawnPos) {
    inRangeTargetList.clear();
    isThereTarget = false;
    if (const PlayerManager* registry = PlayerManager::Instance) {
        const glm::vec3 here = transform().position();
        for (const auto& entry : registry->soldierList)
            if (Soldier* soldier = entry.Get(); soldier && soldier->soldierAlive)
                if (glm::distance(soldier->transform().position(), here) < RangeRadius())
                    inRangeTargetList.emplace_back(&soldier->transform());
    }
    isThereTarget = !inRangeTargetList.empty();
    // The random pick below needs a list that isn't empty.
    if (!isThereTarget) return;
    for (int shot = 0; shot < bulletCount; ++shot) {
        // Picks are independent, so several shots of one trigger may go to the same soldier.
        const auto& pick = inRangeTargetList[size_t(world().random().Range(0, int(inRangeTargetList.size())))];
        targetTr = pick;
        StartRoutine(TurnAndFire(pick));
    }
}

// The handle is taken by value because the routine outlives the trigger, and the next trigger
// clears the list the pick came from.
engine::Routine GunEnemy::TurnAndFire(engine::Handle<engine::Transform> target) {
    engine::Transform* turning = gunBaseTR.Get();
    const glm::quat from = turning ? turning->rotation() : glm::quat(1, 0, 0, 0);
    glm::quat goal = from;
    if (turning && target) {
        const glm::vec3 t = target->position();
        const glm::vec3 b = turning->position();
        // The aim is 10 units above the target's position: a soldier level with the base and 10
        // units to its right gives atan2(10, 10), a 45 degree turn about z.
        goal = engine::EulerToQuat({0.0f, 0.0f, engine::mathf::Atan2Deg(t.y + 10.0f - b.y, t.x - b.x)});
    }
    float turn = 0.0f;
    float fire = 0.0f;
    do {
        const float dt = world().deltaTime();
        // Both progress values share one loop, so the base holds its goal once turn reaches 1
        // while fire is still filling. With 0.25 s frames, turn is full on the first pass and fire
        // on the second.
        turn = engine::mathf::Clamp01(turn + kTurnRate * dt);
        fire = engine::mathf::Clamp01(fire + kFireRate * dt);
        if (engine::Transform* base = gunBaseTR.Get()) base->SetRotation(glm::slerp(from, goal, turn));
        co_await engine::NextFrame{};
    } while (fire < 1.0f);
    // The soldier may have fallen or gone during the half second, and so may the enemy that
    // carries the cannon (its death ends the timer, not a shot already on its way).
    if (!Alive(target.Get())) co_return;
    // A gun with no enemy in its handle still fires.
    if (const Enemy* owner = _enemy.Get(); owner && !owner->enemyAlive) co_return;
    BulletSpawnManager* spawner = BulletSpawnManager::Instance;
    if (!spawner) co_return;
    const engine::Transform* launch = projectileSpawnPosTR.Get();
    spawner->SpawnEnemyProjectile(this, projectileTR, launch ? launch->position() : transform().position(),
                                  launch ? launch->rotation() : glm::quat(1, 0, 0, 0), target.Get(), projectileSpeed,
                                  projectileRotationSpeed, BonusDamage(Globals::damageAbility), explosionRadius);
    if (spawner->LastProjectile()) ++UnitShotTally::enemyShots;
}
