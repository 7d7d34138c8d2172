/*
 * Moves the ball with a per-frame coroutine while the physics callbacks turn contacts into damage.
 * Both callbacks lead to CollisionHit, which leaves the roll untouched, so a hit neither stops nor
 * slows the ball.
 */
#include "weapons/GurzBall.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "units/IDamageable.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/FieldAxes.h"

void GurzBall::GurzStart() { StartRoutine(Roll()); }

void GurzBall::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine GurzBall::Roll() {
    const glm::vec3 at = transform().position();
    const glm::vec2 from(at);
    const glm::vec3 up = FieldAxes::Current().up;
    const glm::vec2 to = from + glm::vec2(up) * goRange;
    float c = 0.0f;
    do {
        // The clamp makes the last step land exactly on `to`. With a 0.02 s frame c grows by 0.15
        // * 0.02 = 0.003.
        c = engine::mathf::Clamp01(c + kRollRate * world().deltaTime());
        transform().SetPosition({glm::mix(from, to, c), 0.0f});
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    Despawn();
}

void GurzBall::CollisionHit(engine::GameObject& other) {
    IDamageable* damageable = DamageableOf(other);
    if (!damageable) return;
    damageable->GetDamage(_damage, &transform(), 0, 0);
    // Only the displayed number is truncated: 12.7 points are dealt in full and shown as 12.
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->DamagePointSpawn(other.transform().position(), int(std::trunc(_damage)), true, false);
}

void GurzBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject) CollisionHit(*collision.gameObject);
}

void GurzBall::OnTriggerEnter2D(engine::Collider2D& other) { CollisionHit(other.gameObject()); }
