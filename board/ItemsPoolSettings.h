#pragma once
// The designer record of board-item templates the item shop offers: one pool per stored level
// band, and the soldier and booster pools of the starter offers and the tutorial rolls.

#include <vector>

#include "engine/core/Registry.h"

struct ItemsPoolSettings {
    std::vector<engine::Template> itemPoolList_Level_1;  ///< offers while stored "level" is 0
    std::vector<engine::Template> itemPoolList_Level_2;  ///< offers while stored "level" is 1
    std::vector<engine::Template> itemPoolList;          ///< offers from stored "level" 2 on
    std::vector<engine::Template> soldierList;           ///< soldier items (starter, tutorial rolls)
    std::vector<engine::Template> itemSupporterList;     ///< booster items (starter, tutorial rolls)
};
