#pragma once
// The board's designer tables per merge level: one soldier table per spawner type, the booster,
// gold-earner and cloner tables, and the weapon-item tables. Every array is indexed by merge level.

#include <vector>

/// One merge level of a soldier spawner.
struct SpawnerStruct {
    float spawnCooldown = 1.0f;  ///< seconds between two soldiers, after the pop that follows each
    float maxHealth = 1.0f;      ///< the new soldier's base maximum health
    int attackDamage = 1;        ///< base damage before the permanent damage skill
    float rangeDistance = 1.0f;  ///< attack range
    float attackSpeed = 1.0f;    ///< attacks per second
    float moveSpeed = 1.0f;      ///< walk speed, units per second
    float expRadius = 1.0f;      ///< hammer area and ranged explosion radius
    int multiBulletCount = 0;    ///< bullets per shot of a ranged soldier
};

/// One merge level of a health, damage or attack-speed booster.
struct Supporter {
    float boosterRatio = 1.0f;   ///< multiplier of the soldier's stat
    float spawnCooldown = 1.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a gold earner.
struct CoinSupporter {
    int coinValue = 0;           ///< money dropped at the soldier per trigger
    float spawnCooldown = 1.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a multiplier.
struct MultiplierSupporter {
    int cloneCount = 0;          ///< clones of the touching soldier per trigger
    float spawnCooldown = 1.0f;  ///< seconds of the item cooldown after each trigger
};

/// One merge level of a weapon item.
struct WeaponSpawnerStruct {
    float spawnCooldown = 5.0f;  ///< seconds between strikes
    int bulletCount = 0;         ///< most arrows of one arrow rain
    int attackDamage = 0;        ///< damage of one arrow, or of the stone
    float icedTime = 0.0f;       ///< seconds an enemy stays frozen
};

struct SpawnersData {
    std::vector<SpawnerStruct> soldierStandard, soldierSword, soldierAxe, soldierShield, soldierBomb, soldierSpear,
        soldierGurz, soldierHammer, soldierArrow, soldierStone, soldierWizard, soldierShaman, soldierIceWizard;
    std::vector<Supporter> healthBooster;            ///< health boosters by merge level
    std::vector<Supporter> damageBooster;            ///< damage boosters by merge level
    std::vector<Supporter> attackSpeedBooster;       ///< attack-speed boosters by merge level
    std::vector<CoinSupporter> coinEarner;           ///< gold earners by merge level
    std::vector<MultiplierSupporter> cloner;         ///< multipliers by merge level
    std::vector<WeaponSpawnerStruct> arrowRain;     ///< arrow-rain items by merge level
    std::vector<WeaponSpawnerStruct> crushinStone;  ///< crushing-stone items by merge level
    std::vector<WeaponSpawnerStruct> snowFlake;     ///< snowflake items by merge level
};
