#pragma once
// The designer record of global tuning: four factors copied into Globals every frame by the base
// and the hero, and the money, star and conveyor numbers other parts read.

#include <vector>

#include "engine/core/Registry.h"

struct PlayersSettings {
    std::vector<engine::Template> playerPrefabs;  ///< not read
    float defaultExplosionFactor = 1.0f;  ///< explosion-radius multiplier
    float defaultRangeFactor = 1.25f;     ///< attack-range multiplier
    float attackCooldownFactor = 1.0f;    ///< gun cool-down multiplier
    float defaultMoveSpeedFactor = 1.0f;  ///< unit move-speed multiplier
    int chapterPerMoney = 5;              ///< money paid at a wave end before the board deduction
    int killPerMoney = 1;                 ///< money pickups of an enemy chosen to drop money
    int chapterCount_x_StarAmount = 3;    ///< stars per wave on the end panels
    int conveyorSpeed = 2;                ///< conveyor ride speed of soldiers
};
