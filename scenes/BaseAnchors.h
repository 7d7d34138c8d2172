#pragma once
// The battle's named points: per lane, the enemies' follow position at the wall and the soldiers'
// first target and spawn point; then the boss's follow point, the soldiers', guns', collectors'
// and crushing stone's points. Wires them into the base controller, the player and the registry.

#include <vector>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct BaseWall;
struct BattleManagers;
struct BattleStage;

struct BaseAnchors {
    std::vector<engine::Transform*> followPositions;       ///< per lane, at the wall
    std::vector<engine::Transform*> soldierFirstTargets;   ///< per lane
    std::vector<engine::Transform*> soldierSpawns;         ///< per lane
};

BaseAnchors BuildBaseAnchors(engine::World& world, const BattleStage& stage, const BaseWall& wall,
                             const BattleManagers& managers);

}  // namespace scenes
