#pragma once
// The weapon upgrade screen's tables: experience per level step and damage bonus per level for
// each of the five weapons.

#include "upgrades/WeaponUpgradeSettings.h"

namespace content {

const WeaponUpgradeSettings& WeaponUpgradeRecords();

/// Template of the rising "Level Up" text of a weapon panel (a UI text with a PointText).
inline constexpr const char* kLevelUpTextTemplate = "Upgrades/LevelUpText";

}  // namespace content
