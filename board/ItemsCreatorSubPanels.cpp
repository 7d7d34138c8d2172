/*
 * Fills the shop cells with items to buy, by weighted draw or by tutorial script, and clears them
 * again before the next roll. Start builds the template pools, and everything later draws from
 * them. Each roll is a routine kept in roll_: it makes sure the cells exist, creates one item per
 * offer with Create, and hands it to Reel, which registers it in currentItemList and slides it in
 * among decoys. ClearOffers destroys what that list holds, so the list decides which items belong
 * to the shop. ReRoll picks the routine from the stored tutorial step and stops a running roll
 * before clearing.
 */
#include "board/ItemsCreatorSubPanels.h"

#include <algorithm>

#include "board/FurnitureItem.h"
#include "board/ItemSubSlots.h"
#include "board/Items.h"
#include "board/MergeTutorialManager.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "upgrades/UpgradeManager.h"

namespace {

// A handle whose object is gone or was never set is skipped, so optional panels and markers need
// no check by the caller.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Reaches the colliders of child objects too. Decoys need this; a real offer has only its own
// collider switched off in Reel.
void SetColliders(engine::GameObject& object, bool enabled) {
    for (auto* collider : object.GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(enabled);
}

// Read from the settings on each call, so a step written earlier in the same function is seen by
// the next call. ReRoll depends on this. A missing entry counts as step 0.
int TutorialStep() { return engine::Settings::GetInt("itemdroptutorial", 0); }

}  // namespace

// ---- pools ----

const Items* ItemsCreatorSubPanels::Prototype(const engine::Template& item) {
    const Items* items = prototypes_.Get(world(), transform(), item, "ItemPrototypes");
    // An empty template gives null without a warning; a filled one that carries no Items is
    // reported. Callers have to expect null in both cases.
    if (!items && item.valid()) engine::Log::Warning("shop: template ", item.name, " is not a board item");
    return items;
}

// Appends to the pools without clearing them, so a second call would enter everything twice and
// double each weight. Only allItemsPool depends on the stored level; the soldier and supporter
// pools take their full lists.
void ItemsCreatorSubPanels::StarterPools() {
    const int stored = engine::Settings::GetInt("level", 0);
    const auto& pool = stored == 0   ? itemPoolSetting.itemPoolList_Level_1
                       : stored == 1 ? itemPoolSetting.itemPoolList_Level_2
                                     : itemPoolSetting.itemPoolList;
    allItemsPool.insert(allItemsPool.end(), pool.begin(), pool.end());
    soldierItemsPool.insert(soldierItemsPool.end(), itemPoolSetting.soldierList.begin(),
                            itemPoolSetting.soldierList.end());
    supporterItemsPool.insert(supporterItemsPool.end(), itemPoolSetting.itemSupporterList.begin(),
                              itemPoolSetting.itemSupporterList.end());
    // Runs last so that unlocked items come after the configured ones. The tutorial rolls address
    // the soldier and supporter pools by fixed index, and entries put in front would shift them.
    NewItemCheck();
}

// Adds the items unlocked up to the current level. The bound is inclusive: at level index 3 an
// unlock with levels 3 is added and one with levels 4 is not. Duplicates are not filtered, so an
// item already in the pool gains weight.
void ItemsCreatorSubPanels::NewItemCheck() {
    LevelManager* level = LevelManager::Instance;
    if (!level) return;
    for (const NewItemData& unlock : level->newItemList) {
        if (unlock.levels > Globals::currentLevelIndex) continue;
        allItemsPool.push_back(unlock.selectableItem);
        const Items* item = Prototype(unlock.selectableItem);
        // The template is already in allItemsPool here, but without a prototype it adds no weight
        // and cannot be drawn. Its kind is unknown, so it joins neither of the other pools.
        if (!item) continue;
        if (item->itemType == ItemTypes::SoldierSpawner) soldierItemsPool.push_back(unlock.selectableItem);
        if (IsBoosterType(item->itemType)) supporterItemsPool.push_back(unlock.selectableItem);
    }
}

// ---- draws ----

int ItemsCreatorSubPanels::WeightedDraw() {
    // Draws an index into allItemsPool in proportion to selectionProbability, or -1 if the total
    // weight is 0. With weights 3, 0, 2 the total is 5: r = 1 stops at entry 0 (1 < 3), while r =
    // 3 passes entries 0 and 1 (sum still 3) and stops at entry 2 (3 < 5). Negative weights count
    // as 0 in both loops, which must agree or the ranges would shift.
    int total = 0;
    for (const auto& entry : allItemsPool)
        if (const Items* item = Prototype(entry)) total += std::max(0, item->selectionProbability);
    if (total <= 0) return -1;
    const int r = world().random().Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < allItemsPool.size(); ++i) {
        if (const Items* item = Prototype(allItemsPool[i])) sum += std::max(0, item->selectionProbability);
        if (r < sum) return int(i);
    }
    return -1;
}

