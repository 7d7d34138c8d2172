#pragma once
// Base of the volley guns (cannon, catapult, slingshot, triple cannon): each trigger starts a
// volley of bulletCount shots, one per frame, every shot with its own fresh search in a rectangle
// in front of the base. A shot is placed at the trigger's point, passes the gun's pass-by point
// i modulo their count and flies on to its target along a ball flight. The guns differ only in
// the target rule and the spawn operation they launch through.
//
// The rectangle: |enemy.y - range anchor.y| < attackRange_Y x range factor and |enemy.x - gun.x|
// < attackRange_X x range factor, the enemy targetable and alive. The range anchor is the base's
// gunRangeStartPosTR.
//
// The overkill guard compares the damage the launched shot will deal on its target (before a
// critical roll) with the target's health, and only a shot that was launched can mark its target.
// A gun without pass-by points sends its shots' first leg to the trigger's point itself.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "weapons/UnitGun.h"

class BulletSpawnManager;
class Enemy;
class ItemGun;

class VolleyGun : public UnitGun {
public:
    // attackRange (the UnitGun field) only scales the shots' range-scaled flights here.
    engine::Handle<ItemGun> itemGun;  ///< the arena gun block that owns this gun; may be empty

    /// Starts one volley from `spawnPos` (world units); `cooldown` is not used. A volley already
    /// running goes on beside the new one.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;
    /// Damage of one shot, points: prjectileDamage raised by the damage card and the cannon bonus
    /// (percent each).
    float ShotDamage() const;

protected:
    /// The shots' launch orientation: the launch tilt about x.
    static glm::quat LaunchTilt();
    /// The target among inRangeTargetList (not empty): the nearest to the gun, the first of equals.
    virtual engine::Transform* ChooseTarget();
    /// Launches one shot through the gun's spawn operation: placed at `from`, first leg to
    /// `passBy`, then on to `target` with damage `damage`.
    virtual void LaunchShot(BulletSpawnManager& spawner, glm::vec3 from, glm::vec3 passBy, engine::Transform* target,
                            float damage) = 0;
    void SearchAndShoot(int shot, glm::vec3 from) override;

private:
    bool SearchTargets();
    glm::vec3 PassByPoint(int shot, glm::vec3 from) const;
    void OverkillGuard(engine::Transform* target);
    bool missingAnchorLogged_ = false;
};
