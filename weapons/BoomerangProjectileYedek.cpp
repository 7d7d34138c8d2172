/*
 * Bends a direct flight sideways and damages the enemies it sweeps past instead of the one it
 * lands on. BeginPath must run before PathOffset, which reads the side and width it stores.
 * AfterStep does the damage, and Arrive adds just a particle.
 */
#include "weapons/BoomerangProjectileYedek.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void BoomerangProjectileYedek::TurnTowardsToTarget(glm::vec3, float deltaTime) {
    transform().Rotate({0.0f, 0.0f, rotationSpeed * deltaTime});
}

float BoomerangProjectileYedek::BulgeWidth(float k) {
    // A k of 2, a throw over half the range, gives width 2; a k of 0 divides to infinity and
    // yields 0.
    const float width = kBulgeAtFullRange / k;
    return std::isfinite(width) ? width : 0.0f;
}

void BoomerangProjectileYedek::BeginPath(float k, glm::vec3 start, glm::vec3 aim) {
    side_ = aim.x < start.x ? -1.0f : 1.0f;
    width_ = BulgeWidth(k);
}

glm::vec3 BoomerangProjectileYedek::PathOffset(float t) const {
    // The sine peaks where t^0.75 = 0.5, at t of about 0.4.
    const float u = engine::mathf::Clamp01(std::pow(t, 0.75f));
    return {-width_ * side_ * std::sin(kPi * u), 0.0f, 0.0f};
}

void BoomerangProjectileYedek::AfterStep() {
    // Enemies are gathered first and hit afterwards, so a hit that changes enemyList cannot
    // disturb the loop over it. The handles are checked again because one hit may remove an enemy
    // gathered later.
    passed_.clear();
    if (const PlayerManager* registry = PlayerManager::Instance) {
        const glm::vec2 at(transform().position());
        for (const auto& entry : registry->enemyList)
            if (const Enemy* unit = entry.Get())
                if (unit->boomerangHitActive && glm::distance(glm::vec2(unit->transform().position()), at) < kSweepRadius)
                    passed_.push_back(entry);
    }
    for (const auto& entry : passed_) {
        Enemy* unit = entry.Get();
        if (!unit) continue;
        // Marked before the damage, as the hit may remove the unit.
        unit->BoomerangHit();
        ProjectileHitBehaviour(&unit->transform());
    }
}

glm::vec3 BoomerangProjectileYedek::DamageNumberAt(engine::Transform* targetTR) const {
    if (!targetTR) return transform().position();
    const Enemy* unit = targetTR->gameObject().GetComponent<Enemy>();
    const engine::Transform* aim = unit && unit->projectileTargetTR ? unit->projectileTargetTR.Get() : targetTR;
    return aim->position();
}

engine::Routine BoomerangProjectileYedek::Arrive() {
    HitParticleAt(targetTr.Get());
    co_return;
}
