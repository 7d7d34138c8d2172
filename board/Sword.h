#pragma once
// A pickup spawner's product: a sword a soldier can take, landing on its spawn point.

#include "board/CollectableWeapon.h"
#include "board/LandingPickup.h"

class Sword : public LandingPickup<CollectableWeapon> {};
