#pragma once
// The crossbow: every shot of a trigger at the farthest enemy in range; its bonus is the
// crossbow's upgrade level.

#include "flow/Globals.h"
#include "weapons/SingleShotGun.h"

class GunCrossbow : public SingleShotGun {
protected:
    float ExtraDamage() const override { return float(Globals::crossbowExtraDamage); }
    bool TakesFarthest() const override { return true; }
};
