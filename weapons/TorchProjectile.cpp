/*
 * Deals a torch's area hit on landing. Arrive calls TorchSplash, which gathers the enemies in
 * reach and passes each to ProjectileHitBehaviour, then shows the particle and waits.
 */
#include "weapons/TorchProjectile.h"

#include <vector>

#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

namespace {
constexpr float kLandingWait = 0.1f;  // seconds after the splash
}  // namespace

// The pointer is not checked, so callers must pass a target that exists.
glm::vec3 TorchProjectile::DamageNumberAt(engine::Transform* targetTR) const { return targetTR->position(); }

void TorchProjectile::TorchSplash() {
    const PlayerManager* registry = PlayerManager::Instance;
    if (!registry) return;
    const float radius = explosionRadius * Globals::defaultRangeFactor;
    const glm::vec2 here(transform().position());
    // Collected before the first hit: kills leave the list while the hits are dealt.
    std::vector<engine::Handle<Enemy>> hits;
    // The comparison is strict: with explosionRadius 2 and a range factor of 1.5, an enemy exactly
    // 3 away is not hit.
    for (const auto& entry : registry->enemyList)
        if (const Enemy* enemy = entry.Get())
            if (glm::distance(glm::vec2(enemy->transform().position()), here) < radius) hits.push_back(entry);
    // Each handle is resolved again, since an earlier hit in this loop may have removed the enemy.
    for (const auto& entry : hits)
        if (Enemy* enemy = entry.Get()) ProjectileHitBehaviour(&enemy->transform());
}

engine::Routine TorchProjectile::Arrive() {
    if (targetTr) TorchSplash();
    HitParticleAt(transform().position());
    co_await engine::WaitForSeconds(kLandingWait);
}
