#pragma once
// A bullet: a direct flight with an upward arc (y raised by h x sin(pi t), h drawn in posY_Bound)
// that spins about z, or faces its aim point when targetRotActive. On arrival it hits its target
// (with a positive explosionRadius every enemy within it, slowing its own target for 1 s when
// iceActive), shows its hit particle there, and lingers despawnDelay seconds before it goes back
// to the pool. Its damage numbers show where the hit object is.

#include <glm/glm.hpp>

#include "weapons/DirectFlightProjectile.h"

class BulletProjectile : public DirectFlightProjectile {
public:
    /// Seconds an ice bullet's splash slows its own target.
    static constexpr float kSlowSeconds = 1.0f;

    float despawnDelay = 0.0f;           ///< seconds the bullet stays after arrival
    bool targetRotActive = false;        ///< face the aim point (true) or spin (false)
    glm::vec2 posY_Bound{1.0f, 2.0f};    ///< lowest and highest arc height, world units

    /// Spin counter += rotationSpeed x dt; turns toward (0, y, face angle) when targetRotActive,
    /// else toward (0, y, spin counter).
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

protected:
    void BeginPath(float k, glm::vec3 start, glm::vec3 aim) override;
    glm::vec3 PathOffset(float t) const override;
    glm::vec3 DamageNumberAt(engine::Transform* targetTR) const override;
    engine::Routine Arrive() override;

private:
    float rotateCounter = 0.0f;  // spin counter, degrees; kept from one use to the next
    float height_ = 0.0f;        // this flight's arc height, world units
};
