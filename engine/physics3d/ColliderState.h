#pragma once
// Bullet side of a Collider3D. Internal to the 3D physics module.

#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

namespace engine {

class Rigidbody;

struct ColliderState {
    /// The shape at its current dimensions; shared with the body shapes that contain it, so an
    /// old shape lives until every body built from it has been rebuilt.
    std::shared_ptr<btCollisionShape> shape;
    /// Placed at the collider's world pose each step: used for overlap tests, and it is the
    /// static member of the dynamics world for a solid collider without a body.
    btCollisionObject object;
    glm::vec4 dimensions{-1.0f};  // what `shape` was built for
    bool registered = false;      // enabled and active: takes part in the steps
    bool inWorld = false;         // `object` is in the dynamics world
    Rigidbody* body = nullptr;    // scratch, valid within one step: the body it belongs to
};

}  // namespace engine
