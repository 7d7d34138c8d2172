/*
 * Recolours a hand cell's background and forwards panel operations to SlotManager, with slotID as
 * the hand index. The colour methods also steer the occupant's shake: NoneSelectableColorInit
 * starts it, NormalColorInit ends it, and SelectableColorInit leaves it as it was. Without a
 * SlotManager instance the panel operations do nothing.
 */
#include "handboard/Slot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "handboard/Item.h"
#include "handboard/SlotManager.h"

void Slot::SetColor(const glm::vec4& color) {
    if (engine::ShapeRenderer* bg = spriteBG.Get()) bg->color = color;
}

// An empty cell, or an occupant without an animator, is passed over.
void Slot::Shake(bool shaking) {
    if (Item* item = currentItem.Get())
        if (engine::Animator* animator = item->itemAnimation.Get()) animator->SetBool("shake", shaking);
}

void Slot::SelectableColorInit() { SetColor(selectableColor); }

void Slot::NoneSelectableColorInit() {
    if (currentItem) {
        SetColor(fullColor);
        Shake(true);
    } else {
        SetColor(noneSelectableColor);
    }
}

void Slot::NormalColorInit() {
    SetColor(normalColor);
    Shake(false);
}

void Slot::TransparentColorInit() { StartRoutine(TransparentFlash()); }

engine::Routine Slot::TransparentFlash() {
    co_await engine::WaitForSeconds(0.1);
    SetColor(transparentColor);
    co_await engine::WaitForSeconds(0.5);
    // Overrides a colour that another call may have set during the half second of waiting.
    SetColor(transparentColor);
}

void Slot::OpenSlotPanel(bool openActive) {
    if (SlotManager* hand = SlotManager::Instance) hand->OpenerSlotPanel(slotID, openActive);
}

void Slot::SlotPanelReset() {
    if (SlotManager* hand = SlotManager::Instance) hand->SlotPanelReset(slotID);
}

void Slot::OpenerItems(bool openActive) {
    if (SlotManager* hand = SlotManager::Instance) hand->OpenerItems(slotID, openActive);
}