int ItemsCreatorSubPanels::WeightedDrawExcluding() {
    // The returned index refers to itemsTemp, not allItemsPool, and holds only until the next call
    // rebuilds that list. The caller must use it before drawing again.
    itemsTemp.clear();
    int total = 0;
    for (const auto& entry : allItemsPool) {
        const Items* item = Prototype(entry);
        if (!item) continue;
        // A soldier item drops out once this roll has drawn one. An ability item drops out for the
        // same reason, or as long as abilityItemBought is above 0, which carries over from one
        // roll to the next.
        const bool excluded = (item->isSoldierItem && soldierItemGenerated) ||
                              (item->isAbilityItem && (abilityItemGenerated || abilityItemBought > 0));
        if (excluded) continue;
        itemsTemp.push_back(entry);
        total += std::max(0, item->selectionProbability);
    }
    if (total <= 0) {
        engine::Log::Warning("shop: nothing left to offer (", itemsTemp.size(), " entries, weight 0)");
        return -1;
    }
    const int r = world().random().Range(0, total);
    int sum = 0;
    for (size_t i = 0; i < itemsTemp.size(); ++i) {
        const Items* item = Prototype(itemsTemp[i]);
        sum += std::max(0, item->selectionProbability);
        if (r < sum) {
            // The flags are set by the draw itself, so the next draw of the same roll already
            // leaves this kind out.
            if (item->isSoldierItem) soldierItemGenerated = true;
            if (item->isAbilityItem) abilityItemGenerated = true;
            return int(i);
        }
    }
    return -1;
}

const engine::Template* ItemsCreatorSubPanels::Entry(const std::vector<engine::Template>& pool, int index,
                                                     const char* poolName) const {
    // Index -1 is how callers pass on an empty pool; it lands in the warning like any index past
    // the end. The result points into the pool, so it must not be kept while the pool can grow.
    if (index >= 0 && size_t(index) < pool.size()) return &pool[size_t(index)];
    engine::Log::Warning("shop: ", poolName, " has no entry ", index, " (", pool.size(), " entries); offer skipped");
    return nullptr;
}

// ---- cells and offers ----

ItemSubSlots* ItemsCreatorSubPanels::Cell(int index) const {
    if (index < 0 || size_t(index) >= itemSubSlotList.size()) return nullptr;
    return itemSubSlotList[size_t(index)].Get();
}

int ItemsCreatorSubPanels::AddNewSlot() {
    if (!itemSubSlotPrefab.valid()) {
        engine::Log::Warning("shop: no shop cell template; no cell added");
        return -1;
    }
    // Inserts in the middle: with 3 cells the new one becomes index 1 and the former cells 1 and 2
    // move to 2 and 3. It starts at the position of the cell it displaces, or at the shop's own
    // position when there is none.
    const int i = int(itemSubSlotList.size()) / 2;
    const ItemSubSlots* at = Cell(i);
    const glm::vec3 position = at ? at->transform().position() : transform().position();
    engine::GameObject* made = world().Instantiate(itemSubSlotPrefab, position, glm::quat(1, 0, 0, 0), &transform());
    ItemSubSlots* cell = made ? made->GetComponent<ItemSubSlots>() : nullptr;
    if (!cell) {
        engine::Log::Warning("shop: the shop cell template makes no shop cell");
        if (made) world().Destroy(made);
        return -1;
    }
    cell->itemCreatorSubPanel = this;
    itemSubSlotList.insert(itemSubSlotList.begin() + i, engine::Handle<ItemSubSlots>(cell));
    return i;
}

