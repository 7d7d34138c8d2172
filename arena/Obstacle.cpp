/*
 * Compares the two distances strictly, so a position equally far from both points does not count
 * as inward.
 */
#include "arena/Obstacle.h"

#include "engine/core/Transform.h"

bool Obstacle::LeftInward(glm::vec3 position) const {
    const engine::Transform* inside = insidePosTR.Get();
    const engine::Transform* outside = outsidePosTR.Get();
    if (!inside || !outside) return false;
    return glm::distance(position, outside->position()) > glm::distance(position, inside->position());
}
