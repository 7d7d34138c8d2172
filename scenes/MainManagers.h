#pragma once
// The main scene's manager object "GameManagers" with every scene-wide manager on it, and the
// level records and grounds the level manager plays from.

namespace engine {
class GameObject;
class World;
}  // namespace engine

class FlowTestHook;
class GameEventSystem;
class GameManager;
class LevelManager;
class MoneyManager;
class SettingsManager;
class SlotBuyManager;
class UIManager;
class UpgradeManager;
class VibratoManager;
class WaveProgressManager;

namespace scenes {

struct MainField;

struct MainManagers {
    engine::GameObject* root = nullptr;
    GameEventSystem* events = nullptr;
    LevelManager* level = nullptr;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    WaveProgressManager* waveProgress = nullptr;
    VibratoManager* vibrato = nullptr;
    SettingsManager* settings = nullptr;
    MoneyManager* money = nullptr;
    SlotBuyManager* slotBuy = nullptr;
    UpgradeManager* upgrades = nullptr;
    FlowTestHook* testHook = nullptr;
};

MainManagers BuildMainManagers(engine::World& world, const MainField& field);

}  // namespace scenes
