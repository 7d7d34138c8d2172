/*
 * Hits a target that still exists, then shows the particle at the missile's own position.
 */
#include "weapons/BossProjectile.h"

#include "engine/core/Transform.h"

engine::Routine BossProjectile::Arrive() {
    if (engine::Transform* target = targetTr.Get()) ProjectileHitBehaviour(target);
    HitParticleAt(transform().position());
    co_return;
}
