#pragma once
// A pickup spawner's product: gold that pays money when collected, landing on its spawn point.

#include "board/CollectableGold.h"
#include "board/LandingPickup.h"

class Gold : public LandingPickup<CollectableGold> {};
