#pragma once
// The battle's manager object "BattleManagers": the battle registry, the enemy spawner (with the
// level's enemy records, the boss's minions, the field camera and the spawn points) and the menu
// manager.

#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class EnemySpawners;
class MenuManager;
class PlayerManager;

namespace scenes {

struct BattleStage;

struct BattleManagers {
    engine::GameObject* root = nullptr;
    PlayerManager* registry = nullptr;
    EnemySpawners* spawner = nullptr;
    MenuManager* menu = nullptr;
    std::vector<engine::Transform*> spawnPoints;  ///< left, right, then the centre lane (the boss's)
};

BattleManagers BuildBattleManagers(engine::World& world, const BattleStage& stage);

}  // namespace scenes
