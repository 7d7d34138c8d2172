/*
 * Pairs buttons, labels and prices by index, and refreshes them when CheckEnoughMoney is called.
 */
#include "handboard/SlotBuyManager.h"

#include <string>

#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"

void SlotBuyManager::Start() { Globals::cannonBuyLevel = engine::Settings::GetInt("cannonlevel", 0); }

void SlotBuyManager::CheckEnoughMoney() {
    for (size_t i = 0; i < buyButtonList.size(); ++i) {
        const bool priced = i < cannonCost.size();
        if (priced && i < buyTextList.size())
            if (engine::Text* label = buyTextList[i].Get()) label->text = std::to_string(cannonCost[i]);
        // With three buttons and two prices, priced is false for the third, so cannonCost[2] is
        // not read.
        if (engine::Button* button = buyButtonList[i].Get())
            button->interactable = priced && Globals::moneyAmount >= cannonCost[i];
    }
}
