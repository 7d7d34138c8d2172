#pragma once
// The break-apart pieces of a hand item, in a child object hidden until the item dies.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BrokenPart;

class ItemBrokenList : public engine::Component {
public:
    std::vector<engine::Handle<BrokenPart>> brokenList;  ///< the pieces

    /// Detaches the container to the world root and starts every piece's burst flight.
    void ItemBrake();
};
