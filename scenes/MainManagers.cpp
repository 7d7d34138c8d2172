/*
 * Puts the scene-wide managers on a single object and collects pointers to them, which the panel
 * builders then take as their way to reach a manager. Only the level manager gets data here: its
 * records and the two grounds. The other managers are wired by the builders that run afterwards.
 */
#include "scenes/MainManagers.h"

#include "content/LevelRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/FlowTestHook.h"
#include "flow/GameEventSystem.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/MoneyManager.h"
#include "flow/SettingsManager.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "flow/WaveProgressManager.h"
#include "handboard/SlotBuyManager.h"
#include "scenes/MainField.h"
#include "upgrades/UpgradeManager.h"

namespace scenes {

// Needs the field already built, since the ground pointers are copied here and a later change to
// the MainField would not reach the level manager.
MainManagers BuildMainManagers(engine::World& world, const MainField& field) {
    MainManagers m;
    m.root = world.CreateObject("GameManagers");
    m.events = m.root->AddComponent<GameEventSystem>();
    m.level = m.root->AddComponent<LevelManager>();
    m.game = m.root->AddComponent<GameManager>();
    m.ui = m.root->AddComponent<UIManager>();
    m.waveProgress = m.root->AddComponent<WaveProgressManager>();
    m.vibrato = m.root->AddComponent<VibratoManager>();
    m.settings = m.root->AddComponent<SettingsManager>();
    m.money = m.root->AddComponent<MoneyManager>();
    m.slotBuy = m.root->AddComponent<SlotBuyManager>();
    m.upgrades = m.root->AddComponent<UpgradeManager>();
    m.testHook = m.root->AddComponent<FlowTestHook>();

    // These fields are filled after every component has been added, so LevelManager's constructor
    // cannot read them.
    m.level->level_set = content::LevelRecords();
    m.level->newItemList = content::NewItemRecords();
    m.level->tutorialLevelBG = field.tutorialGround;
    m.level->levelBG = field.levelGround;
    return m;
}

}  // namespace scenes
