#pragma once
// The ranged soldier's gun. The soldier triggers it by hand at each attack (it writes the range,
// explosion radius, shot count and damage first); each trigger is a volley of unit projectiles,
// one shot per frame, each with a fresh search of the enemies inside the gun's circle: the first
// shot at the nearest, later ones at random enemies of the circle.
//
// After a shot that will kill its target, the target is marked untargetable so that no other gun
// wastes a shot on it; the test compares the damage the shot carries, and a shot the spawn service
// cannot launch marks nothing.

#include "weapons/UnitGun.h"

class ItemGun;

class GunRange : public UnitGun {
public:
    bool icedActive = false;        ///< its projectiles carry the ice flag
    engine::Handle<ItemGun> itemGun;  ///< arena gun block whose animation each shot replays; may be empty

    /// One volley from `spawnPos` (the launch point at the trigger); `cooldown` is not used.
    void AttackSpesific(float cooldown, glm::vec3 spawnPos) override;

protected:
    void SearchAndShoot(int shot, glm::vec3 from) override;
};
