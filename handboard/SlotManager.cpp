/*
 * Keeps the hand panels and their placed items, and sends items back to the creator row when a
 * panel is emptied or an item lacks cells. Callers name a panel by its index in slotPanels, which
 * PanelOf resolves. SlotPanelReset empties one panel at once and runs CheckAllSlotPanel 0.1 s
 * later for the items still in allItemSlot. The delayed steps run as routines.
 */
#include "handboard/SlotManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/core/HandleList.h"
#include "handboard/Item.h"
#include "handboard/Slot.h"
#include "handboard/SlotPanel.h"
#include "uikit/Display.h"

namespace {

void StopShake(const engine::Handle<engine::Animator>& animator) {
    if (engine::Animator* target = animator.Get()) target->SetBool("shake", false);
}

// A panel without cells gives null, so front() is not called on an empty list.
Slot* HandCell(const SlotPanel& panel) { return panel.allSlots.empty() ? nullptr : panel.allSlots.front().Get(); }

}  // namespace

// Null covers a negative index, one past the end and a handle that no longer resolves, so callers
// test the result before using it.
SlotPanel* SlotManager::PanelOf(int handID) const {
    if (handID < 0 || size_t(handID) >= slotPanels.size()) return nullptr;
    return slotPanels[size_t(handID)].Get();
}

void SlotManager::AllSlotFullCheck() {
    // Starts as full and is disproved by the first empty hand cell. Panels that are gone or have
    // no hand cell are skipped, so they don't count as empty.
    allSlotIsFull = true;
    for (const auto& entry : slotPanels) {
        const SlotPanel* panel = entry.Get();
        if (!panel) continue;
        const Slot* cell = HandCell(*panel);
        if (cell && !cell->currentItem) {
            allSlotIsFull = false;
            return;
        }
    }
}

void SlotManager::CalculateAllValues() {
    CalculateDamagePerSecond();
    CalculateHealthPerSecond();
    CalculateArmorPerSecond();
}

void SlotManager::CalculateDamagePerSecond() {
    damagePerSec = 0.0f;
    ui::SetText(attackText, std::to_string(int(damagePerSec)));
    ui::SetText(attackUIText, std::to_string(int(damagePerSec)));
}

void SlotManager::CalculateHealthPerSecond() {
    healthPerSec = 0.0f;
    ui::SetText(healthText, std::to_string(int(healthPerSec)));
    ui::SetText(healthUIText, std::to_string(int(healthPerSec)));
}

void SlotManager::CalculateArmorPerSecond() {
    armorPerSec = 0.0f;
    ui::SetText(armorText, std::to_string(int(armorPerSec)));
    ui::SetText(armorUIText, std::to_string(int(armorPerSec)));
}

void SlotManager::CloseRise() {
    StopShake(attackAnim);
    StopShake(healthAnim);
    StopShake(armorAnim);
    ui::Show(attackRisePanelGO, false);
    ui::Show(healthRisePanelGO, false);
    ui::Show(armorRisePanelGO, false);
}

// The item is ignored; picking up and releasing both end in CloseRise.
void SlotManager::CalculateRisingValue(Item*) { CloseRise(); }

void SlotManager::AllRisingTextClose() { CloseRise(); }

void SlotManager::OpenerSlotPanel(int handID, bool openActive) {
    SlotPanel* panel = PanelOf(handID);
    if (!panel) return;
    panel->gameObject().SetActive(openActive);
    if (openActive) StartRoutine(NormalColorsLater(panel));
}

// Takes a handle, not a pointer, because the panel may be destroyed during the wait. It is
// resolved only afterwards.
engine::Routine SlotManager::NormalColorsLater(engine::Handle<SlotPanel> panel) {
    co_await engine::WaitForSeconds(0.1);
    if (SlotPanel* target = panel.Get())
        for (const auto& entry : target->allSlots)
            if (Slot* cell = entry.Get()) cell->NormalColorInit();
}

void SlotManager::OpenerItems(int handID, bool openActive) {
    SlotPanel* panel = PanelOf(handID);
    if (!panel) return;
    for (const auto& entry : panel->itemInsideSlot)
        if (Item* item = entry.Get()) item->gameObject().SetActive(openActive);
}

void SlotManager::SlotPanelReset(int slotID) {
    SlotPanel* panel = PanelOf(slotID);
    if (!panel) return;
    for (const auto& entry : panel->itemInsideSlot)
        if (Item* item = entry.Get()) {
            // OpenerItems may have hidden the item, so it is shown again before it leaves.
            item->gameObject().SetActive(true);
            item->GoSubPanel();
            // Taken off the placed list so that the delayed check does not send it back a second
            // time.
            engine::EraseHandle(allItemSlot, item);
        }
    for (const auto& entry : panel->allSlots)
        if (Slot* cell = entry.Get()) cell->currentItem.Reset();
    panel->itemInsideSlot.clear();
    StartRoutine(CheckAllLater());
}

engine::Routine SlotManager::CheckAllLater() {
    co_await engine::WaitForSeconds(0.1);
    CheckAllSlotPanel();
}

// Works in two passes, since the second erases from allItemSlot and doing so in the first would
// disturb the list being walked.
void SlotManager::CheckAllSlotPanel() {
    std::vector<engine::Handle<Item>> collected;
    for (const auto& entry : allItemSlot) {
        Item* item = entry.Get();
        // An item needing 2 cells and covering 1 is collected; one covering 2 stays.
        if (!item || int(item->targetSlotList.size()) >= item->slotCount) continue;
        collected.push_back(item);
        if (Slot* anchor = item->targetSlot.Get())
            if (SlotPanel* panel = anchor->slotPanel.Get()) {
                // The panel is found through the item's targetSlot, so this is done before
                // GoSubPanel sends the item away.
                engine::EraseHandle(panel->itemInsideSlot, item);
                panel->UpdateInsideGuns();
            }
    }
    for (const auto& entry : collected) {
        Item* item = entry.Get();
        if (!item) continue;
        item->GoSubPanel();
        engine::EraseHandle(allItemSlot, item);
        for (const auto& cell : item->targetSlotList)
            if (Slot* slot = cell.Get()) slot->currentItem.Reset();
    }
}

void SlotManager::SlotWievActivator(bool active) {
    for (const auto& sprite : handSlotSpriteList_GO) ui::Show(sprite, active);
}
