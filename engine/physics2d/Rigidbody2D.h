#pragma once
// A body in the 2D physics world. Colliders on its object and on its descendants move with it
// (unless a descendant has a body of its own). Every setter works before the body exists in the
// physics world and after; the values are kept and applied when it is made.
//
// Transforms and bodies: before each step a body whose transform was moved by game code is
// teleported to it (velocity kept); after the step a dynamic or moving kinematic body writes its
// position (x, y) and rotation about z back to its transform, keeping the transform's z and its
// rotation about x and y.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics2d/Pose2D.h"

class b2Body;

namespace engine {

class Physics2D;
class Collider2D;

enum class BodyType2D {
    Dynamic,    ///< moved by forces, gravity and contacts
    Kinematic,  ///< moved by its velocity or its transform only; pushes dynamic bodies
    Static,     ///< does not move unless its transform is written
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return bodyType_; }
    /// Switches the body type at run time (forces not yet applied are kept).
    void SetBodyType(BodyType2D type);

    float gravityScale() const { return gravityScale_; }  ///< multiplies the world gravity
    void SetGravityScale(float scale);
    float drag() const { return drag_; }                  ///< linear damping, 1/s
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }    ///< angular damping, 1/s
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }  ///< true: contacts and torques never turn it
    void SetFreezeRotation(bool freeze);
    float mass() const { return mass_; }                  ///< kg, whatever the colliders' areas
    void SetMass(float kilograms);

    glm::vec2 velocity() const;                           ///< m/s
    void SetVelocity(const glm::vec2& velocity);
    float angularVelocity() const;                        ///< degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    /// Adds a force in newtons at the centre of mass; it acts during the next step only, and
    /// forces added before a step add up. Ignored unless the body is dynamic at that step.
    void AddForce(const glm::vec2& force);
    /// Adds a torque in newton metres (counter-clockwise), for the next step only.
    void AddTorque(float torque);

    glm::vec2 position() const;                           ///< world units, as the physics has it
    float rotation() const;                               ///< degrees about z, as the physics has it
    bool IsAwake() const;                                 ///< false once Box2D put it to sleep
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;

    // Engine state; a copy of the component starts without any.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        Physics2D* system = nullptr;          // set while registered
        size_t index = 0;                     // in the system's list
        b2Body* body = nullptr;
        uint64_t version = ~uint64_t(0);      // transform version the body last matched
        TransformSnapshot match;              // transform pose the body last matched
        Pose2D beforeStep;                    // body pose before the running step
        glm::vec2 force{0.0f};                // waiting for the next step
        float torque = 0.0f;
        bool massDirty = true;
        std::vector<Collider2D*> colliders;   // attached, in attach order
    };

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    float mass_ = 1.0f;
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;  // degrees per second
    Runtime rt_;
};

}  // namespace engine
