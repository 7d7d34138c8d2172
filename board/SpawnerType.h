#pragma once
// The soldier kind a soldier-spawner item makes; picks its table in SpawnersData.

#include <cstdint>

enum class SpawnerType : int32_t {
    SoldierStandard = 0,
    SoldierSword = 1,
    SoldierAxe = 2,
    SoldierShield = 3,
    SoldierBomb = 4,
    SoldierSpear = 5,
    SoldierGurz = 6,
    SoldierHammer = 7,
    SoldierArrow = 8,
    SoldierStone = 9,
    SoldierWizard = 10,
    SoldierShaman = 11,
    SoldierIceWizard = 12,
};

/// Number of soldier kinds.
constexpr int kSpawnerTypeCount = 13;
