/*
 * Packs a capsule's scaled radius, whole length and axis into one vector, then builds the matching
 * Bullet shape from it.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

glm::vec4 CapsuleCollider::ScaledDimensions(const glm::vec3& scale) const {
    const int axis = std::clamp(direction, 0, 2);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The axis rides along in z, so a changed direction alone alters the dimensions and triggers a
    // rebuild.
    return {std::max(radius, 0.0f) * across, std::max(height, 0.0f) * scale[axis], float(axis), 0.0f};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec4& dimensions) const {
    const float r = std::max(dimensions.x, kMinimumSize);
    // Radius 0.5 and height 2 leave 1 between the caps; height 0.6 leaves 0, a sphere.
    const float between = std::max(dimensions.y - 2.0f * r, 0.0f);  // Bullet's height excludes the caps
    switch (int(dimensions.z)) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, between);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, between);
        default: return std::make_unique<btCapsuleShape>(r, between);
    }
}

}  // namespace engine
