#pragma once
// The designer tables of the weapon upgrade screen, two arrays per weapon. In `wExp`, entry i is
// the experience needed to go from level i - 1 to level i (entry 0 is never a target); in
// `wUpgradeValue`, entry i is the weapon's damage bonus in percent at level i. A weapon's maximum
// level is the length of its Exp array - 1. Designer data: no code writes it.

#include <vector>

struct WeaponUpgradeSettings {
    using Ints = std::vector<int>;

    Ints boomerangExp;            ///< experience per level step
    Ints boomerangUpgradeValue;   ///< damage bonus per level, percent
    Ints bombExp;
    Ints bombUpgradeValue;
    Ints cannonBallExp;
    Ints cannonBallUpgradeValue;
    Ints pistolExp;
    Ints pistolUpgradeValue;
    Ints crossbowExp;
    Ints crossbowUpgradeValue;
};
