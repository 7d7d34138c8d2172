#pragma once
// The hand board's energy-priced buy button: priced by the level being played, pressable exactly
// while the energy covers the price. Its click does nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SlotBuyButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;  ///< the button
    int id = 0;                             ///< read by nothing
    engine::Handle<engine::Text> costText;  ///< its price label
    std::vector<int> costList;              ///< price in energy per level index (the last for every later level)
    int currentCost = 0;                    ///< the price of this level, energy

    /// Interactable exactly while Globals.currentEnergy >= currentCost.
    void ButtonActiveCheck();
    /// The click handler: no effect.
    void BuyClick() {}

    void Start() override;
};
