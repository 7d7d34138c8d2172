#pragma once
// The designer record of the hand item creator's pools. The creator copies it, so what a scene
// adds to its pool never reaches the next scene's copy.

#include <vector>

#include "engine/core/Registry.h"

struct ItemPoolSettings {
    std::vector<engine::Template> itemPoolList;          ///< the base pool, hand item templates
    std::vector<engine::Template> itemNewBallPoolList;   ///< one new kind per new-ball level
    std::vector<engine::Template> itemPoolListOnlyGun;   ///< designer data; read by nothing
    std::vector<engine::Template> itemPoolHand;          ///< designer data; read by nothing
    std::vector<engine::Template> firstTutorialItemList;   ///< designer data; read by nothing
    std::vector<engine::Template> secondTutorialItemList;  ///< designer data; read by nothing
    std::vector<engine::Template> itemPool_Creative_List;  ///< designer data; read by nothing
};
