#pragma once
// The pistol: every shot of a trigger at the nearest enemy in range; its bonus is the pistol's
// upgrade level.

#include "flow/Globals.h"
#include "weapons/SingleShotGun.h"

class GunPistol : public SingleShotGun {
protected:
    float ExtraDamage() const override { return float(Globals::pistolExtraDamage); }
};
