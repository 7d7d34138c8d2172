#pragma once
// A pooled ball that rolls straight up the field (FieldAxes::up) by `goRange` in about 6.67 s
// whatever the distance, always at depth 0, and damages every damageable object it meets on the
// way, once per contact entry, showing each hit in the critical style (no critical roll). The
// enemies' colliders on this field are triggers, so a trigger entry counts as meeting one too.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class GurzBall : public engine::Component {
public:
    /// Roll rate of the counter, 1/s.
    static constexpr float kRollRate = 0.15f;

    float goRange = 4.0f;   ///< distance the ball rolls up the field, world units
    float _damage = 0.0f;   ///< damage of each hit, points (written by the spawn service)

    /// Starts the roll from where the ball is.
    void GurzStart();
    /// Returns the ball to the object pool.
    void Despawn();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void CollisionHit(engine::GameObject& other);
    engine::Routine Roll();
};
