#pragma once
// A hinge (revolute joint) between the Rigidbody2D on this object and a connected body, or the
// world when there is none. The joint turns the own body relative to the connected one: a positive
// motor speed turns it counter-clockwise. It exists while this component is enabled and both bodies
// are in the physics world; settings may change at any time.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class b2RevoluteJoint;

namespace engine {

class Physics2D;
class Rigidbody2D;

/// A hinge motor: it drives the joint toward `motorSpeed` with at most `maxMotorTorque`.
struct JointMotor2D {
    float motorSpeed = 0.0f;          ///< degrees per second, counter-clockwise
    float maxMotorTorque = 10000.0f;  ///< newton metres
};

class HingeJoint2D : public Component {
public:
    HingeJoint2D() = default;
    ~HingeJoint2D() override;

    /// The other body; nullptr joins the own body to a fixed point of the world.
    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    glm::vec2 anchor() const { return anchor_; }                    ///< own object space, before scale
    void SetAnchor(const glm::vec2& anchor);
    /// Connected object's space before scale (world units when joined to the world).
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const glm::vec2& anchor);
    /// True: the connected anchor is placed on the own anchor whenever the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    bool enableCollision() const { return enableCollision_; }      ///< the two bodies touch each other
    void SetEnableCollision(bool enable);

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    /// Sets the motor and turns it on.
    void SetMotor(const JointMotor2D& motor);

    float jointAngle() const;  ///< degrees the own body turned relative to the connected one since the joint was made
    float jointSpeed() const;  ///< degrees per second

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;

    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        Physics2D* system = nullptr;
        size_t index = 0;
        b2RevoluteJoint* joint = nullptr;
    };

    void Rebuild();
    void ApplyMotor();

    Handle<Rigidbody2D> connectedBody_;
    bool connected_ = false;  // a connected body was named (if it is gone, there is no joint)
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    Runtime rt_;
};

}  // namespace engine
