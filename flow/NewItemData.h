#pragma once
// Designer record of a board item unlocked at a level: shown once in a popup and added to the
// shop pools from that level on.

#include <string>

#include "engine/core/Registry.h"

struct NewItemData {
    engine::Template selectableItem;  ///< board-item template shown in the popup (carries Items)
    std::string itemExplain;          ///< popup text
    std::string itemID_Name;          ///< stored int key: 1 once the popup was shown
    int levels = 0;                   ///< 0-based level index from which the item is unlocked
};
