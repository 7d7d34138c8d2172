#pragma once
// Where a collider's centre lies in the world. Internal to the 3D physics module.

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

/// transform.TransformPoint(center), bit for bit. Most colliders sit at the origin of an object
/// without a parent; there the world matrix's arithmetic gives the object's position, a zero of
/// either sign coming out as +0, so the matrix is not built for it. Finite values only: an infinite
/// or huge one makes the matrix's products with zero not zero.
inline glm::vec3 ColliderOrigin(const Transform& transform, const glm::vec3& center) {
    constexpr float kLarge = 1e30f;  // far below where a rotated scale could overflow
    if (!transform.parent() && center == glm::vec3(0.0f)) {
        const glm::vec3 position = transform.localPosition();
        const glm::vec3 scale = transform.localScale();
        const glm::quat rotation = transform.localRotation();
        // A sum of magnitudes is below the bound only if each is (and none is not a number).
        const float total = std::fabs(position.x) + std::fabs(position.y) + std::fabs(position.z) + std::fabs(scale.x) +
                            std::fabs(scale.y) + std::fabs(scale.z) + std::fabs(rotation.x) + std::fabs(rotation.y) +
                            std::fabs(rotation.z) + std::fabs(rotation.w);
        if (total < kLarge) return position + 0.0f;
    }
    return transform.TransformPoint(center);
}

}  // namespace engine
