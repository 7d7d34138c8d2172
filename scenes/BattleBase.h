#pragma once
// Builds the battle side of the main scene: the battlefield with its camera, the battle managers
// and spawn points, the base (wall, hero, named points), and on the HUD canvas the enemy counter,
// the main menu and the unlock popups. Each piece is a function in its own file; see
// scenes/MainScene.cpp for how a piece is added.

#include "scenes/BaseAnchors.h"
#include "scenes/BaseWall.h"
#include "scenes/BattleManagers.h"
#include "scenes/BattleStage.h"
#include "scenes/MainMenu.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

struct TopBar;

/// The battle pieces the builder made, for the pieces hooked in after it.
struct BattleBase {
    BattleStage stage;
    BattleManagers managers;
    BaseWall wall;
    BaseAnchors anchors;
    MainMenu menu;
};

/// Called by the main scene builder after the HUD canvas and its top bar exist.
BattleBase BuildBattleBase(engine::World& world, engine::Transform* hud, const TopBar& topBar);

}  // namespace scenes
