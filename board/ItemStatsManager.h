#pragma once
// The item stats popup (declared with what a tap on a board item calls; the popup itself comes
// with the stats panel work).

#include "flow/Singleton.h"

class Items;

class ItemStatsManager : public Singleton<ItemStatsManager> {
public:
    /// Opens the popup for `item`.
    virtual void InitializeStats(Items* item) {}
};
