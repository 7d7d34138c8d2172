/*
 * Pays out through the money manager at the pickup's position; the pickup is removed even when
 * there is no manager.
 */
#include "board/CollectableGold.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/MoneyManager.h"

void CollectableGold::CollectGold() {
    if (MoneyManager* money = MoneyManager::Need("CollectableGold.CollectGold"))
        money->SpawnMoneyCreate(transform().position(), moneyAmount, 1, false, false);
    world().Destroy(&gameObject(), 0.1f);
}
