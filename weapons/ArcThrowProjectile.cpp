#include "weapons/ArcThrowProjectile.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "weapons/FieldAxes.h"

void ArcThrowProjectile::GoToTargetSpesific() { StartRoutine(Throw()); }

void ArcThrowProjectile::TurnTowardsToTarget(glm::vec3 targetPos, float deltaTime) {
    transform().Rotate({0.0f, 0.0f, -rotationSpeed * SideOf(targetPos) * deltaTime});
}

void ArcThrowProjectile::HitTargetWithParticle() {
    engine::Transform* target = targetTr.Get();
    if (!target) return;
    ProjectileHitBehaviour(target);
    if (engine::Transform* still = targetTr.Get()) HitParticleAt(still->position());
}

engine::Routine ArcThrowProjectile::Arrive() {
    HitTargetWithParticle();
    co_return;
}

engine::Routine ArcThrowProjectile::Throw() {
    // The aim as the throw is launched: kept should the target go during the launch frame (a
    // target gone already leaves it where the throw starts).
    glm::vec3 tracked = LaunchAim(transform().position());
    _isUpdating = false;
    co_await engine::NextFrame{};
    _isUpdating = true;
    const glm::vec3 start = transform().position();
    tracked = LaunchAim(tracked);  // the first aim, as the target's aim point stands
    glm::vec3 aim = tracked;
    float t = 0.0f;
    const float h = world().random().Range(arcLow, arcHigh);
    const glm::vec3 up = FieldAxes::Current().up;
    while (t < 1.0f && _isUpdating) {
        const float dt = world().deltaTime();
        t = Advance(t, TimedRate(), dt);
        const float s = std::sin(engine::mathf::kPi * t);
        if (TargetLives()) aim = LiveAim(TrackAim(&tracked));
        glm::vec3 at = start + (aim - start) * t;
        if (depthDip)
            at.z -= h * s;
        else
            at += up * (h * s);
        transform().SetPosition(at);
        TurnTowardsToTarget(aim, dt);
        co_await engine::NextFrame{};
    }
    co_await Arrive();
    ResetThis();
    Despawn();
}
