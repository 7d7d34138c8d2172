/*
 * Both entry points end in the same wait: SpawnDeactivator goes straight to Hold, Growing reaches
 * it through Grow, and Hold then returns the object to the pool.
 */
#include "weapons/ShockWaveParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/World.h"

void ShockWaveParticle::SpawnDeactivator() {
    transform().SetLocalScale(glm::vec3(size));
    StartRoutine(Hold());
}

void ShockWaveParticle::Growing() { StartRoutine(Grow()); }

void ShockWaveParticle::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine ShockWaveParticle::Hold() {
    co_await engine::WaitForSeconds(duration);
    Despawn();
}

engine::Routine ShockWaveParticle::Grow() {
    transform().SetLocalScale(glm::vec3(0.0f));
    co_await engine::NextFrame{};
    float c = 0.0f;
    while (c < 1.0f) {
        // The last step overshoots 1, hence the clamp below: at 0.02 s a frame c runs 0.3, 0.6,
        // 0.9, 1.2, and 1.2 is shown as full size.
        c += kGrowthRate * world().deltaTime();
        transform().SetLocalScale(glm::vec3(engine::mathf::Clamp01(c) * size));
        co_await engine::NextFrame{};
    }
    co_await Hold();
}
