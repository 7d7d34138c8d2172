#pragma once
// The multi-target crossbow: its range circle is centred on the gun itself and each trigger
// shoots up to bulletCount distinct enemies: the first shot the nearest, the last the farthest
// of those left, the others at random; bolts leave at the launch point's own rotation. Its bonus
// is the damage skill.

#include "flow/Globals.h"
#include "weapons/SingleShotGun.h"

class GunCrossbowMultiple : public SingleShotGun {
protected:
    float ExtraDamage() const override { return Globals::damageAbility; }
    glm::vec3 RangeOrigin() override;
    glm::quat LaunchRotation() const override;
    void ShootTargets() override;
};
