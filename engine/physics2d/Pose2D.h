#pragma once
// Poses as the 2D physics sees them: a body's pose on the x-y plane, and the raw pose a transform
// held when the physics last matched it (compared exactly, to spot writes by game code).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Pose2D {
    glm::vec2 position{0.0f};  ///< world units
    float angle = 0.0f;        ///< radians about +z, counter-clockwise

    bool operator==(const Pose2D& other) const = default;
};

/// Local position and rotation of a root transform, world ones of a child.
struct TransformSnapshot {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool world = false;  ///< true: world values (the transform had a parent)

    /// Same x, y and rotation (z is not the physics' business).
    bool SamePlace(const TransformSnapshot& other) const {
        return world == other.world && position.x == other.position.x && position.y == other.position.y;
    }
    bool SameTurn(const TransformSnapshot& other) const { return world == other.world && rotation == other.rotation; }
};

}  // namespace engine
