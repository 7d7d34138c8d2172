#pragma once
// The ranged soldier's gun (declared with what the soldier writes; its volleys come with the
// concrete guns). The soldier triggers it by hand at each attack.

#include "weapons/GunSystem.h"

class GunRange : public GunSystem {
public:
    float attackRange = 0.0f;  ///< radius of its circle before the range factor, units
    int bulletCount = 1;       ///< shots per trigger

    /// Until its volley is built the trigger launches nothing.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override {}
};
