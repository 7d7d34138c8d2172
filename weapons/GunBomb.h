#pragma once
// The bomb: every shot of a trigger at the nearest enemy in range, thrown through the spawn
// service's bomb operation with the gun's explosion radius (its first leg ends at the launch point
// itself); its bonus is the bomb's upgrade level.

#include "flow/Globals.h"
#include "weapons/SingleShotGun.h"

class GunBomb : public SingleShotGun {
protected:
    float ExtraDamage() const override { return float(Globals::bombExtraDamage); }
    Projectile* Launch(engine::Transform* target, float d) override;
};
