#pragma once
// A pickup spawner's product: an elite soldier waiting to join the battle, landing on its spawn point.

#include "board/CollectableSoldier.h"
#include "board/LandingPickup.h"

class Elite : public LandingPickup<CollectableSoldier> {};
