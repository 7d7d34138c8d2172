#pragma once
// A pooled shock wave: shown at full size, or grown from nothing to full size in about 1/15 s,
// then held for `duration` seconds and returned to the pool.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ShockWaveParticle : public engine::Component {
public:
    /// Growth rate, 1/s.
    static constexpr float kGrowthRate = 15.0f;

    float size = 1.0f;      ///< full local scale on all axes
    float duration = 1.0f;  ///< seconds held at full size

    /// Full size at once, back to the pool `duration` seconds later.
    void SpawnDeactivator();
    /// Grows to full size, then back to the pool `duration` seconds later.
    void Growing();
    /// Returns to the pool at once.
    void Despawn();

private:
    engine::Routine Hold();
    engine::Routine Grow();
};
