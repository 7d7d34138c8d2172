#pragma once
// The hand board as a scene piece: the hero with his four hand cells (hands 0 and 2 on the left,
// 1 and 3 on the right; each hand one panel of one cell), the registry with the three per-second
// statistics on a HUD strip, the item creator with its creation point and a row of three parking
// cells below, and the buy buttons: two money-priced and one energy-priced.

#include <vector>

namespace engine {
class Transform;
class World;
}  // namespace engine
class ItemCreatorSubPanel;
class Slot;
class SlotBuyButton;
class SlotBuyManager;
class SlotManager;

namespace scenes {

struct HandBoardPanel {
    SlotManager* registry = nullptr;       ///< on the hand board's root
    ItemCreatorSubPanel* creator = nullptr;  ///< below the hands
    SlotBuyManager* buy = nullptr;         ///< the money-priced buttons
    SlotBuyButton* energyBuy = nullptr;    ///< the energy-priced button
    std::vector<Slot*> cells;              ///< the hand cells, hand 0 first
    engine::Transform* target = nullptr;   ///< the practice target above the hero
    engine::Transform* hero = nullptr;     ///< the hero between the hands
};

/// Number of hands.
constexpr int kHandCount = 4;

/// Builds the hand board; its UI goes on `hud` (a screen canvas).
HandBoardPanel BuildHandBoardPanel(engine::World& world, engine::Transform* hud);

}  // namespace scenes
