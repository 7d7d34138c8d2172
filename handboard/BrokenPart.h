#pragma once
// One break-apart piece of a hand item: at the burst it arcs for 1 s to its offset, spinning about
// z, then destroys itself.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BrokenPart : public engine::Component {
public:
    glm::vec3 targetPos{0.0f};   ///< flight offset from the piece's start, world units
    glm::vec3 _targetPos{0.0f};  ///< landing point, world units (computed at the burst)

    /// Starts the burst flight.
    void Brake();
    /// The burst flight: 1 s on an arc 2 units high, spinning -200 x targetPos.x degrees per second.
    engine::Routine Exp();
};
