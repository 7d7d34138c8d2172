#pragma once
// The side boomerang: a direct flight that swings aside along a sine bulge on its way to the
// target and hits every enemy it passes (within 1 unit in the x-y plane), each at most once a
// second whichever side boomerang passes it; it deals nothing on arrival. The bulge's widest
// point is w = 4 / k = 4 x launch distance / attackRange, reached before mid-flight (the sine
// runs on t^0.75); it is toward -x, or toward +x when the target lies at lower x than the start.
// At the end of the path the bulge is back to 0, so the boomerang lands on its aim point and
// goes back to the pool.

#include <vector>

#include "engine/core/Handle.h"
#include "weapons/DirectFlightProjectile.h"

class Enemy;

class BoomerangProjectileYedek : public DirectFlightProjectile {
public:
    /// Reach of the sweep in the x-y plane, world units.
    static constexpr float kSweepRadius = 1.0f;
    /// Widest bulge of a throw across the whole range, world units.
    static constexpr float kBulgeAtFullRange = 4.0f;

    /// Rotates about its own z axis by rotationSpeed x dt.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

    /// The bulge width for k = attackRange / launch distance: 4 / k, or 0 when that is not a
    /// finite number (no range: the boomerang flies straight and arrives at once).
    static float BulgeWidth(float k);

protected:
    void BeginPath(float k, glm::vec3 start, glm::vec3 aim) override;
    glm::vec3 PathOffset(float t) const override;
    /// The sweep: BoomerangHit, then the hit, on every enemy passed that is not immune.
    void AfterStep() override;
    /// Where the hit enemy is aimed at.
    glm::vec3 DamageNumberAt(engine::Transform* targetTR) const override;
    /// No hit; the hit particle at the target when it still exists.
    engine::Routine Arrive() override;

private:
    float side_ = 1.0f;   // +1: bulge toward -x; -1: toward +x
    float width_ = 0.0f;  // widest bulge, world units
    std::vector<engine::Handle<Enemy>> passed_;  // reused between frames
};