void ItemsCreatorSubPanels::DistributePositions() {
    const int n = int(itemSubSlotList.size());
    if (n == 0) return;
    // A single cell goes to the centre. It needs its own branch because the formula below divides
    // by n - 1.
    if (n == 1) {
        if (ItemSubSlots* cell = Cell(0)) cell->MoveSetPos(0.0f);
        return;
    }
    // The row's ends depend on the cell count, and the cells are spaced evenly between them. For n
    // = 3 the ends are -2.5 and 2.0, which gives -2.5, -0.25 and 2.0; for n = 2 the cells sit
    // exactly on -1.75 and 1.5.
    const float a = n == 2 ? -1.75f : n <= 5 ? -2.5f : -2.0f;
    const float b = n == 2 ? 1.5f : n <= 5 ? 2.0f : 1.75f;
    for (int i = 0; i < n; ++i)
        if (ItemSubSlots* cell = Cell(i)) cell->MoveSetPos(a + (b - a) * float(i) / float(n - 1));
}

void ItemsCreatorSubPanels::EnsureCells() {
    // Only adds cells and never removes surplus ones. The loop must give up when AddNewSlot fails,
    // since the size would then stay below the target forever.
    const int wanted = generateItemCount + generateFurnitureCount;
    while (int(itemSubSlotList.size()) < wanted)
        if (AddNewSlot() < 0) return;
}

void ItemsCreatorSubPanels::ResetRollFlags() {
    // Without this reset, a soldier or ability item drawn in one roll would be excluded from the
    // weighted draws of all later ones.
    soldierItemGenerated = false;
    abilityItemGenerated = false;
}

void ItemsCreatorSubPanels::ClearOffers(bool refund) {
    // Iterates over a copy, so the loop does not depend on currentItemList staying unchanged while
    // items are refunded and destroyed. Whatever is still listed gets destroyed, so an item meant
    // to survive must have left the list before.
    const std::vector<engine::Handle<Items>> offers = currentItemList;
    for (const auto& entry : offers) {
        Items* item = entry.Get();
        if (!item) continue;
        // A bought item waiting in its shop cell was paid for: the money comes back with it.
        if (refund && item->isBought && item->cost > 0) {
            // Without a UI manager the amount goes straight to the balance, so the refund is not
            // lost.
            if (UIManager* ui = UIManager::Instance)
                ui->MoneyUpdate(item->cost);
            else
                Globals::moneyAmount += item->cost;
        }
        world().Destroy(&item->gameObject());
    }
    for (const auto& entry : currentFurnitureItemList)
        if (FurnitureItem* item = entry.Get()) world().Destroy(&item->gameObject());
    for (const auto& entry : itemSubSlotList)
        if (ItemSubSlots* cell = entry.Get()) {
            cell->currentItem.Reset();
            cell->currentFurnitureItem.Reset();
        }
    currentItemList.clear();
    currentFurnitureItemList.clear();
}

Items* ItemsCreatorSubPanels::Create(const engine::Template& item, ItemSubSlots& cell) {
    // Created without a parent, at the cell's position; Reel attaches it to the cell. Until Reel
    // has run, the item is not in currentItemList.
    engine::GameObject* made = world().Instantiate(item, cell.transform().position(), cell.transform().rotation());
    Items* items = made ? made->GetComponent<Items>() : nullptr;
    if (!items) {
        engine::Log::Warning("shop: template ", item.name, " is not a board item");
        if (made) world().Destroy(made);
    }
    return items;
}

