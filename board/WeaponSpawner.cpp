/*
 * Does for weapon items what SupporterCooldowner does for boosters, using the weapon trigger flag
 * and a 0.25 s delay.
 */
#include "board/WeaponSpawner.h"

#include "board/Items.h"
#include "board/SpawnersData.h"
#include "units/PlayerManager.h"

bool WeaponSpawner::ReadTable() {
    const SpawnersData* data = PlayerManager::Instance ? PlayerManager::Instance->_spawnersData : nullptr;
    if (!data) return false;
    const std::vector<WeaponSpawnerStruct>* table = data->WeaponTable(itemType);
    if (!table) return true;  // other kinds keep the default
    // A level past the table reads its last row, so row is null just for an empty table, which
    // makes the read fail.
    const WeaponSpawnerStruct* row = LevelRow(*table, spawnerLevel, "weapon table");
    if (row) spawnCooldown = row->spawnCooldown;
    return row != nullptr;
}

void WeaponSpawner::SpawnStart() {
    if (Items* item = _item.Get()) item->weaponTriggerActive = true;
    spawnActive = true;
}

void WeaponSpawner::Spawn() { StartRoutine(Rearm(0.25f, &Items::weaponTriggerActive)); }
