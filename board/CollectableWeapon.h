#pragma once
// A weapon a soldier takes: it arms the soldier (and starts its own gun, when it has one) and
// slides onto the soldier's carry point, where it stays.

#include "board/Collectable.h"

class GunSystem;

class CollectableWeapon : public Collectable {
public:
    engine::Handle<GunSystem> rangeGun;                    ///< the weapon's own gun, optional
    engine::Handle<engine::ShapeRenderer> weaponSprite;    ///< the weapon's picture
    float attackSpeed = 1.0f;                              ///< the gun's cooldown and the soldier's speed are 1 / this
    float attackDamage = 10.0f;                            ///< damage of the gun's shot and of the soldier's attack

    /// The soldier takes the weapon.
    void MoveToSoldier(Soldier* targetSoldier);
};
