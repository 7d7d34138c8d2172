#pragma once
// The soldier kind of a soldier-spawner item; picks its soldier table.

enum class SpawnerType : int {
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

constexpr int kSpawnerTypeCount = 13;
