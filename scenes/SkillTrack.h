#pragma once
// The skill track in the main menu's skill menu: a scrolling list of nodes (opened, buyable or
// locked), the detail panel of each node with its buy button, the hints of the track, and the
// skill manager on an object of its own that is always active (it loads the stored skills into
// Globals when the scene is built).

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class PasiveUpgradeScroll;
class SkillUpgradeButton;
class SkillUpgradeManager;

namespace scenes {

struct MainMenu;

struct SkillTrack {
    SkillUpgradeManager* manager = nullptr;
    PasiveUpgradeScroll* scroll = nullptr;
    std::vector<SkillUpgradeButton*> nodes;  ///< in track order
    engine::GameObject* notify = nullptr;    ///< the badge on the main menu's skill button
};

SkillTrack BuildSkillTrack(engine::World& world, const MainMenu& mainMenu);

}  // namespace scenes
