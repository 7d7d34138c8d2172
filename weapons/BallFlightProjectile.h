#pragma once
// The ball-flight family: the heavy shots of the volley guns. A ball flies two legs: the first
// carries it in 1/8 s from where it was taken from the pool to its attack position (_attackPos,
// the pass-by point of a volley shot); the second is a range-scaled flight to its target's aim
// point with a dip of curveFactor x sin(pi t) in z, tracking the target while it lives. On
// arrival, while the target object still exists, the class's arrival runs (a splash or a single
// hit and its particles); then the ball resets and returns to the pool.
//
// The target's aim point is remembered from the moment of the spawn, so a target gone by the
// launch of the second leg (or already at the spawn: then the attack position counts) sends the
// ball to that last known point without a hit.
//
// A hit is the critical roll on damage, times damageFactor, dealt to the object's damage
// interface, with its damage number at the object.

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "weapons/Projectile.h"

class BallFlightProjectile : public Projectile {
public:
    /// Rate of the first leg, 1/s (it takes 1/8 s).
    static constexpr float kFirstLegRate = 8.0f;

    engine::Template hitParticleTR;  ///< particle of the hit; none when empty

    /// The hit on `targetTR`: critical roll, times damageFactor, number at the object.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;
    /// Starts the first leg.
    void GoToTargetSpesific() override;
    /// Starts the explosion growth.
    void ExplosionSpesific() override;
    void OnTriggerEnterSpesific(engine::Collider3D& collider) override {}
    /// Turns toward (launch tilt, y, face angle of `targetPos`).
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) override;

    /// Damage one hit deals on its target before the critical roll, points.
    float HitDamage() const override { return damage * damageFactor; }

protected:
    /// Orientation set at the launch of the second leg, degrees (y kept): (launch tilt, y, face).
    virtual glm::vec3 LaunchAngles(glm::vec3 aim) const;
    /// The arrival on `target`, which still exists.
    virtual void Arrive(engine::Transform* target) = 0;
    /// A splash of explosionRadius when it is positive, else the hit on `target` alone. Returns
    /// whether it splashed.
    bool SplashOrHit(engine::Transform* target);
    /// The particle `particleTR` at `target`, when both are set.
    void ParticleAt(const engine::Template& particleTR, engine::Transform* target) const;
    /// One step of the spin turn: the spin counter grows by rotationSpeed x dt and the ball turns
    /// toward (launch tilt, y, spin counter).
    void SpinToward(float deltaTime);

    float rotateCounter = 0.0f;  ///< spin counter, degrees; kept from one use of the object to the next

private:
    engine::Routine Fly();
};
