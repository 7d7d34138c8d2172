#pragma once
// A group of furniture-board cells and the furniture items placed on them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class FurnitureItem;
class FurnitureSlot;

class FurnitureSlotPanel : public engine::Component {
public:
    std::vector<engine::Handle<FurnitureItem>> itemInsideSlot;  ///< items placed on the group's cells
    std::vector<engine::Handle<FurnitureSlot>> allSlots;        ///< the group's cells
};
