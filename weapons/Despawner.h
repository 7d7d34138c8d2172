#pragma once
// Gives a pooled particle (death, heal, snow storm) a timed life: after the given time its effect
// stops and its crash effect shows for 0.5 s, then it returns to the pool in its first look.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class Despawner : public engine::Component {
public:
    /// Seconds the crash effect shows before the return.
    static constexpr float kCrashSeconds = 0.5f;

    engine::Handle<engine::GameObject> spriteGO;              ///< the particle's sprite, may be absent
    engine::Handle<engine::ParticleSystem> _particleSystem;   ///< the running effect, may be absent
    engine::Handle<engine::ParticleSystem> _particleCrash;    ///< the crash effect, may be absent

    /// Returns to the pool `_time` seconds plus the crash phase from now.
    void DeSpawnTimer(float _time);
    /// The same sequence.
    void DeSpawn(float _time);
    /// Returns to the pool at once.
    void Despawn();

private:
    engine::Routine Timer(float seconds);
};
