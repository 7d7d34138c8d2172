#include "board/CollectableWeapon.h"

#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "units/Soldier.h"
#include "weapons/GunSystem.h"

void CollectableWeapon::MoveToSoldier(Soldier* targetSoldier) {
    if (!targetSoldier) return;
    // A speed of zero or less has no inverse: the cooldown and the soldier's pace stay as they are.
    const bool paced = attackSpeed > 0.0f;
    if (!paced) engine::Log::Warning("weapon pickup ", name(), " has attack speed ", attackSpeed, "; pace unchanged");
    if (GunSystem* gun = rangeGun.Get()) {
        if (paced) gun->attackCooldown = 1.0f / attackSpeed;
        gun->prjectileDamage = attackDamage;
        gun->GunStart();
    }
    targetSoldier->baseDamage = attackDamage;
    if (paced) targetSoldier->_attackSpeed = 1.0f / attackSpeed;
    TakeOnto(*targetSoldier, weaponSprite.Get(), 600);
}
