#pragma once
// The boss weapon: each trigger throws `bulletCount` boss projectiles in one frame, all at the
// enemy with the most health inside its circle (any enemy of the list, whatever its flags).

#include "weapons/UnitGun.h"

class GunBoss : public UnitGun {
public:
    bool isThereTarget = false;  ///< the last trigger found an enemy (its own, apart from the base's)

    /// One trigger; both arguments are ignored.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;
};
