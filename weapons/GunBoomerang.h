#pragma once
// The boomerang: every shot of a trigger at the farthest enemy in range, thrown through the spawn
// service's boomerang operation (its first leg ends at the launch point itself); its bonus is the
// boomerang's upgrade level.

#include "flow/Globals.h"
#include "weapons/SingleShotGun.h"

class GunBoomerang : public SingleShotGun {
protected:
    float ExtraDamage() const override { return float(Globals::boomerangExtraDamage); }
    bool TakesFarthest() const override { return true; }
    Projectile* Launch(engine::Transform* target, float d) override;
};
