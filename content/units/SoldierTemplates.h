#pragma once
// Soldier templates: one per soldier-spawner type and merge level, registered as
// "Soldier/<Kind>/L<level+1>". Board soldiers fall under gravity; the "/Field" variants, made
// straight on the battlefield (pit pieces), do not.

#include <string>

#include "board/SpawnerType.h"
#include "units/SoldierTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// Merge levels that have soldier templates (0 to kSoldierLevels - 1).
constexpr int kSoldierLevels = 3;

/// Template name of a soldier of `type` at merge level `level` (clamped to the built levels).
std::string SoldierTemplateName(SpawnerType type, int level, bool onField = false);
/// The behaviour type of a spawner type's soldiers.
SoldierTypes SoldierTypeOf(SpawnerType type);
/// Whether a spawner type's soldiers carry a gun.
bool SoldierShoots(SpawnerType type);
/// Builds one soldier (not yet live).
engine::GameObject* BuildSoldier(engine::World& world, SpawnerType type, int level, bool onField);
