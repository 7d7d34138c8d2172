/*
 * Prices the button once at Start, while ButtonActiveCheck compares that price with the current
 * energy each time it is called.
 */
#include "handboard/SlotBuyButton.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "uikit/Display.h"

void SlotBuyButton::Start() {
    if (costList.empty()) {
        engine::Log::Warning("hand board: a buy button has no price list");
        return;
    }
    // With three prices, level index 5 reads the third. The empty-list check above keeps the upper
    // bound from becoming -1.
    const int index = std::clamp(Globals::currentLevelIndex, 0, int(costList.size()) - 1);
    currentCost = costList[size_t(index)];
    ui::SetText(costText, std::to_string(currentCost));
}

void SlotBuyButton::ButtonActiveCheck() {
    if (engine::Button* target = button.Get()) target->interactable = Globals::currentEnergy >= float(currentCost);
}
