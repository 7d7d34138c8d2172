#pragma once
// A sphere collider. Its radius may change every frame (an explosion that grows reports entry
// for each collider it comes to overlap); it scales by the largest axis of the lossy scale.

#include "engine/physics3d/Collider3D.h"

namespace engine {

class SphereCollider : public Collider3D {
public:
    float radius = 0.5f;  ///< metres, before scaling

protected:
    glm::vec4 ScaledDimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec4& dimensions) const override;
};

}  // namespace engine
