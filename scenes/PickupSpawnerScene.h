#pragma once
// The pickup spawners scene (`--scene PickupSpawners`): one row per spawner kind (axe, sword,
// elite soldier, food, gold), each a machine on the left that lands its products on the three
// spawn points of its row while the battle runs; STOP and BATTLE end and restart the battle.

#include <string>

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kPickupSpawnerSceneName = "PickupSpawners";

/// Spawn points per spawner.
inline constexpr int kSpawnPointsPerRow = 3;
/// Products a spawn point holds before its spawner stops making more.
inline constexpr int kProductsPerPoint = 4;

/// Name of spawn point `index` (0-based) of the row of `kind` ("Axe", "Sword", "Elite", "Food",
/// "Gold").
std::string SpawnPointName(const std::string& kind, int index);

void BuildPickupSpawnerScene(engine::World& world);

}  // namespace scenes
