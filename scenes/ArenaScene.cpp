// The arena plays the main scene's run (Start, waves, rewards, win and fail) with the ball arena
// where the merge board would be. The run reaches the board's two managers at every money change
// and wave end, so they stand in, switched off and with nothing on them. No soldier takes the field here, so
// the arena's BATTLE opens the enemy spawner itself, and the run's Start opens the arena shop.
#include "scenes/ArenaScene.h"

#include "arena/PuzzleArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "scenes/ArenaPanel.h"
#include "scenes/BattleBase.h"
#include "scenes/EndPanels.h"
#include "scenes/MainField.h"
#include "scenes/MainManagers.h"
#include "scenes/MainMenu.h"
#include "scenes/SceneCameras.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SpawnService.h"
#include "scenes/TopBar.h"
#include "scenes/UpgradePanel.h"
#include "scenes/WaveBar.h"
#include "scenes/WaveTexts.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

void MoveTo(engine::GameObject* object, glm::vec2 anchoredPosition) {
    if (engine::RectTransform* rect = object ? ui::RectOf(object) : nullptr) rect->SetAnchoredPosition(anchoredPosition);
}

/// The main menu's title, START and its hint stand over the empty field, above the wall, so the
/// arena below stays in view: its tutorial hand and hint show from set-up on.
void PlaceMenuOverTheField(const MainMenu& menu) {
    if (!menu.root) return;
    engine::Transform& root = menu.root->transform();
    if (engine::Transform* title = root.Find("Title")) MoveTo(&title->gameObject(), {0.0f, 600.0f});
    if (engine::Transform* subtitle = root.Find("Subtitle")) MoveTo(&subtitle->gameObject(), {0.0f, 495.0f});
    MoveTo(menu.startTap, {0.0f, 1370.0f});  // anchored to the bottom edge, like START
    if (menu.startButton) MoveTo(&menu.startButton->gameObject(), {0.0f, 1230.0f});
}

}  // namespace

void BuildArenaScene(engine::World& world) {
    const MainField field = BuildMainField(world);
    const MainManagers managers = BuildMainManagers(world, field);
    BuildSceneCameras(world, field.camera);

    engine::Transform* hud = &ui::ScreenCanvas(world, "HUDCanvas", 10)->transform();
    const TopBar topBar = BuildTopBar(world, hud, managers);
    BuildWaveBar(world, &topBar.wavePanel->transform(), managers);
    const ArenaPanel arena = BuildArenaPanel(world, hud, managers);
    BuildUpgradePanel(world, managers.upgrades, nullptr);

    engine::Transform* overlay = &ui::ScreenCanvas(world, "OverlayCanvas", 30)->transform();
    BuildWaveTexts(world, overlay, managers);
    BuildEndPanels(world, overlay, managers);
    BuildSettingsPanel(world, overlay, managers);

    const BattleBase battle = BuildBattleBase(world, hud, topBar);
    engine::GameObject* board = world.CreateObject("MergeBoardStandIn");
    board->AddComponent<SlotsManagement>()->SetEnabled(false);
    board->AddComponent<ItemsCreatorSubPanels>()->SetEnabled(false);
    BuildSpawnService(world, hud, managers, topBar, battle);

    PlaceMenuOverTheField(battle.menu);
    if (MenuManager* menu = battle.managers.menu)
        if (engine::GameObject* start = menu->startButtonGO.Get())
            if (auto* button = start->GetComponent<engine::Button>()) button->onClick.Add(arena.arena, &PuzzleArea::OpenItemSelectPanel);
    arena.battleButton->onClick.Add(managers.ui, &UIManager::BattleButtonClick);
    arena.battleButton->onClick.Add([] { Globals::enemySpawnActive = true; });
}

namespace {
const engine::Registration registerArenaScene([] { engine::Scenes::Register(kArenaSceneName, BuildArenaScene); });
}  // namespace

}  // namespace scenes
