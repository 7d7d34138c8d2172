#pragma once
// A capsule collider: a cylinder with hemispherical ends along one local axis. `height` is the
// whole length, caps included; a height below twice the radius gives a sphere. The radius scales
// by the larger of the two other axes of the lossy scale, the height by the capsule's own axis.

#include "engine/physics3d/Collider3D.h"

namespace engine {

class CapsuleCollider : public Collider3D {
public:
    float radius = 0.5f;  ///< metres, before scaling
    float height = 2.0f;  ///< metres end to end, before scaling
    int direction = 1;    ///< local axis of the length: 0 x, 1 y, 2 z

protected:
    glm::vec4 ScaledDimensions(const glm::vec3& scale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec4& dimensions) const override;
};

}  // namespace engine
