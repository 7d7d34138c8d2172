#pragma once
// One parking cell of the hand item creator's row.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Item;
class ItemCreatorSubPanel;

class ItemSubSlot : public engine::Component {
public:
    engine::Handle<Item> currentItem;                        ///< the item parked here, or none
    engine::Handle<ItemCreatorSubPanel> itemCreatorSubPanel;  ///< the row's owner

    /// Slides the cell's local x to `xPos` (local units) in 0.25 s, keeping local y and z.
    void MoveSetPos(float xPos);

private:
    engine::RoutineHandle moving_;
};
