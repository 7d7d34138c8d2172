#pragma once
// The ranged enemy's gun, started by its enemy at creation. Each trigger is a volley of enemy
// projectiles, one shot per frame, each with a fresh search: the nearest living soldier inside
// the gun's rectangle, or else, while the wall stands and its aim point lies within the
// rectangle's reach up or down the field, the wall (the wall shot).
//
// The rectangle is measured along the field as the player sees it (FieldAxes): attackRange_Y up
// and down the field, attackRange_X across it, both times the range factor and both strict.

#include "weapons/UnitGun.h"

class ItemGun;

class EnemyGun : public UnitGun {
public:
    engine::Handle<ItemGun> itemGun;  ///< arena gun block whose animation each shot replays; may be empty

    /// One volley from `spawnPos` (the launch point at the trigger); `cooldown` is not used.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;

protected:
    void SearchAndShoot(int shot, glm::vec3 from) override;
};
