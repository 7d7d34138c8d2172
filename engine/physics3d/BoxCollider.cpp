/*
 * Turns a box's edge lengths into scaled world dimensions, and those into the half extents Bullet
 * takes.
 */
#include "engine/physics3d/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

glm::vec4 BoxCollider::ScaledDimensions(const glm::vec3& scale) const {
    return {glm::max(size, glm::vec3(0.0f)) * scale, 0.0f};
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec4& dimensions) const {
    // An edge of 0 becomes 0.0001 m, so the box never goes flat.
    const glm::vec3 half = glm::max(glm::vec3(dimensions), glm::vec3(kMinimumSize)) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

}  // namespace engine
