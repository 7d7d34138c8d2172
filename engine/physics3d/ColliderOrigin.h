#pragma once
// Where a collider's centre lies in the world. Internal to the 3D physics module.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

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
        // The largest magnitude among them, by their bits (a NaN's are larger than any number's).
        uint32_t largest = 0;
        for (const float value : {position.x, position.y, position.z, scale.x, scale.y, scale.z, rotation.x, rotation.y,
                                  rotation.z, rotation.w})
            largest = std::max(largest, std::bit_cast<uint32_t>(value) & 0x7fffffffu);
        if (largest < std::bit_cast<uint32_t>(kLarge)) return position + 0.0f;
    }
    return transform.TransformPoint(center);
}

}  // namespace engine
