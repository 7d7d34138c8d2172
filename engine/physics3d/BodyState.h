#pragma once
// Bullet side of a Rigidbody, and what was last exchanged with its transform. Internal to the 3D
// physics module.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct BodyState {
    /// One solid collider in the body's shape.
    struct Part {
        uint64_t collider;                        // creation order of the collider
        std::shared_ptr<btCollisionShape> shape;  // kept alive while the body uses it
        btTransform local;                        // collider pose in the body's frame
    };

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> ownShape;  // compound or empty shape made for `body`
    std::vector<Part> parts;                     // what the body's shape holds
    std::vector<Part> wanted;                    // this step's solid colliders

    bool registered = false;   // enabled and active: takes part in the steps
    bool inWorld = false;      // `body` takes part in the dynamics world's steps
    bool added = false;        // `body` is added to Bullet's world (a kinematic body that pairs
                               // with nothing takes part without: Bullet would only move its box)
    bool configured = false;   // the flags below were applied at least once
    bool kinematic = false;    // as applied
    bool collides = false;     // as applied: in the broadphase with a real shape
    float mass = 0.0f;         // as applied

    // Last values written to the transform and the fields; a difference means game code wrote.
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 writtenVelocity{0.0f};
    glm::vec3 writtenAngularVelocity{0.0f};

    // Pushes waiting for the next step.
    glm::vec3 force{0.0f};                  // N
    glm::vec3 acceleration{0.0f};           // m/s²
    glm::vec3 impulse{0.0f};                // N·s
    glm::vec3 velocityChange{0.0f};         // m/s
    glm::vec3 torque{0.0f};                 // N·m
    glm::vec3 angularAcceleration{0.0f};    // rad/s²
    glm::vec3 torqueImpulse{0.0f};          // N·m·s
    glm::vec3 angularVelocityChange{0.0f};  // rad/s
};

}  // namespace engine
