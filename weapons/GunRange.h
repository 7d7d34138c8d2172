#pragma once
// The ranged soldier's gun (declared with what the soldier writes; its volleys come with the
// weapons work). The soldier triggers it by hand at each attack.

#include "weapons/GunSystem.h"

class GunRange : public GunSystem {
public:
    float attackRange = 0.0f;  ///< radius of its circle before the range factor, units
    int bulletCount = 1;       ///< shots per trigger
};
