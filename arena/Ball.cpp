/*
 * Drives a ball by overwriting its body's velocity from direction on each physics step, so
 * steering it means changing direction. Collisions reflect that direction and trade spin, and
 * LateUpdate compares the measured movement with the stuck limit to draw a new one. PositionSetter
 * and its routine pulse the trigger collider, with posSetActive as the lock between pulses. Start
 * has to run first, since it supplies the body, the first direction and the radius the pulses
 * scale.
 */
#include "arena/Ball.h"

#include <cmath>

#include "arena/ItemGun.h"
#include "arena/Obstacle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "flow/Globals.h"

namespace {

constexpr float kStuckSpeed = 3.0f;     // units per second
constexpr float kStuckSeconds = 0.5f;
constexpr float kNormalJitter = 0.2f;   // largest random offset of a bounce normal, per axis
constexpr float kSpinDecay = 0.99f;     // per physics step
constexpr float kSpinTurn = 0.002f;     // degrees of turn per unit of spin and of rotFactor

glm::vec2 Position2D(const engine::Transform& transform) {
    const glm::vec3 at = transform.position();
    return {at.x, at.y};
}

glm::vec2 Rotated(glm::vec2 v, float degrees) {
    const float a = degrees * engine::mathf::kDegToRad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace

float Ball::CurrentSpeed() {
    // With 20 and 10 percent this is 5 + 30 x 5 / 100 = 6.5, and a speed factor of 0.25 then makes
    // it 1.625.
    const float speed = kBaseSpeed + (Globals::ballMoveSpeedValue + Globals::ballMoveSpeedAbility) * kBaseSpeed / 100.0f;
    return speed * Globals::gameSpeedFactor;
}

glm::vec2 Ball::RandomDirection() {
    // The angle is drawn in 0..360 and taken as radians, as the designers tuned it.
    const float r = world().random().Range(0.0f, 360.0f);
    return engine::mathf::Normalized(glm::vec2(std::cos(r), std::sin(r)));
}

void Ball::Start() {
    lastPosition = Position2D(transform());
    // Read before a pulse can change it, because each pulse scales this radius and not the current
    // one.
    if (engine::CircleCollider2D* trigger = triggerCollider.Get()) triggerCollFirstRad = trigger->radius();
    engine::Log::Info("triggerCollFirstRad", triggerCollFirstRad);
    rb = GetComponent<engine::Rigidbody2D>();
    direction = RandomDirection();
}

void Ball::FixedUpdate() {
    if (!itemActive) return;
    engine::Rigidbody2D* body = rb.Get();
    if (!body) return;
    if (Globals::battleGateOpen()) {
        // Set anew every step: collisions change only the direction and the spin, never the speed.
        body->SetVelocity(direction * CurrentSpeed());
        body->SetAngularVelocity(body->angularVelocity() * kSpinDecay);
    } else {
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
}

void Ball::LateUpdate() {
    if (!itemActive) return;
    const float dt = world().deltaTime();
    const glm::vec2 now = Position2D(transform());
    if (dt > 0.0f) {
        calculatedSpeed = glm::distance(lastPosition, now) / dt;
        if (calculatedSpeed > kStuckSpeed) {
            speedCheckTimer = 0.0f;
        } else {
            speedCheckTimer += dt;
            // At a quarter speed the base 5 drops to 1.25, below the stuck limit, so slowed balls
            // must not count as stuck; neither must balls standing still under a closed gate.
            if (speedCheckTimer > kStuckSeconds && Globals::battleGateOpen() && Globals::gameSpeedFactor >= 1.0f) {
                direction = RandomDirection();
                if (posSetActive) PositionSetter();
            }
        }
    }
    lastPosition = now;
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject;
    if (!other || !(other->GetComponent<Obstacle>() || other->GetComponent<ItemGun>() || other->GetComponent<Ball>()))
        return;
    engine::Random& random = world().random();
    const glm::vec2 jitter{random.Range(-kNormalJitter, kNormalJitter), random.Range(-kNormalJitter, kNormalJitter)};
    const glm::vec2 n = engine::mathf::Normalized(collision.normal + jitter);
    const glm::vec2 old = direction;
    // The mirror formula uses n twice, so its sign does not matter: (1, 0) against a normal of
    // (-1, 0) gives (-1, 0).
    const glm::vec2 reflected = engine::mathf::Normalized(old - 2.0f * glm::dot(old, n) * n);
    const float angle = engine::mathf::Angle(old, reflected);
    // Sign of the 2D cross product: 1 for a counter-clockwise turn from old to reflected, and also
    // for zero.
    const float side = old.x * reflected.y - old.y * reflected.x >= 0.0f ? 1.0f : -1.0f;
    engine::Rigidbody2D* body = rb.Get();
    const float spin = body ? body->angularVelocity() : 0.0f;
    // Uses the spin from before this bounce: a spin of 100 turns the path by 100 x 0.002 x 5 = 1
    // degree. The new spin stored below counts at a later bounce.
    direction = Rotated(reflected, spin * kSpinTurn * rotFactor);
    if (body) body->SetAngularVelocity(spin - glm::length(collision.relativeVelocity) * side * angle * rotationForce);
}

void Ball::ColliderScale(float value, float lastValue, float duration, engine::Ease ease) {
    const engine::Handle<engine::CircleCollider2D> collider = triggerCollider;
    const float firstRadius = triggerCollFirstRad;
    engine::TweenFloat(this, value, lastValue, duration, ease, [collider, firstRadius](float factor) {
        if (engine::CircleCollider2D* circle = collider.Get()) circle->SetRadius(factor * firstRadius);
    });
}

void Ball::PositionSetter() {
    if (engine::CircleCollider2D* trigger = triggerCollider.Get()) trigger->SetIsTrigger(true);
    ColliderScale(2.5f, 1.0f, 0.8f, engine::Ease::InElastic);
    // LateUpdate tests this flag on stuck frames; cleared here, it keeps the pulse from restarting
    // until the routine's first second is over.
    posSetActive = false;
    StartRoutine(PosSetActivator());
}

// Works in two halves of one second: the collider is a trigger in the first and solid in the
// second, then a trigger again. Each 0.8 s tween is shorter than the wait beside it.
engine::Routine Ball::PosSetActivator() {
    co_await engine::WaitForSeconds(1.0);
    posSetActive = true;
    if (engine::CircleCollider2D* trigger = triggerCollider.Get()) trigger->SetIsTrigger(false);
    ColliderScale(2.5f, 1.0f, 0.8f, engine::Ease::InElastic);
    co_await engine::WaitForSeconds(1.0);
    if (engine::CircleCollider2D* trigger = triggerCollider.Get()) trigger->SetIsTrigger(true);
}
