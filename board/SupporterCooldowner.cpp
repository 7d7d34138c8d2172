/*
 * Reads a booster item's cooldown for its merge level, arms the item at battle start and re-arms
 * it after each trigger.
 */
#include "board/SupporterCooldowner.h"

#include <string>

#include "board/Items.h"
#include "board/SpawnersData.h"
#include "engine/ui/Text.h"
#include "units/PlayerManager.h"

// Returns false when the data is absent or the matching table is empty, leaving spawnCooldown as
// it was. The three booster kinds share one row type and are tried first; the switch handles the
// rest.
bool SupporterCooldowner::ReadTable() {
    const SpawnersData* data = PlayerManager::Instance ? PlayerManager::Instance->_spawnersData : nullptr;
    if (!data) return false;
    if (const std::vector<Supporter>* table = data->BoosterTable(itemType)) {
        const Supporter* row = LevelRow(*table, spawnerLevel, "booster");
        if (row) spawnCooldown = row->spawnCooldown;
        return row != nullptr;
    }
    switch (itemType) {
        case ItemTypes::GoldEarner: {
            const CoinSupporter* row = LevelRow(data->coinEarner, spawnerLevel, "coinEarner");
            if (row) spawnCooldown = row->spawnCooldown;
            return row != nullptr;
        }
        case ItemTypes::Multiplier: {
            const MultiplierSupporter* row = LevelRow(data->cloner, spawnerLevel, "cloner");
            if (!row) return false;
            spawnCooldown = row->spawnCooldown;
            // A row with cloneCount 2 shows "+2".
            if (engine::Text* count = countText.Get()) count->text = "+" + std::to_string(row->cloneCount);
            return true;
        }
        default:
            return true;  // other kinds keep the default
    }
}

void SupporterCooldowner::SpawnStart() {
    if (Items* item = _item.Get()) item->supporterTriggerActive = true;
    spawnActive = true;
}

// The member pointer tells Rearm which of the item's trigger flags to set.
void SupporterCooldowner::Spawn() { StartRoutine(Rearm(0.15f, &Items::supporterTriggerActive)); }
