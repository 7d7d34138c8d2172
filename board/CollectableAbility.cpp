/*
 * Runs one delayed volley and then removes the pickup. Attack waits, has FindTargets refill the
 * target list, and fires at random entries of that list.
 */
#include "board/CollectableAbility.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"

void CollectableAbility::AttackAbility() { StartRoutine(Attack()); }

float CollectableAbility::ShotDamage() const {
    // The two percentages are added, not compounded: base 10 with 20 and 30 percent gives 10 + 10
    // * 50 / 100 = 15.
    return prjectileDamage + prjectileDamage * (Globals::damageUpgradeValue + float(Globals::crossbowExtraDamage)) / 100.0f;
}

void CollectableAbility::FindTargets() {
    inRangeTargetList.clear();
    isThereTarget = false;
    const PlayerManager* registry = PlayerManager::Instance;
    const PlayerController* base = PlayerController::Instance;
    // Leaving here keeps the list empty and isThereTarget false, so no shot is fired.
    if (!registry || !base || !base->gunRangeStartPosTR) return;
    const glm::vec3 origin = base->gunRangeStartPosTR->position();
    for (const auto& entry : registry->enemyList) {
        Enemy* enemy = entry.Get();
        // The range is strict: with attackRange 5 an enemy exactly 5 units away is left out.
        if (!enemy || !(attackRange > glm::distance(enemy->transform().position(), origin))) continue;
        isThereTarget = true;
        inRangeTargetList.emplace_back(&enemy->transform());
        // This reaches every enemy in range, including those no shot picks.
        enemy->NormalMoveSpeed();
    }
}

engine::Routine CollectableAbility::Attack() {
    co_await engine::WaitForSeconds(world().random().Range(0.0f, 1.0f));
    // Targets are gathered after the wait, so enemies that came into range meanwhile count.
    FindTargets();
    if (isThereTarget) {
        BulletSpawnManager* spawner = BulletSpawnManager::Need("CollectableAbility.AttackAbility");
        for (int shot = 0; spawner && shot < bulletCount; ++shot) {
            // isThereTarget guarantees a non-empty list here. Draws are independent, so one enemy
            // can be hit by several shots.
            targetTr = inRangeTargetList[size_t(world().random().Range(0, int(inRangeTargetList.size())))];
            spawner->SpawnAbility(projectileTR, transform().position(), glm::quat(1, 0, 0, 0), targetTr.Get(),
                                  projectileSpeed, projectileRotationSpeed, ShotDamage(),
                                  Globals::defaultRangeFactor * attackRange);
        }
    }
    co_await engine::WaitForSeconds(1.0);
    world().Destroy(&gameObject());
}
