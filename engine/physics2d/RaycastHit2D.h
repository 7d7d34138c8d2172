#pragma once
// What a 2D ray cast found: tests false when nothing was hit.

#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;    ///< the collider hit, nullptr for a miss
    Rigidbody2D* rigidbody = nullptr;  ///< its body, nullptr when the collider is static
    glm::vec2 point{0.0f};             ///< world point where the ray met the collider
    glm::vec2 normal{0.0f};            ///< world surface normal there (unit; zero for a point query)
    float distance = 0.0f;             ///< world units from the origin to `point`
    float fraction = 0.0f;             ///< distance as a fraction of the cast length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
