#pragma once
// The battle pieces under the merge board: the soldier conveyor across the bottom of the board,
// the scale zone just above it, and the furniture pit below it that the claw machines dive into.
// The conveyor is given to the base; its belt end leads the soldiers to the field.

#include "content/board/Pit.h"

namespace engine {
class World;
}  // namespace engine
class Conveyor;
class ScaleUpper;

namespace scenes {

struct BattleBase;

struct BattleField {
    Conveyor* conveyor = nullptr;
    ScaleUpper* scaleZone = nullptr;
    Pit pit;
};

/// Called by the main scene builder after the battle base.
BattleField BuildBattleField(engine::World& world, const BattleBase& battle);

}  // namespace scenes
