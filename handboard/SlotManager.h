#pragma once
// The hand board's registry (declared with what the Start button reads).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "flow/Singleton.h"

class Item;

class SlotManager : public Singleton<SlotManager> {
public:
    /// Pre-placed hand items, shown and dropped by the Start button.
    std::vector<engine::Handle<Item>> itemHandLevelList;
    /// Placed hand items.
    std::vector<engine::Handle<Item>> allItemSlot;
    /// True when no hand cell is free.
    bool allSlotIsFull = false;
};
