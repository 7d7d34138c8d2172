#pragma once
// One arrow of an arrow rain: it faces its enemy, flies to the enemy's aim point on a low arc of
// random height while turning toward it (or spinning), and hits it with a critical roll and a
// damage number. It destroys itself after the hit, and also when its target is gone or cannot
// take damage, so no arrow is left behind.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine
class Enemy;

class ArrowWeapon : public engine::Component {
public:
    float speed = 1.0f;            ///< flight progress per second (1: the flight takes 1 s)
    float rotationSpeed = 360.0f;  ///< most degrees turned per second; also the spin rate
    bool targetRotActive = true;   ///< true: turns to face its aim point; false: spins about z
    int damage = 0;                ///< damage of this arrow, set by GoEnemy
    engine::Handle<engine::Transform> targetTr;  ///< the target enemy's transform
    float rotateCounter = 0.0f;    ///< spin angle, degrees; grows by rotationSpeed x frame time
    bool _isUpdating = false;      ///< the flight is in progress

    /// Flies at `targetEnemy` and hits it for `attackDamage`. Without an enemy the arrow is
    /// destroyed 0.1 s later.
    virtual void GoEnemy(Enemy* targetEnemy, int attackDamage);
    /// One turning step toward `targetPos` (world) over `deltaTime` seconds.
    void TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime);
    /// The hit on `targetTR`: a critical roll, the damage through its damage interface and a
    /// damage number; the arrow is destroyed in every case (0.1 s later when the target is gone).
    void ProjectileHitBehaviour(engine::Transform* targetTR);

private:
    engine::Routine Flight(engine::Handle<Enemy> enemy);
};
