/*
 * Replaces the pickup with a soldier made on the same spot. The soldier's start anchor is the live
 * enemy nearest to the base's first target point, or the base's last target point when no enemy is
 * found.
 */
#include "board/CollectableSoldier.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "units/Enemy.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"
#include "weapons/GunSystem.h"

void CollectableSoldier::MoveToSoldier() {
    const PlayerController* base = PlayerController::Instance;
    // Without a base the anchor stays null and GoStart receives it as such.
    engine::Transform* anchor = base ? base->soldierLastTargetTR.Get() : nullptr;
    if (const PlayerManager* registry = PlayerManager::Instance; registry && base && base->soldierFirstTargetTR) {
        // Distances are taken in x and y only, so differences in depth do not affect the choice.
        const glm::vec2 first(base->soldierFirstTargetTR->position());
        // Starting at infinity lets the first live enemy win; on a tie the earlier one in the list
        // stays.
        float nearest = std::numeric_limits<float>::infinity();
        for (const auto& entry : registry->enemyList)
            if (Enemy* enemy = entry.Get()) {
                const float distance = glm::distance(glm::vec2(enemy->transform().position()), first);
                if (distance < nearest) nearest = distance, anchor = &enemy->transform();
            }
    }
    engine::GameObject* made = world().Instantiate(_soldierPrefab, transform().position());
    if (Soldier* soldier = made ? made->GetComponent<Soldier>() : nullptr) soldier->GoStart(anchor, false);
    if (GunSystem* gun = rangeGun.Get()) gun->GunStart();
    ToSoldierLayer();
    world().Destroy(&gameObject(), 0.1f);
}
