#pragma once
// The player's base on the battlefield, object "Base": the base controller, the player, the wall's
// health with its target marker, targeter and box, then the wall's stones and its bars.

#include "content/units/UnitBars.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class Player;
class PlayerController;
class PlayerHealthController;

namespace scenes {

struct BattleManagers;
struct BattleStage;

struct BaseWall {
    engine::GameObject* base = nullptr;
    PlayerController* controller = nullptr;
    Player* player = nullptr;
    PlayerHealthController* wall = nullptr;
    engine::GameObject* face = nullptr;   ///< the screen-upright frame of the wall's look
    UnitBars bars;                        ///< hidden until the wall is hit
};

BaseWall BuildBaseWall(engine::World& world, const BattleStage& stage, const BattleManagers& managers);

}  // namespace scenes
