#pragma once
// One hand of the hero on the hand board: its cells (element 0 is the hand cell) and the items
// inside them. A panel registers itself with the hand board's registry when first active, unless
// it is a recycle panel.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Item;
class ItemCreatorSubPanel;
class Player;
class Slot;

class SlotPanel : public engine::Component {
public:
    std::vector<engine::Handle<Item>> itemInsideSlot;  ///< items inside the panel's cells
    std::vector<engine::Handle<Slot>> allSlots;        ///< the panel's cells; element 0 is the hand cell
    engine::Handle<Player> player;                     ///< the hero; read by nothing
    engine::Handle<ItemCreatorSubPanel> itemCreatorSubPanel;  ///< the panel's creator; read by nothing
    int slotPanelId = 0;                               ///< designer number; read by nothing
    bool recycleActive = false;                        ///< a recycle panel: not registered

    /// Refresh hook run whenever the panel's items change; keeps no state.
    virtual void UpdateInsideGuns() {}
    /// No effect.
    void AddInsideSlotGuns(Item*) {}
    /// No effect.
    void RemoveInsideGunsSlot(Item*) {}
    /// Sends every item inside back to the creator row and empties the cells and the list.
    void SlotPanelReset();

    void Start() override;
};
