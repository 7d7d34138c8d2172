#pragma once
// A weapon item of the hand board (declared with what the Start button and the hero's guns call).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ItemCreatorSubPanel;

class Item : public engine::Component {
public:
    engine::Handle<ItemCreatorSubPanel> itemCreatorSubPanel;  ///< the creator the item reports to
    int itemId = 0;                                           ///< kind of item; merging needs equal ids

    /// Drops the item into the nearest free hand cell.
    virtual void DropInSlot_Item() {}
    /// Turns the item's icons toward world point `targetPos` (the hand board is not built yet).
    virtual void ItemIconTurnTarget(glm::vec3 targetPos) {}
};
