#pragma once
// A group of board cells and the items placed in them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Items;
class Slots;

class SlotsPanel : public engine::Component {
public:
    std::vector<engine::Handle<Items>> itemInsideSlot;  ///< items placed in the group's cells
    std::vector<engine::Handle<Slots>> allSlots;        ///< the group's cells
};
