#pragma once
// A pickup spawner's product: an axe a soldier can take, landing on its spawn point.

#include "board/CollectableWeapon.h"
#include "board/LandingPickup.h"

class Axe : public LandingPickup<CollectableWeapon> {};
