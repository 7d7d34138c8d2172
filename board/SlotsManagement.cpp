/*
 * Raises the board and starts the placed items for a battle, then stops them and lowers it again.
 * The slide and the delayed start are separate routines whose handles are kept, so a newer request
 * can cancel an older one. Loops that call into items walk a copy of the list, so a call that
 * edits the registry cannot break the iteration, and each weak handle is tested before use. The
 * drag highlight also switches cell colliders on or off, following the saved tutorial step.
 */
#include "board/SlotsManagement.h"

#include <algorithm>

#include "board/Furniture.h"
#include "board/Items.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/MergeTutorialManager.h"
#include "board/Slots.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "units/PlayerManager.h"
#include "upgrades/UpgradeManager.h"

// The flag is rebuilt from false on each call, so with no live cell, no occupant or no soldier
// item the button ends up non-interactable.
void SlotsManagement::BattleButtonActivator() {
    _soldierActive = false;
    for (const auto& cell : spawnerSlots)
        if (Slots* slot = cell.Get())
            if (Items* item = slot->occupant(); item && item->isSoldierItem) _soldierActive = true;
    if (engine::Button* button = battleButton.Get()) button->interactable = _soldierActive;
    if (UpgradeManager* upgrades = UpgradeManager::Instance) upgrades->ReRollMoneyEnoughCheck();
}

void SlotsManagement::AllItemStarter() {
    // A second press (or a slide down still running) gives way to this one: one slide, one start.
    if (boardMove_.Running()) StopRoutine(boardMove_);
    // A pending start left alive would call ItemRunStart on the items a second time.
    if (itemsStart_.Running()) StopRoutine(itemsStart_);
    boardMove_ = StartRoutine(MoveBoard(upPos));
    itemsStart_ = StartRoutine(ItemsStart());
}

// Waits as long as MoveBoard takes, so the items begin when the board is up. The registry is
// copied after the wait, so it reflects items placed or removed meanwhile.
engine::Routine SlotsManagement::ItemsStart() {
    co_await engine::WaitForSeconds(kSlideSeconds);
    const std::vector<engine::Handle<Items>> placed = allItemSlot;
    for (const auto& entry : placed)
        if (Items* item = entry.Get()) item->ItemRunStart();
    AllItemCloseCanvas();
}

void SlotsManagement::AllItemStop() {
    // A stop that comes within the 0.5 s wait has to cancel the pending start first, or the items
    // would start after being stopped.
    if (itemsStart_.Running()) StopRoutine(itemsStart_);
    const std::vector<engine::Handle<Items>> placed = allItemSlot;
    for (const auto& entry : placed)
        if (Items* item = entry.Get()) {
            item->ItemRunStop();
            // AllItemOpenCanvas brings back just the level text, so what MagnetCollClose shut at
            // battle start is reopened here.
            item->MagnetCollOpen();
        }
    AllItemOpenCanvas();
}

void SlotsManagement::AllItemOpenCanvas() {
    const std::vector<engine::Handle<Items>> placed = allItemSlot;
    for (const auto& entry : placed)
        if (Items* item = entry.Get()) item->OpenLevelText();
}

void SlotsManagement::AllItemCloseCanvas() {
    const std::vector<engine::Handle<Items>> placed = allItemSlot;
    for (const auto& entry : placed)
        if (Items* item = entry.Get()) {
            item->CloseLevelText();
            item->MagnetCollClose();
        }
}

void SlotsManagement::CheckEnoughAllItems() {
    ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Instance;
    if (!shop) return;
    const std::vector<engine::Handle<Items>> offers = shop->currentItemList;
    for (const auto& entry : offers)
        if (Items* item = entry.Get()) item->CheckEnoughMoney();
}

void SlotsManagement::AllSpawnerSlot_HighLight() {
    const int step = engine::Settings::GetInt("itemdroptutorial", 0);
    engine::Transform* only = nullptr;
    if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) {
        if (step == 1 || step == 6) only = tutorial->first_Slot_TR.Get();
        if (step == 3) only = tutorial->sec_Slot_TR.Get();
    }
    const bool restricted = step == 1 || step == 3 || step == 6;
    for (const auto& cell : spawnerSlots) {
        Slots* slot = cell.Get();
        if (!slot) continue;
        // Cells are matched by transform address. At step 3 the cell of sec_Slot_TR is lit and
        // enabled and the others are disabled; at step 0 each live cell is open.
        const bool open = !restricted || &slot->transform() == only;
        if (open) slot->HighLightColor();
        if (auto* collider = slot->GetComponent<engine::Collider2D>()) collider->SetEnabled(open);
    }
    // While the tutorial names its cell, the cells outside the spawner list take nothing either.
    for (const auto& cell : clawSlots) {
        Slots* slot = cell.Get();
        if (!slot || (only && &slot->transform() == only)) continue;
        // A cell in both lists was already settled by the first loop.
        if (std::any_of(spawnerSlots.begin(), spawnerSlots.end(), [slot](const auto& s) { return s.Get() == slot; }))
            continue;
        if (auto* collider = slot->GetComponent<engine::Collider2D>()) collider->SetEnabled(!restricted);
    }
}

// Touches no collider itself: a cell disabled during the tutorial waits for a later highlight call
// to enable it.
void SlotsManagement::AllSpawnerSlot_NoneLight() {
    for (const auto& cell : spawnerSlots)
        if (Slots* slot = cell.Get()) slot->NoneLightColor();
}

void SlotsManagement::AllClawSlot_HighLight() {
    for (const auto& cell : clawSlots)
        if (Slots* slot = cell.Get()) slot->HighLightColor();
}

void SlotsManagement::AllClawSlot_NoneLight() {
    for (const auto& cell : clawSlots)
        if (Slots* slot = cell.Get()) slot->NoneLightColor();
}

void SlotsManagement::CreateBokFurniture(glm::vec2 createPos) { CreateFurniture(furnitureBokPrefab, createPos); }
void SlotsManagement::CreateCrownFurniture(glm::vec2 createPos) { CreateFurniture(furnitureCrownPrefab, createPos); }

// A piece without a Furniture component is still created, but is not listed with the battle
// registry.
void SlotsManagement::CreateFurniture(const engine::Template& piece, glm::vec2 createPos) {
    if (!piece.valid()) return;
    engine::GameObject* made = world().Instantiate(piece, {createPos.x, createPos.y - 2.0f, 0.0f});
    if (!made) return;
    if (Furniture* furniture = made->GetComponent<Furniture>())
        if (PlayerManager* registry = PlayerManager::Instance) registry->furnitureList.push_back(furniture);
}

void SlotsManagement::DownPanel() {
    // A clearing that ends after the next battle began must not pull the board down under it.
    if (Globals::gameActive2) return;
    if (boardMove_.Running()) StopRoutine(boardMove_);
    boardMove_ = StartRoutine(MoveBoard(downPos));
}

// Starts from the current height, so a slide that replaces another goes on without a jump, and
// takes about 0.5 s whatever the distance. From -2.3 to 0, c = 0.5 gives y = -1.15; the clamp at 1
// makes it end exactly on toY.
engine::Routine SlotsManagement::MoveBoard(float toY) {
    const glm::vec3 start = transform().localPosition();
    float c = 0.0f;
    while (c < 1.0f) {
        c = std::min(1.0f, c + 2.0f * world().deltaTime());
        transform().SetLocalPosition({start.x, start.y + (toY - start.y) * c, 0.0f});
        co_await engine::NextFrame{};
    }
}
