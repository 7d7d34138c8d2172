/*
 * Life is the coroutine that counts, fades and destroys; DirectDestroy merely zeroes lifeTime and
 * lets that loop notice on its next test.
 */
#include "weapons/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"

void SelfDestroy::OnCreate() { spriteRenderer = GetComponent<engine::ShapeRenderer>(); }

void SelfDestroy::OnEnable() {
    GameEventSystem::RPG_End.Add(this, &SelfDestroy::DirectDestroy);
    StartRoutine(Life());
}

void SelfDestroy::DirectDestroy() {
    lifeTime = 0.0f;
    GameEventSystem::RPG_End.Remove(this, &SelfDestroy::DirectDestroy);
}

engine::Routine SelfDestroy::Life() {
    float c = 0.0f;
    while (c < lifeTime && Globals::gameActive2) {
        c += world().deltaTime();
        co_await engine::NextFrame{};
    }
    engine::ShapeRenderer* sprite = spriteRenderer.Get();
    // With no sprite there is nothing to fade, so the object goes right after its life ends.
    if (!sprite) {
        world().Destroy(&gameObject());
        co_return;
    }
    const glm::vec4 from = sprite->color;
    const glm::vec4 to{from.r, from.g, from.b, 0.0f};
    float k = 0.0f;
    while (k < 1.0f) {
        // A battle that stops during the fade cuts it short, and the destroy below still runs.
        if (!Globals::gameActive2) break;
        k += kFadeSpeed * world().deltaTime();
        // k can pass 1 on the last frame; the clamp keeps alpha from going negative.
        if (engine::ShapeRenderer* fading = spriteRenderer.Get()) fading->color = glm::mix(from, to, engine::mathf::Clamp01(k));
        co_await engine::NextFrame{};
    }
    world().Destroy(&gameObject());
}
