#pragma once
// The upgrade panel of the main scene: a dimmed screen with the 21 upgrade cards (at most three
// shown at a time), the REROLL button, and the ROLL button in the item shop panel. Wires the
// scene's UpgradeManager to them and to the run-upgrade tables.

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine
class UpgradeCard;
class UpgradeManager;

namespace scenes {

struct ShopPanel;

struct UpgradePanel {
    engine::GameObject* root = nullptr;  ///< the panel (hidden while closed)
    std::vector<UpgradeCard*> cards;     ///< every card, in the order of the card list
    engine::Button* reRollUpgradeButton = nullptr;
    engine::Text* reRollUpgradeCost = nullptr;
    engine::Button* reRollButton = nullptr;  ///< ROLL, in the shop panel (null without one)
    engine::Text* reRollCost = nullptr;
};

/// Builds the panel on its own canvas and wires `manager`; with `shop`, also the ROLL button in
/// the shop panel, its Battle button as the Fight button, and the opening of the panel when the
/// shop shows between waves.
UpgradePanel BuildUpgradePanel(engine::World& world, UpgradeManager* manager, const ShopPanel* shop);

}  // namespace scenes
