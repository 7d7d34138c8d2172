#pragma once
// The ball arena's border: balls bounce off it, and a gun block or shop offer dropped while it
// overlaps the border goes back. Its two points tell on which side a piece left it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class Obstacle : public engine::Component {
public:
    engine::Handle<engine::Transform> insidePosTR;   ///< a point on the arena's side of the border
    engine::Handle<engine::Transform> outsidePosTR;  ///< a point on the outer side

    /// True when `position` (world units) is farther from the outer point than from the inner
    /// one: a piece leaving the border there left it toward the inside. False without both points.
    bool LeftInward(glm::vec3 position) const;
};
