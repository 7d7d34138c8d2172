/*
 * Maps a soldier, booster or weapon kind to its level table. The pointers returned refer to
 * vectors inside this SpawnersData, so they must not outlive it, and callers pick the row with
 * LevelRow.
 */
#include "board/SpawnersData.h"

const std::vector<SpawnerStruct>* SpawnersData::SoldierTable(SpawnerType type) const {
    switch (type) {
        case SpawnerType::SoldierStandard: return &soldierStandard;
        case SpawnerType::SoldierSword: return &soldierSword;
        case SpawnerType::SoldierAxe: return &soldierAxe;
        case SpawnerType::SoldierShield: return &soldierShield;
        case SpawnerType::SoldierBomb: return &soldierBomb;
        case SpawnerType::SoldierSpear: return &soldierSpear;
        case SpawnerType::SoldierGurz: return &soldierGurz;
        case SpawnerType::SoldierHammer: return &soldierHammer;
        case SpawnerType::SoldierArrow: return &soldierArrow;
        case SpawnerType::SoldierStone: return &soldierStone;
        case SpawnerType::SoldierWizard: return &soldierWizard;
        case SpawnerType::SoldierShaman: return &soldierShaman;
        case SpawnerType::SoldierIceWizard: return &soldierIceWizard;
    }
    // The switch has no default, so a value cast from a number outside the enum ends here.
    return nullptr;
}

// Gold earners and multipliers also give nullptr, as their rows have other types;
// SupporterCooldowner then reads those tables directly.
const std::vector<Supporter>* SpawnersData::BoosterTable(ItemTypes type) const {
    switch (type) {
        case ItemTypes::HealthBooster: return &healthBooster;
        case ItemTypes::DamageBooster: return &damageBooster;
        case ItemTypes::AttackSpeedBooster: return &attackSpeedBooster;
        default: return nullptr;
    }
}

// WeaponSpawner takes nullptr as "keep the default cooldown", not as a failed read.
const std::vector<WeaponSpawnerStruct>* SpawnersData::WeaponTable(ItemTypes type) const {
    switch (type) {
        case ItemTypes::ArrowRain: return &arrowRain;
        case ItemTypes::CrushingStone: return &crushinStone;
        case ItemTypes::Snowflake: return &snowFlake;
        default: return nullptr;
    }
}
