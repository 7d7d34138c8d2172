#pragma once
// Bullet side of a Collider3D. Internal to the 3D physics module.

#include <cstdint>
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
    // The last body found for it (none: nullptr), on the object of `bodyFrom`, while the
    // physics' body epoch still reads `bodyEpoch` and the hierarchy `hierarchyVersion`.
    uint64_t bodyEpoch = ~uint64_t(0);
    uint64_t hierarchyVersion = ~uint64_t(0);
    const void* bodyFrom = nullptr;
    Rigidbody* bodyFound = nullptr;

    // What `object`'s world transform and the values below were taken from: the transform's
    // version() and `center`. While both read the same, the pose is the same and is not worked out
    // again (a transform at rest costs no pose, and one moved before the step is placed once).
    uint64_t poseVersion = ~uint64_t(0);
    glm::vec3 poseCenter{0.0f};
    glm::vec3 scale{1.0f};        // absolute lossy scale at poseVersion
    btVector3 boxMin, boxMax;     // world box of `shape` at the pose, while boxValid
    bool boxValid = false;
    uint32_t group = ~0u;         // its group in the trigger search when last looked up
    // Given anew whenever the pose or the shape may have changed, never twice in one world: Bullet's
    // pair tests are kept by the stamps of both sides.
    uint64_t stamp = 0;
};

}  // namespace engine
