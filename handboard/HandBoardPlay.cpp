#include "handboard/HandBoardPlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "handboard/Item.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/ItemSubSlot.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotBuyManager.h"
#include "handboard/SlotManager.h"
#include "units/PlayerManager.h"
#include "weapons/GunSystem.h"

void HandBoardPlay::Start() {
    Globals::gameActive = true;
    Globals::itemClickActive = true;
    if (ItemCreatorSubPanel* made = creator.Get()) made->FirstBallCreator();
    if (SlotBuyManager* buttons = buy.Get()) buttons->StartGame();
    if (SlotBuyButton* button = energyBuy.Get()) button->ButtonActiveCheck();
}

void HandBoardPlay::NewItem() {
    ItemCreatorSubPanel* made = creator.Get();
    if (!made) return;
    // An item that found no free hand waits at the create point until the player places it;
    // while one waits, a press makes no other to pile up unseen beneath it.
    for (const auto& entry : made->currentItemList)
        if (const Item* item = entry.Get(); item && item->targetSlotList.empty() && !item->targetSubSlot) return;
    made->ItemCreator(std::clamp(Globals::currentLevelIndex / 5, 0, 4));
}

void HandBoardPlay::Use() {
    SlotManager* hand = SlotManager::Instance;
    if (!hand) return;
    const engine::Transform* aim = target.Get();
    // With a battle registry the item's gun takes the shot and turns the icons toward its enemy;
    // on a board without one there is nothing for a gun to find, and the item only aims.
    const bool battle = PlayerManager::Instance != nullptr;
    // A worn-out item leaves the list while the uses run, so they walk a copy.
    const std::vector<engine::Handle<Item>> placed = hand->allItemSlot;
    for (const auto& entry : placed)
        if (Item* item = entry.Get()) {
            GunSystem* gun = item->itemGun.Get();
            if (battle && gun)
                gun->ManuelAttack();
            else if (aim)
                item->ItemIconTurnTarget(aim->position());
            item->GetDamage(wearPerUse);
        }
}
