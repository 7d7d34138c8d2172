#pragma once
// The hand board's item creator: picks a kind from its pool by weight, makes the new hand item at
// its creation point with a given merge level and sends it to the nearest free hand cell. Its row
// of parking cells and its row points are where items fly back to.
//
// The pool is the creator's own copy of its record (plus the skill-flag kinds), so nothing a
// scene adds reaches the next scene. A level beyond an item's last merge level makes the item at
// its last level. A reroll takes its items out of their cells before destroying them, so the hand
// board never counts a destroyed item as placed.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PrototypeCache.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"
#include "handboard/ItemPoolSettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Item;
class ItemSubSlot;

class ItemCreatorSubPanel : public Singleton<ItemCreatorSubPanel> {
public:
    engine::Template splitBall, freezeBall, fastBall;  ///< kinds added to the pool by the skill flags
    ItemPoolSettings itemPoolSetting;                  ///< the pool record (the creator's copy)
    engine::Template _itemPrefab;                      ///< designer field; read by nothing
    engine::Handle<engine::Transform> itemCreatePos;   ///< creation point; the hand-cell choice measures from it
    std::vector<engine::Handle<engine::Transform>> itemCreatePosListTR;   ///< designer list; read by nothing
    std::vector<engine::Handle<engine::Transform>> itemSubSlotPosListTR;  ///< creator-row points items fly back to
    std::vector<engine::Handle<Item>> currentItemList;  ///< items made here that still belong here
    int generateCount = 3;                             ///< designer value; read by nothing
    std::vector<engine::Handle<ItemSubSlot>> itemSubSlotList;  ///< the row's parking cells, in row order
    engine::Template itemSubSlotPrefab;                ///< template of a new parking cell
    std::vector<engine::Template> itemPoolList;        ///< the pool the weighted pick draws from

    /// Makes one hand item of merge level `itemLevel` and sends it to a free hand cell.
    virtual void ItemCreator(int itemLevel);
    /// Destroys every item made here (out of its cells first) and empties the parking cells.
    void ReRoll();
    /// Builds the pool and, 0.1 s later, makes startBallCount + 1 starting items.
    void FirstBallCreator();
    /// Adds the new-ball kinds of levels 0 .. newBallLevel - 1 to the pool record.
    void AddNewBall_PoolStart();
    /// Appends the new-ball kind of `ballLevel` to the pool record's base pool.
    void AddPoolBall(int ballLevel);
    /// Adds a parking cell at index (cells / 2) and returns that index.
    int AddNewSlot();
    /// Removes and destroys a parking cell, unless it is the row's last.
    void RemoveSlot(ItemSubSlot* removableSlot);
    /// Index into itemPoolList by weight; 0 when nothing can be drawn.
    int CalculateProbability();
    /// The first index whose running sum of `weights` exceeds `r`; 0 when none does.
    static int WeightedIndex(const std::vector<int>& weights, int r);
    /// The hand-item fields of a pool template, read from one inactive copy kept by the creator.
    const Item* Prototype(const engine::Template& item);

    void Start() override;
    void Update() override;

private:
    engine::Routine StartingItems();
    engine::PrototypeCache<Item> prototypes_;
};
