#pragma once
// Marks an enemy spawn point and names the lane its enemies walk: an index into the base's
// follow positions.

#include "engine/core/Component.h"

class SpawnPoint : public engine::Component {
public:
    int pointID = 0;  ///< index into PlayerController::followPosParentList
};
