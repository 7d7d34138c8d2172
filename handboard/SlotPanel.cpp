/*
 * Registers the panel and can empty it, but unlike SlotManager's reset leaves allItemSlot alone
 * and starts no delayed check.
 */
#include "handboard/SlotPanel.h"

#include "engine/core/GameObject.h"
#include "handboard/Item.h"
#include "handboard/Slot.h"
#include "handboard/SlotManager.h"

void SlotPanel::Start() {
    if (recycleActive) return;
    // The order in which panels start decides their hand index, which each cell's slotID has to
    // match.
    if (SlotManager* hand = SlotManager::Instance) hand->slotPanels.push_back(this);
}

void SlotPanel::SlotPanelReset() {
    for (const auto& entry : itemInsideSlot)
        if (Item* item = entry.Get()) {
            item->gameObject().SetActive(true);
            item->GoSubPanel();
        }
    for (const auto& entry : allSlots)
        if (Slot* cell = entry.Get()) cell->currentItem.Reset();
    itemInsideSlot.clear();
}
