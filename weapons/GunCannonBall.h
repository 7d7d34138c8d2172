#pragma once
// Volley gun whose every shot goes to the nearest enemy found, through SpawnCannon.

#include "weapons/BulletSpawnManager.h"
#include "weapons/VolleyGun.h"

class GunCannonBall : public VolleyGun {
protected:
    void LaunchShot(BulletSpawnManager& spawner, glm::vec3 from, glm::vec3 passBy, engine::Transform* target,
                    float damage) override {
        spawner.SpawnCannon(this, projectileTR, from, passBy, LaunchTilt(), target, projectileSpeed, projectileRotationSpeed,
                    damage, RangeRadius(), explosionRadius, curveFactor, damageFactor);
    }
};
