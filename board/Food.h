#pragma once
// A pickup spawner's product: food a soldier can take, landing on its spawn point.

#include "board/CollectableFood.h"
#include "board/LandingPickup.h"

class Food : public LandingPickup<CollectableFood> {};
