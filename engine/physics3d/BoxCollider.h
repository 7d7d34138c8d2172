#pragma once
// A box collider, axis-aligned in its object's space.

#include "engine/physics3d/Collider3D.h"

namespace engine {

class BoxCollider : public Collider3D {
public:
    glm::vec3 size{1.0f};  ///< full edge lengths along local x, y, z, metres, before scaling

protected:
    glm::vec4 ScaledDimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec4& dimensions) const override;
};

}  // namespace engine
