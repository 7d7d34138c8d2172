#pragma once
// The weapon upgrade screen, opened from the main menu's bottom bar: a panel per weapon (level,
// experience text and bar, icon, level-up effect), the upgrade button to hold and the way back.
// Its manager sits on an object of its own that is always active, so the weapons' stored levels
// reach their damage bonuses when the scene starts, whether the screen was opened or not.

#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine
class MenuManager;
class WeaponUpgradeManager;
class WeaponUpgradePanel;

namespace scenes {

struct MainMenu;

struct WeaponUpgradeScreen {
    engine::GameObject* root = nullptr;           ///< "WeaponUpgradeMenu", hidden until opened
    WeaponUpgradeManager* manager = nullptr;
    std::vector<WeaponUpgradePanel*> panels;      ///< in weapon order
    engine::Button* upgradeButton = nullptr;      ///< the button to hold
    engine::Button* openButton = nullptr;         ///< on the main menu's bottom bar
};

WeaponUpgradeScreen BuildWeaponUpgradeScreen(engine::World& world, engine::Transform* hud, const MainMenu& mainMenu,
                                             MenuManager& menu);

}  // namespace scenes
