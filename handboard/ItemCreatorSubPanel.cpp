/*
 * Draws item kinds from a weighted pool, turns them into hand items and manages the row of parking
 * cells. FirstBallCreator copies the record's base pool into itemPoolList, which the draw reads,
 * so a kind that AddPoolBall adds to the record afterwards stays out of the draw until
 * FirstBallCreator runs again. Each item ItemCreator makes is noted in currentItemList, and ReRoll
 * uses that list to find what to destroy.
 */
#include "handboard/ItemCreatorSubPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "engine/core/HandleList.h"
#include "handboard/Item.h"
#include "handboard/ItemSubSlot.h"

// From here on the PZL_Start event destroys the creator's items, just as the R key does in Update.
void ItemCreatorSubPanel::Start() { GameEventSystem::PZL_Start.Add(this, &ItemCreatorSubPanel::ReRoll); }

void ItemCreatorSubPanel::Update() {
    if (engine::Input::GetKeyDown("r")) ReRoll();
}

// Returns null for a template that yields no Item. An entry that is not valid gives null without a
// warning, so the draw passes over it silently.
const Item* ItemCreatorSubPanel::Prototype(const engine::Template& item) {
    const Item* found = prototypes_.Get(world(), transform(), item, "HandItemPrototypes");
    if (!found && item.valid()) engine::Log::Warning("hand board: template ", item.name, " is not a hand item");
    return found;
}

int ItemCreatorSubPanel::CalculateProbability() {
    std::vector<int> weights;
    int total = 0;
    for (const auto& entry : itemPoolList) {
        const Item* item = Prototype(entry);
        // An unusable kind gets weight 0 instead of being skipped, which keeps weights aligned
        // with itemPoolList index for index. Negative weights become 0 so the running sum never
        // falls.
        weights.push_back(item ? std::max(0, item->selectionProbability) : 0);
        total += weights.back();
    }
    // With a total of 0 no random number is drawn and WeightedIndex falls through to index 0.
    return WeightedIndex(weights, total > 0 ? world().random().Range(0, total) : 0);
}

int ItemCreatorSubPanel::WeightedIndex(const std::vector<int>& weights, int r) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // For weights {2, 0, 3}, r = 0 or 1 gives index 0 and r = 2 to 4 gives index 2. The
        // zero-weight entry leaves the sum unchanged, so it can't be picked.
        if (sum > r) return int(i);
    }
    return 0;
}

void ItemCreatorSubPanel::ItemCreator(int itemLevel) {
    // Must come before the draw, which returns 0 even for an empty pool, and index 0 would then be
    // out of range.
    if (itemPoolList.empty()) {
        engine::Log::Warning("hand board: the creator's pool is empty; no item made");
        return;
    }
    const engine::Template& kind = itemPoolList[size_t(CalculateProbability())];
    const engine::Transform* at = itemCreatePos.Get();
    engine::GameObject* object = world().Instantiate(kind, at ? at->position() : transform().position(),
                                                     at ? at->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        engine::Log::Warning("hand board: template ", kind.name, " is not a hand item");
        // The object already exists in the world at this point, so it is destroyed rather than
        // left behind without an Item.
        if (object) world().Destroy(object);
        return;
    }
    // Levels beyond the kind's last would index past its per-level lists.
    item->itemMergeLevel = std::clamp(itemLevel, 0, std::max(0, item->itemMaxLevel - 1));
    currentItemList.push_back(item);
    item->itemCreatorSubPanel = this;
    object->transform().SetParent(&transform());
    // Runs last, when the item's level, creator and parent are already set.
    item->GoSlot();
}

void ItemCreatorSubPanel::ReRoll() {
    // The parking cells are emptied first, so taking a parked item out neither shrinks the row
    // nor edits the list being walked.
    for (const auto& entry : itemSubSlotList)
        if (ItemSubSlot* cell = entry.Get()) cell->currentItem.Reset();
    // The loop walks a copy, so an edit to currentItemList while items leave their cells can't
    // invalidate it.
    const std::vector<engine::Handle<Item>> made = currentItemList;
    for (const auto& entry : made)
        if (Item* item = entry.Get()) {
            item->SlotOutItem();
            world().Destroy(&item->gameObject());
        }
    currentItemList.clear();
}

void ItemCreatorSubPanel::FirstBallCreator() {
    // Appends without merging duplicates. The draw weighs each entry separately, so a kind listed
    // twice counts with twice its weight.
    itemPoolList.insert(itemPoolList.end(), itemPoolSetting.itemPoolList.begin(), itemPoolSetting.itemPoolList.end());
    if (Globals::splitBall == 1) itemPoolList.push_back(splitBall);
    if (Globals::freezeBall == 1) itemPoolList.push_back(freezeBall);
    if (Globals::fastBall == 1) itemPoolList.push_back(fastBall);
    StartRoutine(StartingItems());
}

engine::Routine ItemCreatorSubPanel::StartingItems() {
    co_await engine::WaitForSeconds(0.1);
    // Integer division raises the level every three stages: index 7 gives 2, and index 15 or more
    // gives 5. ItemCreator may lower it further for a kind with fewer levels.
    const int level = std::clamp(Globals::currentLevelIndex / 3, 0, 5);
    for (int i = 0; i < Globals::startBallCount + 1; ++i) ItemCreator(level);
}

void ItemCreatorSubPanel::AddNewBall_PoolStart() {
    for (int level = 0; level < Globals::newBallLevel; ++level) AddPoolBall(level);
}

void ItemCreatorSubPanel::AddPoolBall(int ballLevel) {
    if (ballLevel < 0 || size_t(ballLevel) >= itemPoolSetting.itemNewBallPoolList.size()) {
        engine::Log::Warning("hand board: no new-ball kind for level ", ballLevel);
        return;
    }
    itemPoolSetting.itemPoolList.push_back(itemPoolSetting.itemNewBallPoolList[size_t(ballLevel)]);
}

int ItemCreatorSubPanel::AddNewSlot() {
    // Four or five cells both give index 2, and an empty row gives 0, where the creator's own
    // position is used instead of a cell's.
    const int index = int(itemSubSlotList.size()) / 2;
    const ItemSubSlot* there = size_t(index) < itemSubSlotList.size() ? itemSubSlotList[size_t(index)].Get() : nullptr;
    const glm::vec3 at = there ? there->transform().position() : transform().position();
    engine::GameObject* object = world().Instantiate(itemSubSlotPrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ItemSubSlot* cell = object ? object->GetComponent<ItemSubSlot>() : nullptr;
    if (!cell) {
        engine::Log::Warning("hand board: the parking cell template makes no parking cell");
        if (object) world().Destroy(object);
        return index;
    }
    object->transform().SetParent(&transform());
    cell->itemCreatorSubPanel = this;
    // The cell that held this index and those after it move one place on, so indices kept from
    // before the call may be stale.
    itemSubSlotList.insert(itemSubSlotList.begin() + index, engine::Handle<ItemSubSlot>(cell));
    return index;
}

void ItemCreatorSubPanel::RemoveSlot(ItemSubSlot* removableSlot) {
    if (!removableSlot || itemSubSlotList.size() <= 1 || !engine::ContainsHandle(itemSubSlotList, removableSlot)) return;
    // Leaves the row before it is destroyed, so the list holds no handle to a destroyed cell.
    engine::EraseHandle(itemSubSlotList, removableSlot);
    world().Destroy(&removableSlot->gameObject());
}
