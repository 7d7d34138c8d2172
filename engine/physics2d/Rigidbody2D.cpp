/*
 * Keeps a body's settings and passes them to its Box2D body while one exists. Setters store the
 * value first, so it can be set before there is a body; velocity and pose getters prefer the live
 * body and otherwise use the stored value or the transform. Forces and torques only add up here
 * until the physics system takes them in its fixed step.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

namespace {
b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (rt_.system) rt_.system->Unregister(*this);
}

void Rigidbody2D::OnEnable() { world().GetSystem<Physics2D>().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (rt_.system) rt_.system->Unregister(*this);
    // Forces still waiting are dropped, so they do not act when the component is enabled again.
    rt_.force = glm::vec2(0.0f);
    rt_.torque = 0.0f;
}

void Rigidbody2D::OnDestroy() {
    if (rt_.system) rt_.system->Unregister(*this);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (rt_.body) rt_.system->ApplyBodyType(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!rt_.body) return;
    rt_.body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay put
    // under the new value.
    if (rt_.body->GetType() == b2_dynamicBody) rt_.body->SetAwake(true);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (rt_.body) rt_.body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (rt_.body) rt_.body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!rt_.body) return;
    rt_.body->SetFixedRotation(freeze);  // resets the mass data
    // That reset works the mass out from the fixtures again, so ApplyMass has to come after it.
    rt_.system->ApplyMass(*this);
}

void Rigidbody2D::SetMass(float kilograms) {
    mass_ = kilograms;
    if (rt_.body)
        rt_.system->ApplyMass(*this);
    else
        rt_.massDirty = true;
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!rt_.body) return velocity_;
    const b2Vec2 v = rt_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    velocity_ = velocity;
    if (rt_.body) rt_.body->SetLinearVelocity(ToB2(velocity));
}

// Box2D works in radians per second and this class in degrees: 180 here is about 3.14 there.
float Rigidbody2D::angularVelocity() const {
    return rt_.body ? glm::degrees(rt_.body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (rt_.body) rt_.body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(const glm::vec2& force) { rt_.force += force; }

void Rigidbody2D::AddTorque(float torque) { rt_.torque += torque; }

// With a body this is the simulated pose, so a transform written since the last sync does not show
// yet.
glm::vec2 Rigidbody2D::position() const {
    if (rt_.body) {
        const b2Vec2 p = rt_.body->GetPosition();
        return {p.x, p.y};
    }
    if (!attached()) return glm::vec2(0.0f);
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap its angle, so two full turns from zero read as 720.
    if (rt_.body) return glm::degrees(rt_.body->GetAngle());
    return attached() ? transform().eulerAngles().z : 0.0f;
}

bool Rigidbody2D::IsAwake() const { return rt_.body && rt_.body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (rt_.body) rt_.body->SetAwake(true);
}

}  // namespace engine
