/*
 * Reduces a sphere to one scaled radius, kept in x, and builds its Bullet shape from that.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

glm::vec4 SphereCollider::ScaledDimensions(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5.
    return {std::max(radius, 0.0f) * std::max({scale.x, scale.y, scale.z}), 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec4& dimensions) const {
    return std::make_unique<btSphereShape>(std::max(dimensions.x, kMinimumSize));
}

}  // namespace engine
