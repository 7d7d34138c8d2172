/*
 * Builds the battle side in dependency order: the stage feeds the managers, both feed the wall,
 * and the hero, guns and anchors attach to that wall. The HUD pieces come last because they take
 * the finished managers. The result gathers the pieces that later builders connect to.
 */
#include "scenes/BattleBase.h"

#include "scenes/EnemyCounter.h"
#include "scenes/HeroFigure.h"
#include "scenes/HeroGuns.h"
#include "scenes/UnlockPopups.h"

namespace scenes {

BattleBase BuildBattleBase(engine::World& world, engine::Transform* hud, const TopBar& topBar) {
    BattleBase battle;
    battle.stage = BuildBattleStage(world);
    battle.managers = BuildBattleManagers(world, battle.stage);
    battle.wall = BuildBaseWall(world, battle.stage, battle.managers);
    BuildHeroFigure(world, battle.wall);
    BuildHeroGuns(world, battle.wall);
    battle.anchors = BuildBaseAnchors(world, battle.stage, battle.wall, battle.managers);

    // On the HUD canvas, over the top bar and under the overlay.
    BuildEnemyCounter(world, hud, battle.managers);
    battle.menu = BuildMainMenu(world, hud, battle.managers);
    BuildUnlockPopups(world, hud, battle.managers, topBar);
    return battle;
}

}  // namespace scenes
