#pragma once
// A turning enemy cannon: each trigger picks, for each of `bulletCount` shots, a random living
// soldier inside its circle, turns its base toward it over 1/8 s and fires an enemy projectile
// at it 0.5 s after the trigger, if the soldier is still there and alive and the enemy that
// carries it still lives.

#include "engine/core/Routine.h"
#include "weapons/UnitGun.h"

class CannonAttackAnimation;
class Enemy;

class GunEnemy : public UnitGun {
public:
    engine::Handle<CannonAttackAnimation> cannonAttackAnimation;  ///< not read
    engine::Handle<Enemy> _enemy;                                 ///< the enemy that carries it; a dead one holds its shot

    /// One trigger; both arguments are ignored.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;

private:
    engine::Routine TurnAndFire(engine::Handle<engine::Transform> target);
};
