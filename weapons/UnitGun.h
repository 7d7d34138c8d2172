#pragma once
// Base of the guns that belong to units rather than to the hero: the ranged soldier's gun, the
// ranged enemy's gun, the boss weapon and the turning enemy cannon. It holds the numbers these
// four share and the pieces of their triggers: the circle radius, the damage with its bonus
// percentages, and the volley (one search-and-shoot per frame, `bulletCount` times). The volley
// guns (VolleyGun) build on the same pieces with a rectangle instead of the circle.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "weapons/GunSystem.h"

namespace engine {
class Transform;
}

class Enemy;

class UnitGun : public GunSystem {
public:
    float attackRange = 0.0f;              ///< radius of the gun's circle before the range factor, world units
    float criticalRatio = 0.0f;            ///< not read
    float criticalChance = 0.0f;           ///< not read
    float projectileSpeed = 0.0f;          ///< speed handed to each projectile (see its progress formula)
    float projectileRotationSpeed = 0.0f;  ///< turn or spin rate handed to each projectile, degrees per second
    int bulletCount = 1;                   ///< shots per trigger
    std::vector<engine::Handle<engine::Transform>> inRangeTargetList;  ///< what the last search found
    engine::Handle<engine::Transform> targetTr;                        ///< the last shot's target

    /// attackRange x the range factor: the circle's radius, world units.
    float RangeRadius() const;
    /// prjectileDamage raised by the damage card's percent and `extraPercent`, points.
    float BonusDamage(float extraPercent) const;

protected:
    /// One shot of a volley: `shot` counts from 0, `from` is the volley's launch point.
    virtual void SearchAndShoot(int shot, glm::vec3 from) {}
    /// Runs SearchAndShoot for each of bulletCount shots, waiting one frame after each.
    void StartVolley(glm::vec3 from);
    /// Where the launch point is now (the gun's own position without one).
    glm::vec3 LaunchPosition() const;
    /// Empties inRangeTargetList, then fills it with every enemy of the registry's list strictly
    /// inside the circle (with `targetsOnly`, only living targetable ones), each set back to its
    /// normal speed; returns them in list order.
    const std::vector<Enemy*>& EnemiesInCircle(bool targetsOnly);
    /// Distance of each enemy of the last EnemiesInCircle from the gun, in its order, world units.
    const std::vector<float>& FoundDistances() const { return foundDistances_; }

private:
    std::vector<Enemy*> found_;
    std::vector<float> foundDistances_;
    engine::Routine Volley(glm::vec3 from);
};
