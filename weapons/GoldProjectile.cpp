/*
 * Releases the banknotes on arrival, but only when a target was given; if no money manager is
 * found, nothing is paid.
 */
#include "weapons/GoldProjectile.h"

#include "engine/core/Transform.h"
#include "flow/MoneyManager.h"

void GoldProjectile::ProjectileHitBehaviour(engine::Transform*) {
    if (MoneyManager* money = MoneyManager::Need("GoldProjectile.ProjectileHitBehaviour"))
        money->MoneyCreate(transform().position(), banknoteAmount, banknoteValue, false, false);
}

void GoldProjectile::Arrive(engine::Transform* target) {
    if (target) ProjectileHitBehaviour(target);
}
