#pragma once
// The support guns: they do not attack. Each trigger lobs one projectile from the launch point to
// the hero (an armour lob or a gold lob), then starts the fill of the gun's cooldown icon over the
// interval the timer used (0 for a manual trigger: full at once).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "weapons/GunSystem.h"

class BulletSpawnManager;

class SupportGun : public GunSystem {
public:
    float projectileSpeed = 0.0f;          ///< lob rate, 1/s (the lob lasts 1 / projectileSpeed s)
    float projectileRotationSpeed = 0.0f;  ///< lob spin, degrees per second
    int bulletCount = 1;                   ///< not read

    /// One support shot: the lob to the hero, then the icon's fill over `cooldown` seconds.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;

protected:
    /// Asks the spawn service for this gun's lob from `pos` to `hero`.
    virtual void Lob(BulletSpawnManager& spawner, glm::vec3 pos, glm::quat rot, engine::Transform* hero) = 0;
    /// "Class.AttackSpesific", for the one report of a missing manager.
    virtual const char* Caller() const = 0;
};