void ItemsCreatorSubPanels::Reel(Items& spawnedItem, ItemSubSlots& subSlot, bool free, bool particle) {
    // Only the item's own contact circle is off until it lands: the collector machines hanging
    // under it keep theirs, or they could never touch the pit.
    if (auto* own = spawnedItem.GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    // The shop cell and the shop are set before StartItem, so they are in place when the item
    // starts up.
    spawnedItem.targetSubSlot = &subSlot;
    spawnedItem.itemCreatorSubPanel = this;
    spawnedItem.StartItem(free);
    currentItemList.push_back(&spawnedItem);
    subSlot.currentItem = &spawnedItem;

    engine::Transform* mask = subSlot.maskTR.Get();
    if (!mask) mask = &subSlot.transform();
    spawnedItem.transform().SetParent(mask);
    // The resting place is read after parenting, because the slide works in local coordinates, and
    // before the item is lifted by 6.
    const glm::vec3 landing = spawnedItem.transform().localPosition();
    spawnedItem.transform().SetLocalPosition(landing + glm::vec3(0.0f, 6.0f, 0.0f));

    // Up to four decoys start at heights 4.5, 3, 1.5 and 0 below the real item at 6, so the strip
    // is evenly spaced by 1.5. Each ends 6 lower than its lift, plus its own local offset: the one
    // at 4.5 ends at -1.5. All slides last equally long, so the strip moves as one.
    for (int n = 3; n >= 0; --n) {
        // Decoys use the plain draw: they are only for show, so they neither obey the soldier and
        // ability limits nor use them up. It also leaves itemsTemp untouched.
        const int pick = WeightedDraw();
        if (pick < 0) continue;
        engine::GameObject* decoy = world().Instantiate(allItemsPool[size_t(pick)], subSlot.transform().position(),
                                                        subSlot.transform().rotation(), mask);
        Items* decoyItem = decoy ? decoy->GetComponent<Items>() : nullptr;
        if (!decoyItem) {
            if (decoy) world().Destroy(decoy);
            continue;
        }
        // Decoys never become playable, so all their colliders go off, children included. They get
        // ItemInitialize for the visual instead of StartItem, and they are not listed as offers;
        // the slide destroys them at its end.
        SetColliders(*decoy, false);
        decoyItem->ItemInitialize();
        const glm::vec3 p = decoy->transform().localPosition();
        const float lift = 1.5f * float(n);
        decoy->transform().SetLocalPosition(p + glm::vec3(0.0f, lift, 0.0f));
        decoyItem->GoSlidePos({0.0f, lift, 0.0f}, {p.x, p.y + lift - 6.0f, p.z}, true, false);
    }
    spawnedItem.GoSlidePos({0.0f, 6.0f, 0.0f}, landing, false, particle);
}

// ---- start ----

void ItemsCreatorSubPanels::Start() {
    // Must come before the starter sequence, which reads this step to choose its branch. As long
    // as tutorialsequence is 0, each start begins the item tutorial again from step 0.
    if (engine::Settings::GetInt("tutorialsequence", 0) == 0) engine::Settings::SetInt("itemdroptutorial", 0);
    StarterPools();
    roll_ = StartRoutine(StarterSequence());
}

engine::Routine ItemsCreatorSubPanels::StarterSequence() {
    ClearOffers(false);
    ResetRollFlags();
    EnsureCells();
    // An empty pool gives -1 instead of a random range without values; Entry then reports it and
    // that offer is left out.
    const int i = soldierItemsPool.empty() ? -1 : world().random().Range(0, int(soldierItemsPool.size()));
    const int j = supporterItemsPool.empty() ? -1 : world().random().Range(0, int(supporterItemsPool.size()));
    if (TutorialStep() != 0) {
        ItemSubSlots* first = Cell(0);
        ItemSubSlots* second = Cell(1);
        const engine::Template* soldier = Entry(soldierItemsPool, i, "soldierItemsPool");
        const engine::Template* booster = Entry(supporterItemsPool, j, "supporterItemsPool");
        Items* soldierItem = soldier && first ? Create(*soldier, *first) : nullptr;
        Items* boosterItem = booster && second ? Create(*booster, *second) : nullptr;
        // Handles carry the booster and its cell across the wait, since either may be destroyed
        // meanwhile. A raw pointer could not show that.
        const engine::Handle<Items> boosterHeld(boosterItem);
        const engine::Handle<ItemSubSlots> secondHeld(second);
        if (soldierItem) Reel(*soldierItem, *first, true, false);
        co_await engine::WaitForSeconds(kPlacementGap);
        if (boosterHeld && secondHeld) Reel(*boosterHeld, *secondHeld, true, false);
        co_await engine::WaitForSeconds(kPlacementGap);
    } else {
        ItemSubSlots* second = Cell(1);
        // At tutorial step 0 the start is fixed: soldier entry 1 in cell 1, and no booster.
        // ScriptedRollB later offers the same pool entry again, so the two items come from one
        // template and share an itemId.
        const engine::Template* soldier = Entry(soldierItemsPool, 1, "soldierItemsPool");
        if (Items* item = soldier && second ? Create(*soldier, *second) : nullptr) {
            Reel(*item, *second, true, false);
            // Only the first starter item is passed to the tutorial; the flag keeps a repeated
            // sequence from replacing it.
            if (firstItemsInitActive) {
                firstItemsInitActive = false;
                if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance)
                    tutorial->firstItem_TR = &item->transform();
            }
        }
    }
    if (SlotsManagement* board = SlotsManagement::Instance) board->AllItemOpenCanvas();
}

