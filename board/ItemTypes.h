#pragma once
// The kind of a board item: what it does to a soldier that touches it in battle and which table
// of SpawnersData its per-level behaviour reads. 0 is the soldier spawner, 1 to 5 the boosters,
// 6 to 8 the weapons.

#include <cstdint>

enum class ItemTypes : int32_t {
    SoldierSpawner = 0,
    HealthBooster = 1,
    DamageBooster = 2,
    AttackSpeedBooster = 3,
    Multiplier = 4,
    GoldEarner = 5,
    ArrowRain = 6,
    CrushingStone = 7,
    Snowflake = 8,
};

/// Kinds 1 to 5.
constexpr bool IsBoosterType(ItemTypes type) {
    return type >= ItemTypes::HealthBooster && type <= ItemTypes::GoldEarner;
}
/// Kinds 6 to 8.
constexpr bool IsWeaponType(ItemTypes type) { return type >= ItemTypes::ArrowRain && type <= ItemTypes::Snowflake; }
