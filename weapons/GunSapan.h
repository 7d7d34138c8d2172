#pragma once
// Volley gun whose every shot goes to the slingshot: the nearest enemy found, through SpawnSapan.

#include "weapons/BulletSpawnManager.h"
#include "weapons/VolleyGun.h"

class GunSapan : public VolleyGun {
protected:
    void LaunchShot(BulletSpawnManager& spawner, glm::vec3 from, glm::vec3 passBy, engine::Transform* target,
                    float damage) override {
        spawner.SpawnSapan(this, projectileTR, from, passBy, LaunchTilt(), target, projectileSpeed, projectileRotationSpeed,
                    damage, RangeRadius(), curveFactor, explosionRadius, damageFactor);
    }
};
