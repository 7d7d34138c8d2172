/*
 * Settings live on the component, and Physics2D makes the Box2D joint from them. Changing the
 * connected body, an anchor or collision destroys the joint, and the next SyncTransforms builds it
 * afresh; motor changes go straight to the live joint. Unregister resets rt_, so disable, destroy
 * and the destructor can follow one another without unregistering twice.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
    if (rt_.system) rt_.system->Unregister(*this);
}

void HingeJoint2D::OnEnable() { world().GetSystem<Physics2D>().Register(*this); }

void HingeJoint2D::OnDisable() {
    if (rt_.system) rt_.system->Unregister(*this);
}

void HingeJoint2D::OnDestroy() {
    if (rt_.system) rt_.system->Unregister(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    connected_ = body != nullptr;
    Rebuild();
}

void HingeJoint2D::SetAnchor(const glm::vec2& anchor) {
    anchor_ = anchor;
    Rebuild();
}

// While autoConfigure_ is on, the next BuildJoint overwrites this value.
void HingeJoint2D::SetConnectedAnchor(const glm::vec2& anchor) {
    connectedAnchor_ = anchor;
    Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Rebuild();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Rebuild();
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    motor_ = motor;
    useMotor_ = true;
    ApplyMotor();
}

float HingeJoint2D::jointAngle() const { return rt_.joint ? glm::degrees(rt_.joint->GetJointAngle()) : 0.0f; }

float HingeJoint2D::jointSpeed() const { return rt_.joint ? glm::degrees(rt_.joint->GetJointSpeed()) : 0.0f; }

// The new joint takes the bodies' relative angle when made as its reference, so jointAngle()
// restarts at 0.
void HingeJoint2D::Rebuild() {
    // Made again, with the new settings, at the next sync.
    if (rt_.system) rt_.system->DestroyJoint(*this);
}

// Without a joint nothing is lost, since BuildJoint reads the same fields.
void HingeJoint2D::ApplyMotor() {
    if (!rt_.joint) return;
    rt_.joint->EnableMotor(useMotor_);
    rt_.joint->SetMotorSpeed(glm::radians(motor_.motorSpeed));
    rt_.joint->SetMaxMotorTorque(motor_.maxMotorTorque);
}

}  // namespace engine