// ---- rolls ----

void ItemsCreatorSubPanels::OpenItemSelectPanel() {
    Globals::attackActive = false;
    Globals::gameActive2 = false;
    engine::Log::Info("Open Store");
    StartRoutine(ReopenShop());
}

engine::Routine ItemsCreatorSubPanels::ReopenShop() {
    co_await engine::WaitForSeconds(reopenDelay);
    // A level lost meanwhile keeps its end panel alone.
    if (Globals::winFailActive) co_return;
    Show(backgroundPanelGO, true);
    // Clears and refunds the old offers and starts the new roll before the selection panel is
    // shown.
    ReRoll(false);
    if (UIManager* ui = UIManager::Instance) Show(ui->itemSelectPanelGO, true);
}

void ItemsCreatorSubPanels::ReRoll(bool free) {
    (void)free;
    Globals::itemClickActive = true;
    if (VibratoManager* haptics = VibratoManager::Instance) haptics->MediumVibration();
    // One roll places at a time: a roll still placing gives way to this one.
    if (roll_.Running()) StopRoutine(roll_);
    ClearOffers(true);
    // The step is advanced before the scripted roll starts, so each script runs once: 2 becomes 3
    // and 5 becomes 6. All other steps get a normal roll.
    const int step = TutorialStep();
    if (step == 2) {
        engine::Settings::SetInt("itemdroptutorial", 3);
        roll_ = StartRoutine(ScriptedRollA());
    } else if (step == 5) {
        engine::Settings::SetInt("itemdroptutorial", 6);
        roll_ = StartRoutine(ScriptedRollB());
    } else {
        roll_ = StartRoutine(NormalRoll());
    }
    // Reads the step afresh. The branches above leave 3 or 6 behind, so this applies to a normal
    // roll made at step 4. It stores 5, which makes the next roll ScriptedRollB, and steers the
    // player there: item clicks go off again, the fight button is disabled and the roll button and
    // its hint are shown.
    if (TutorialStep() == 4) {
        engine::Settings::SetInt("itemdroptutorial", 5);
        Globals::itemClickActive = false;
        if (UpgradeManager* upgrades = UpgradeManager::Instance) {
            if (engine::Button* roll = upgrades->reRollButton.Get()) roll->gameObject().SetActive(true);
            if (engine::Button* fight = upgrades->fightButton.Get()) fight->interactable = false;
        }
        Show(reRollTapGO, true);
    }
}

