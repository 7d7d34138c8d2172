/*
 * Runs a timed ending as a routine: the sprite is swapped for the crash effect, then swapped back
 * before the pool return. With a time of 2 the object returns after 2.5 s.
 */
#include "weapons/Despawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"

void Despawner::DeSpawnTimer(float _time) { StartRoutine(Timer(_time)); }

void Despawner::DeSpawn(float _time) { StartRoutine(Timer(_time)); }

void Despawner::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine Despawner::Timer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Handles are read only after the wait, so a part that vanished meanwhile is skipped.
    if (engine::ParticleSystem* effect = _particleSystem.Get()) effect->Stop();
    if (engine::ParticleSystem* crash = _particleCrash.Get()) crash->gameObject().SetActive(true);
    if (engine::GameObject* sprite = spriteGO.Get()) sprite->SetActive(false);
    co_await engine::WaitForSeconds(kCrashSeconds);
    if (engine::ParticleSystem* crash = _particleCrash.Get()) crash->gameObject().SetActive(false);
    if (engine::GameObject* sprite = spriteGO.Get()) sprite->SetActive(true);
    Despawn();
}
