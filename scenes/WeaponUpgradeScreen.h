#pragma once
// The weapon upgrade screen: a panel per weapon (level, experience text and bar, icon, level-up
// effect), the upgrade button to hold and the way back. It spends the run's money, so it opens
// from the item shop between waves, where the player has money to spend, and closes back to the
// shop. Its manager sits on an object of its own that is always active, so the weapons' stored
// levels reach their damage bonuses when the scene starts, whether the screen was opened or not.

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

struct ShopPanel;

struct WeaponUpgradeScreen {
    engine::GameObject* root = nullptr;           ///< "WeaponUpgradeMenu", hidden until opened
    WeaponUpgradeManager* manager = nullptr;
    std::vector<WeaponUpgradePanel*> panels;      ///< in weapon order
    engine::Button* upgradeButton = nullptr;      ///< the button to hold
    engine::Button* openButton = nullptr;         ///< on the item shop panel
};

WeaponUpgradeScreen BuildWeaponUpgradeScreen(engine::World& world, engine::Transform* hud, const ShopPanel& shop,
                                             MenuManager& menu);

}  // namespace scenes
