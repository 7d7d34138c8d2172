#pragma once
// The board's designer tables: one array per item kind (and per soldier kind), indexed by merge
// level. Rows are read through LevelRow, which clamps a level past a short array to its last
// entry (with a warning) instead of reading past it.

#include <string>
#include <vector>

#include "board/ItemTypes.h"
#include "board/SpawnerType.h"
#include "engine/core/Log.h"

/// One merge level of a soldier spawner.
struct SpawnerStruct {
    float spawnCooldown = 3.0f;  ///< seconds between two soldiers, after the 0.4 s pop
    float maxHealth = 30.0f;     ///< the soldier's base maximum health
    int attackDamage = 5;        ///< the soldier's base damage, before the damage skill
    float rangeDistance = 0.5f;  ///< attack range, world units
    float attackSpeed = 1.0f;    ///< attacks per second
    float moveSpeed = 1.0f;      ///< walk speed, world units per second
    float expRadius = 0.0f;      ///< area radius (hammer area, ranged explosion), world units
    int multiBulletCount = 1;    ///< bullets per shot of a ranged soldier
};

/// One merge level of a health, damage or attack-speed booster.
struct Supporter {
    float boosterRatio = 1.1f;   ///< multiplier of the soldier's stat
    float spawnCooldown = 3.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a gold earner.
struct CoinSupporter {
    int coinValue = 1;           ///< money dropped per trigger
    float spawnCooldown = 3.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a multiplier.
struct MultiplierSupporter {
    int cloneCount = 1;          ///< clones of the touching soldier per trigger
    float spawnCooldown = 3.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a weapon item.
struct WeaponSpawnerStruct {
    float spawnCooldown = 5.0f;  ///< seconds between strikes
    int bulletCount = 0;         ///< most arrows of one arrow rain
    int attackDamage = 0;        ///< damage of one arrow, or of the stone
    float icedTime = 0.0f;       ///< seconds an enemy stays frozen
};

struct SpawnersData {
    std::vector<SpawnerStruct> soldierStandard;  ///< soldier tables by merge level, one per SpawnerType
    std::vector<SpawnerStruct> soldierSword;
    std::vector<SpawnerStruct> soldierAxe;
    std::vector<SpawnerStruct> soldierShield;
    std::vector<SpawnerStruct> soldierBomb;
    std::vector<SpawnerStruct> soldierSpear;
    std::vector<SpawnerStruct> soldierGurz;
    std::vector<SpawnerStruct> soldierHammer;
    std::vector<SpawnerStruct> soldierArrow;
    std::vector<SpawnerStruct> soldierStone;
    std::vector<SpawnerStruct> soldierWizard;
    std::vector<SpawnerStruct> soldierShaman;
    std::vector<SpawnerStruct> soldierIceWizard;
    std::vector<Supporter> healthBooster;            ///< health booster items by merge level
    std::vector<Supporter> damageBooster;            ///< damage booster items
    std::vector<Supporter> attackSpeedBooster;       ///< attack-speed booster items
    std::vector<CoinSupporter> coinEarner;           ///< gold earner items
    std::vector<MultiplierSupporter> cloner;         ///< multiplier items
    std::vector<WeaponSpawnerStruct> arrowRain;      ///< arrow-rain items
    std::vector<WeaponSpawnerStruct> crushinStone;   ///< crushing-stone items (also the ice block's damage)
    std::vector<WeaponSpawnerStruct> snowFlake;      ///< snowflake items (freeze time)

    /// The soldier table of `type`; nullptr for a type outside the 13 kinds.
    const std::vector<SpawnerStruct>* SoldierTable(SpawnerType type) const;
    /// The booster table of a booster kind (health, damage, attack speed); nullptr otherwise.
    const std::vector<Supporter>* BoosterTable(ItemTypes type) const;
    /// The weapon table of a weapon kind; nullptr otherwise.
    const std::vector<WeaponSpawnerStruct>* WeaponTable(ItemTypes type) const;
};

/// Entry `level` of `table`. A level past the end reads the last entry and logs a warning naming
/// `tableName`; a negative level reads entry 0; an empty table gives nullptr (also logged).
template <class Row>
const Row* LevelRow(const std::vector<Row>& table, int level, const std::string& tableName) {
    if (table.empty()) {
        engine::Log::Warning("SpawnersData.", tableName, " is empty: level ", level, " not read");
        return nullptr;
    }
    if (level < 0) return &table.front();
    if (size_t(level) >= table.size()) {
        engine::Log::Warning("SpawnersData.", tableName, " has ", table.size(), " rows: level ", level,
                             " reads row ", table.size() - 1);
        return &table.back();
    }
    return &table[size_t(level)];
}
