#pragma once
// Volley gun whose every shot goes to a random enemy found (uniform over the search's list),
// through SpawnCannonTriple.

#include "engine/core/World.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/VolleyGun.h"

class GunTripleCannon : public VolleyGun {
protected:
    engine::Transform* ChooseTarget() override {
        if (inRangeTargetList.empty()) return nullptr;
        return inRangeTargetList[size_t(world().random().Range(0, int(inRangeTargetList.size())))].Get();
    }
    void LaunchShot(BulletSpawnManager& spawner, glm::vec3 from, glm::vec3 passBy, engine::Transform* target,
                    float damage) override {
        spawner.SpawnCannonTriple(this, projectileTR, from, passBy, LaunchTilt(), target, projectileSpeed,
                                  projectileRotationSpeed, damage, RangeRadius(),
                                  curveFactor, explosionRadius, damageFactor);
    }
};
