#pragma once
// The designer record of the ball arena's pools: the gun-block templates its rolls and start
// blocks draw from, the ball templates, and the offer templates (which nothing draws from).

#include <vector>

#include "engine/core/Registry.h"

struct ItemGunPoolSettings {
    std::vector<engine::Template> itemPoolList;        ///< gun-block templates (each carries an ItemGun)
    std::vector<engine::Template> ballPoolList;        ///< ball templates (each carries a Ball)
    std::vector<engine::Template> selectablePoolList;  ///< offer templates (each carries a SelectableItem)
};
