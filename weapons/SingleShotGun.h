#pragma once
// The hero's hand weapons: on each trigger a single-shot gun collects the targetable enemies
// strictly inside its range circle (radius attackRange x the range factor, in 3D from its range
// origin), sets each one's walk back to its normal speed, picks its target by its own rule
// (nearest or farthest from the gun itself; ties go to the earlier entry of the enemy list) and
// fires bulletCount shots in the same frame, all at that target. A shot deals
//     d = prjectileDamage + prjectileDamage x (damage card % + the gun's own bonus %) / 100.
// A shot that will kill its target (the damage the launched projectile deals strictly above the
// target's health) marks it untargetable, so the next shots and the other guns turn to other
// enemies (the overkill guard); only a shot that actually left the gun marks anything.
//
// The hero's strongest weapon does not shoot at once: its hand plays the throw, and about
// 1 / _waitingSpeed seconds later the shot leaves the launch point (if the target is still there),
// the hero plays its attack pose and the weapon held in the hand hides for 0.5 s; the guard comes
// after that wait, for a target that still exists.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "weapons/GunSystem.h"

namespace engine {
class Transform;
}
class Projectile;

class SingleShotGun : public GunSystem {
public:
    /// Seconds the hand-held weapon hides after a hand throw.
    static constexpr float kHeldHideSeconds = 0.5f;
    /// Speed of a hand throw's count when the gun has no hand animation, 1/s.
    static constexpr float kDefaultThrowSpeed = 6.0f;

    float attackRange = 0.0f;             ///< radius of the range circle before the range factor, units
    float criticalRatio = 0.0f;           ///< not read (critical hits come from the run state)
    float criticalChance = 0.0f;          ///< not read
    float projectileSpeed = 0.0f;         ///< the projectiles' speed (range-scaled progress), 1/s
    float projectileRotationSpeed = 0.0f; ///< the projectiles' turn or spin rate, degrees per second
    int bulletCount = 1;                  ///< shots per trigger
    std::vector<engine::Handle<engine::Transform>> inRangeTargetList;  ///< enemies the last trigger found
    engine::Handle<engine::Transform> targetTr;  ///< the target chosen last

    /// One trigger (both arguments are ignored).
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;
    /// The damage of one shot now, points (see the file comment).
    float ShotDamage() const;

protected:
    /// The gun's own damage bonus, percent.
    virtual float ExtraDamage() const = 0;
    /// The target rule of the four one-target guns: farthest (true) or nearest (false).
    virtual bool TakesFarthest() const { return false; }
    /// Where the range circle is centred: the base's gun range origin.
    virtual glm::vec3 RangeOrigin();
    /// The projectile's rotation at launch: the launch tilt.
    virtual glm::quat LaunchRotation() const;
    /// Launches one projectile of `d` at `target`; returns it, or nullptr when none left.
    virtual Projectile* Launch(engine::Transform* target, float d);
    /// Chooses the targets of one trigger from inRangeTargetList and shoots each.
    virtual void ShootTargets();

    /// One shot at `target` (hand item turn, then a plain shot or the hand throw).
    void Shoot(engine::Transform* target);
    /// The list entry nearest to (or farthest from) the gun; the earliest wins a tie.
    engine::Transform* Pick(bool farthest) const;

private:
    engine::Routine HandThrow(engine::Handle<engine::Transform> target);
    bool missingOriginLogged_ = false;
};
