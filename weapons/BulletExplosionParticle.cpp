/*
 * Plays an effect and returns its object to the pool through a timed routine, which starts even
 * when no effect is set.
 */
#include "weapons/BulletExplosionParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"

void BulletExplosionParticle::ParticlePlay() {
    if (engine::ParticleSystem* effect = expParticle.Get()) effect->Play();
    StartRoutine(Life());
}

void BulletExplosionParticle::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine BulletExplosionParticle::Life() {
    co_await engine::WaitForSeconds(kLifeSeconds);
    Despawn();
}
