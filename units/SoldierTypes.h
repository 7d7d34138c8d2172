#pragma once
// The behaviour type of a soldier. Whether it shoots is decided by its gun, not by the type; the
// type decides the hammer, bomb and shaman behaviours and two arrival distances.

enum class SoldierTypes : int {
    Melee = 0,
    Range = 1,
    Bomber = 2,
    HammerPush = 3,
    Gurz = 4,
    Shaman = 5,
};
