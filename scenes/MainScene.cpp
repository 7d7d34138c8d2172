// How the scene is put together: each panel or battle piece is one function in its own file
// (scenes/<Piece>.h/.cpp) that builds its objects, wires them into the managers it feeds and
// returns a struct of the handles it made. To add one, write that file and call it with one line
// below (or in BuildBattleBase for the battle side), after the pieces whose handles it takes.
// Colours and font sizes come from uikit/Theme.h; the builder helpers from uikit/UiFactory.h.
#include "scenes/MainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "scenes/BattleBase.h"
#include "scenes/BattleField.h"
#include "scenes/BoardPanel.h"
#include "scenes/BoardTutorial.h"
#include "scenes/CooldownPanel.h"
#include "scenes/EndPanels.h"
#include "scenes/ItemStatsPopup.h"
#include "scenes/MainField.h"
#include "scenes/MainManagers.h"
#include "scenes/SceneCameras.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SkillTrack.h"
#include "scenes/ShopPanel.h"
#include "scenes/SpawnService.h"
#include "scenes/TopBar.h"
#include "scenes/UpgradePanel.h"
#include "scenes/VoxelCrates.h"
#include "scenes/WaveBar.h"
#include "scenes/WaveTexts.h"
#include "scenes/WeaponStrikes.h"
#include "scenes/WeaponUpgradeScreen.h"
#include "uikit/UiFactory.h"

namespace scenes {

void BuildMainScene(engine::World& world) {
    const MainField field = BuildMainField(world);
    const MainManagers managers = BuildMainManagers(world, field);
    BuildSceneCameras(world, field.camera);

    // The HUD canvas, under the menus.
    engine::Transform* hud = &ui::ScreenCanvas(world, "HUDCanvas", 10)->transform();
    const TopBar topBar = BuildTopBar(world, hud, managers);
    BuildWaveBar(world, &topBar.wavePanel->transform(), managers);
    const ShopPanel shop = BuildShopPanel(world, hud, managers);
    const UpgradePanel upgrades = BuildUpgradePanel(world, managers.upgrades, &shop);

    // The overlay canvas, above the menus.
    engine::Transform* overlay = &ui::ScreenCanvas(world, "OverlayCanvas", 30)->transform();
    BuildWaveTexts(world, overlay, managers);
    BuildEndPanels(world, overlay, managers);
    BuildSettingsPanel(world, overlay, managers);

    const BattleBase battle = BuildBattleBase(world, hud, topBar);
    const BoardPanel board = BuildBoardPanel(world, field.camera, shop.battleButton, battle.managers.registry);
    BuildBoardTutorial(world, board, shop, upgrades);
    BuildItemStatsPopup(world);
    BuildWeaponStrikes(battle, field.camera);
    BuildSpawnService(world, hud, managers, topBar, battle);
    BuildVoxelCrates(world, battle);
    BuildBattleField(world, battle);
    BuildCooldownPanel(world, hud, battle.wall);
    // The weapon screen opens from the shop, also while the board tutorial dims the field: it
    // has a canvas of its own above the tutorial's, below the upgrade cards and the overlay.
    engine::Transform* weaponCanvas = &ui::ScreenCanvas(world, "WeaponCanvas", 17)->transform();
    BuildWeaponUpgradeScreen(world, weaponCanvas, shop, *battle.managers.menu);
    BuildSkillTrack(world, battle.menu);
}

namespace {
const engine::Registration registerMainScene([] { engine::Scenes::Register(kMainSceneName, BuildMainScene); });
}  // namespace

}  // namespace scenes
