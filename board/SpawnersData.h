#pragma once
// The board's designer tables per merge level (declared with the tables the battle registry's
// strikes read; the full record comes with the board work).

#include <vector>

/// One merge level of a weapon item.
struct WeaponSpawnerStruct {
    float spawnCooldown = 5.0f;  ///< seconds between strikes
    int bulletCount = 0;         ///< most arrows of one arrow rain
    int attackDamage = 0;        ///< damage of one arrow, or of the stone
    float icedTime = 0.0f;       ///< seconds an enemy stays frozen
};

struct SpawnersData {
    std::vector<WeaponSpawnerStruct> arrowRain;     ///< arrow-rain items by merge level
    std::vector<WeaponSpawnerStruct> crushinStone;  ///< crushing-stone items by merge level
    std::vector<WeaponSpawnerStruct> snowFlake;     ///< snowflake items by merge level
};
