#pragma once
// A pooled lightning bolt: aimed and stretched toward its target, returned to the pool 0.4 s later.
// Without a target it goes straight back to the pool.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class LightningEffect : public engine::Component {
public:
    /// Seconds the bolt shows.
    static constexpr float kShowSeconds = 0.4f;

    glm::vec3 scaleAxis{0.0f, 1.0f, 0.0f};  ///< not read

    /// Aims at `targetPoint`: x scale half the distance to the target moved by (0, 0, -0.5).
    /// Without a target it returns to the pool at once.
    void EffectActive(engine::Transform* targetPoint);
    /// Returns to the pool at once.
    void Despawn();

private:
    engine::Routine Show();
};
