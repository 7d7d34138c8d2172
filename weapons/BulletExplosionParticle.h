#pragma once
// A pooled hit or explosion particle: plays, and returns to the pool 1 s later.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

class BulletExplosionParticle : public engine::Component {
public:
    /// Seconds from the start of the play to the return.
    static constexpr float kLifeSeconds = 1.0f;

    engine::Handle<engine::ParticleSystem> expParticle;  ///< the effect, may be absent

    /// Plays the effect and returns the object 1 s later.
    void ParticlePlay();
    /// Returns to the pool at once.
    void Despawn();

private:
    engine::Routine Life();
};
