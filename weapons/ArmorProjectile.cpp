/*
 * Gives armour to the target through its damage interface on landing; without a target only the
 * particle at the landing point appears.
 */
#include "weapons/ArmorProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "units/IDamageable.h"

void ArmorProjectile::ProjectileHitBehaviour(engine::Transform* targetTR) {
    if (!targetTR) return;
    if (IDamageable* damageable = DamageableOf(targetTR->gameObject())) damageable->ArmorRegen(armorRegenAmount);
}

void ArmorProjectile::Arrive(engine::Transform* target) {
    if (target) ProjectileHitBehaviour(target);
    HitParticleHere();
}
