#pragma once
// The item shop: builds its offer pools from ItemsPoolSettings and the items unlocked so far,
// places the free starter offers, fills its shop cells with a weighted roll at every wave end
// and paid ROLL (each new offer lands through a masked reel of decoys), runs the two scripted
// rolls of the board tutorial, and clears its offers when a battle starts.
//
// A draw from an empty pool, or one whose weights sum to 0, offers nothing and logs a warning;
// so does a scripted roll whose pool lacks the entry it names. Clearing the shop refunds an
// item that was bought and sent back to its shop cell. A new roll replaces one still placing.

#include <map>
#include <string>
#include <vector>

#include "board/ItemsPoolSettings.h"
#include "engine/core/Handle.h"
#include "engine/core/PrototypeCache.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
}
class FurnitureItem;
class Items;
class ItemSubSlots;

class ItemsCreatorSubPanels : public Singleton<ItemsCreatorSubPanels> {
public:
    /// Seconds from the wave end to the free roll.
    float reopenDelay = 1.5f;
    /// Seconds between two placements of one roll.
    static constexpr float kPlacementGap = 0.1f;

    ItemsPoolSettings itemPoolSetting;                        ///< the pool record
    std::vector<engine::Handle<ItemSubSlots>> itemSubSlotList;  ///< the shop cells, in order
    engine::Template itemSubSlotPrefab;                       ///< template of an added shop cell
    std::vector<engine::Handle<Items>> currentItemList;       ///< items now in shop cells
    std::vector<engine::Handle<FurnitureItem>> currentFurnitureItemList;  ///< furniture-board offers
    int generateItemCount = 1;       ///< paid offers per normal roll
    int generateFurnitureCount = 1;  ///< further cells kept
    std::vector<engine::Template> allItemsPool;        ///< the offer pool of this level
    std::vector<engine::Template> soldierItemsPool;    ///< the soldier-item pool
    std::vector<engine::Template> supporterItemsPool;  ///< the booster-item pool
    std::vector<engine::Template> itemsTemp;           ///< the filtered pool of the current draw
    bool soldierItemGenerated = false;  ///< a soldier item was drawn in this roll
    bool abilityItemGenerated = false;  ///< an ability item was drawn in this roll
    int abilityItemBought = 0;          ///< ability items standing on the merge board
    bool firstItemsInitActive = true;   ///< the first tutorial starter item is still to be recorded
    engine::Handle<engine::GameObject> backgroundPanelGO;  ///< the shop background
    engine::Handle<engine::GameObject> reRollTapGO;        ///< tap hint on the ROLL button

    /// The free roll after a wave: ends the battle phase, rolls 1.5 s later and shows the shop.
    virtual void OpenItemSelectPanel();
    /// A shop roll (normal, or a scripted tutorial roll); `free` is not read.
    virtual void ReRoll(bool free);
    /// Battle start: hides the background and clears the offers.
    virtual void CurrentItemReset();
    /// Adds a shop cell at index (cells / 2) and returns that index.
    int AddNewSlot();
    /// Does nothing (called by the furniture board).
    void RemoveSlot(ItemSubSlots* removableSlot) {}
    /// Lays the shop cells out along x.
    void DistributePositions();

    /// Plain weighted draw over allItemsPool (decoys); -1 when nothing can be drawn.
    int WeightedDraw();
    /// Weighted draw with the soldier and ability exclusions: an index into itemsTemp, -1 when
    /// nothing can be drawn.
    int WeightedDrawExcluding();
    /// The board-item fields of a template, read from one inactive copy kept by the shop.
    const Items* Prototype(const engine::Template& item);

    void Start() override;

private:
    void StarterPools();
    void NewItemCheck();
    void ClearOffers(bool refund);
    void EnsureCells();
    void ResetRollFlags();
    ItemSubSlots* Cell(int index) const;
    Items* Create(const engine::Template& item, ItemSubSlots& cell);
    void Reel(Items& spawnedItem, ItemSubSlots& subSlot, bool free, bool particle);
    const engine::Template* Entry(const std::vector<engine::Template>& pool, int index, const char* poolName) const;
    engine::Routine StarterSequence();
    engine::Routine ReopenShop();
    engine::Routine NormalRoll();
    engine::Routine ScriptedRollA();
    engine::Routine ScriptedRollB();
    engine::RoutineHandle roll_;
    engine::PrototypeCache<Items> prototypes_;
};
