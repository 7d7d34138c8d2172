#pragma once
// A ball of the ball arena. Once in play it moves at a constant speed along its own direction
// under the battle gate (standing still otherwise), bounces off obstacles, gun blocks and other
// balls with a slightly random reflection and a spin, and frees itself when it gets stuck: below
// 3 units per second for over half a second it draws a new direction every frame and pulses its
// trigger collider (at most one pulse a second). The gun block it hits fires projectileTR.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class Ball : public engine::Component {
public:
    /// Base speed of a ball in play, units per second (before the ball-speed percentages).
    static constexpr float kBaseSpeed = 5.0f;

    engine::Template projectileTR;          ///< projectile template a gun block fires when this ball hits it
    float rotFactor = 5.0f;                 ///< turn of the new direction per unit of spin after a bounce
    float friction = 0.995f;                ///< not read
    float rotationForce = 5.0f;             ///< spin given per degree of bounce
    engine::Handle<engine::Rigidbody2D> rb;  ///< the ball's body, taken at start
    engine::Handle<engine::CircleCollider2D> triggerCollider;  ///< the collider pulsed by the unstick pulse
    glm::vec2 direction{0.0f};              ///< unit direction of travel
    int selectionProbability = 1;           ///< weight in the arena's ball pick
    bool itemActive = false;                ///< the ball is in play (bought or placed)
    float timeStep = 0.0f;                  ///< not read
    float speedCheckTimer = 0.0f;           ///< seconds spent below 3 units per second
    float triggerCollFirstRad = 0.0f;       ///< the trigger collider's radius at start, object units
    glm::vec2 lastPosition{0.0f};           ///< position at the previous frame, world units
    float calculatedSpeed = 0.0f;           ///< measured speed, units per second
    bool posSetActive = true;               ///< the unstick pulse may start

    /// Speed of a ball in play now, units per second: 5 + (card % + skill %) x 5 / 100, times the
    /// game speed factor.
    static float CurrentSpeed();
    /// Tweens the trigger collider's radius from `value` to `lastValue` times triggerCollFirstRad
    /// over `duration` seconds.
    void ColliderScale(float value, float lastValue, float duration, engine::Ease ease);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    glm::vec2 RandomDirection();
    void PositionSetter();
    engine::Routine PosSetActivator();
};