engine::Routine ItemsCreatorSubPanels::NormalRoll() {
    ResetRollFlags();
    currentItemList.clear();
    EnsureCells();
    // Fills the first generateItemCount cells; EnsureCells also counts the furniture cells, which
    // stay empty here. A failed draw leaves its cell empty but still waits, so the rhythm of the
    // reels is kept.
    for (int i = 0; i < generateItemCount; ++i) {
        const int k = WeightedDrawExcluding();
        ItemSubSlots* cell = Cell(i);
        if (k >= 0 && cell)
            if (Items* item = Create(itemsTemp[size_t(k)], *cell)) Reel(*item, *cell, false, true);
        co_await engine::WaitForSeconds(kPlacementGap);
    }
    if (SlotsManagement* board = SlotsManagement::Instance) board->AllItemOpenCanvas();
}

engine::Routine ItemsCreatorSubPanels::ScriptedRollA() {
    ResetRollFlags();
    currentItemList.clear();
    EnsureCells();
    ItemSubSlots* cell = Cell(1);
    const engine::Template* booster = Entry(supporterItemsPool, 0, "supporterItemsPool");
    if (Items* item = booster && cell ? Create(*booster, *cell) : nullptr) {
        // The tutorial gets the item's transform before HandTutorialStart_2 runs at the end of
        // this routine.
        if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) tutorial->secItem_TR = &item->transform();
        Reel(*item, *cell, false, true);
    }
    co_await engine::WaitForSeconds(kPlacementGap);
    if (SlotsManagement* board = SlotsManagement::Instance) board->AllItemOpenCanvas();
    if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) tutorial->HandTutorialStart_2();
}

engine::Routine ItemsCreatorSubPanels::ScriptedRollB() {
    ResetRollFlags();
    currentItemList.clear();
    EnsureCells();
    struct Offer {
        const std::vector<engine::Template>* pool;
        const char* poolName;
        int entry;
        int cell;
    };
    // Each row names pool, entry and cell. The entries are fixed so that the tutorial finds known
    // items in known cells; the one in cell 0 is handed over as its third item.
    const Offer offers[] = {{&soldierItemsPool, "soldierItemsPool", 1, 0},
                            {&supporterItemsPool, "supporterItemsPool", 0, 1},
                            {&supporterItemsPool, "supporterItemsPool", 1, 2}};
    for (const Offer& offer : offers) {
        ItemSubSlots* cell = Cell(offer.cell);
        const engine::Template* item = Entry(*offer.pool, offer.entry, offer.poolName);
        if (!cell && item) engine::Log::Warning("shop: no shop cell ", offer.cell, "; offer skipped");
        if (Items* made = item && cell ? Create(*item, *cell) : nullptr) {
            Reel(*made, *cell, false, true);
            if (offer.cell == 0)
                if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance)
                    tutorial->thirdItem_TR = &made->transform();
        }
        co_await engine::WaitForSeconds(kPlacementGap);
    }
    if (SlotsManagement* board = SlotsManagement::Instance) board->AllItemOpenCanvas();
    if (MergeTutorialManager* tutorial = MergeTutorialManager::Instance) tutorial->HandTutorialStart_3();
}

void ItemsCreatorSubPanels::CurrentItemReset() {
    Show(backgroundPanelGO, false);
    // Stopped before the clearing, otherwise a roll still waiting between two placements would put
    // new items into the emptied cells.
    if (roll_.Running()) StopRoutine(roll_);
    ClearOffers(true);
    for (const auto& entry : itemSubSlotList)
        if (ItemSubSlots* cell = entry.Get()) {
            // Price tickets and buy markers belong to the cells, not to the destroyed items, so
            // they have to be hidden separately.
            Show(cell->costTicketGO, false);
            Show(cell->buyAvailableGO, false);
        }
}
