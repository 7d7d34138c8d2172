#pragma once
// The hand board's energy-priced buy button (declared with what the energy shop calls).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"

class SlotBuyButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;  ///< the button
    int currentCost = 0;                    ///< the price of this level, energy

    /// Interactable exactly while Globals.currentEnergy >= currentCost.
    void ButtonActiveCheck() {
        if (engine::Button* pressed = button.Get()) pressed->interactable = Globals::currentEnergy >= float(currentCost);
    }
};
