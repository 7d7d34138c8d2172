/*
 * Flies a lob along a timed arc and hands its payload over at the end. GoToTargetSpesific starts
 * the Lob routine, which waits a frame, fixes both ends of the path, moves and spins the lob each
 * frame, then calls the derived class's Arrive.
 */
#include "weapons/SupportLob.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "weapons/BulletSpawnManager.h"

void SupportLob::GoToTargetSpesific() {
    // The target's place is noted now, so a target gone during the launch frame still gives an
    // end point; with none at all the lob lands where it stands.
    const engine::Transform* target = targetTr.Get();
    StartRoutine(Lob(target ? target->position() : transform().position()));
}

void SupportLob::ExplosionSpesific() { StartExplosionGrowth(); }

void SupportLob::TurnTowardsToTarget(glm::vec3, float deltaTime) {
    transform().Rotate({0.0f, 0.0f, -rotationSpeed * deltaTime});
}

void SupportLob::HitParticleHere() const {
    if (!hitParticleTR.valid()) return;
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->HitParticleSpawn(hitParticleTR, transform().position(), glm::quat(1, 0, 0, 0));
}

engine::Routine SupportLob::Lob(glm::vec3 lastTarget) {
    // The flag is off during the launch frame and must be on again before the loop, whose
    // condition reads it. Clearing it in flight ends the loop early, and the arrival steps still
    // run.
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    const glm::vec3 start = transform().position();
    if (const engine::Transform* target = targetTr.Get()) lastTarget = target->position();
    const glm::vec3 end = lastTarget + glm::vec3(0.0f, kAimRaise, 0.0f);
    const float h = world().random().Range(kArcMin, kArcMax);
    float t = 0.0f;
    while (t < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        t = Advance(t, TimedRate(), dt);
        glm::vec3 at = start + (end - start) * t;
        // The arc is zero at both ends and highest at t = 0.5, so start and end stay in place;
        // with h = 1, t = 0.25 adds about 0.71.
        at.y += h * std::sin(engine::mathf::kPi * t);
        transform().SetPosition(at);
        TurnTowardsToTarget(end, dt);
        co_await engine::NextFrame{};
    }
    Arrive(targetTr.Get());
    // Arrive comes first because it still needs the lob's position and settings; the return to the
    // pool comes last.
    ResetThis();
    Despawn();
}
