/*
 * Ties a collider's life to the 2D physics system: enabling registers it, disabling unregisters
 * it, and destruction makes the system forget it. Setters only store a value and raise the
 * revision, skipping equal values so that nothing is rebuilt needlessly.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Covers a collider freed while still registered, which would leave the system with a dangling
    // pointer.
    if (rt_.system) rt_.system->Drop(*this);
}

void Collider2D::OnEnable() { world().GetSystem<Physics2D>().Register(*this); }

void Collider2D::OnDisable() {
    // A destroyed collider is about to be freed: its exits cannot wait for the next step.
    if (rt_.system) rt_.system->Unregister(*this, IsDestroyed());
}

void Collider2D::OnDestroy() {
    // FindSystem, not GetSystem: destroying a collider must not create a physics system.
    if (Physics2D* physics = world().FindSystem<Physics2D>()) physics->Forget(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    ShapeChanged();
}

// Once fixtures are built, the cached body is the answer; before that, the nearest active body is
// searched for, starting at the collider's own object.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (rt_.system && rt_.built) return rt_.rigidbody;
    if (!attached()) return nullptr;
    // Not in the physics world (yet): the body it would join.
    for (const Transform* at = &transform(); at; at = at->parent())
        for (Rigidbody2D* body : at->gameObject().GetComponents<Rigidbody2D>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!rt_.system) return false;
    const ContactPair* pair = rt_.system->contacts_.Find(*this, other);
    // A record can exist with no contact open, so finding one is not enough.
    return pair && pair->open != ContactKind::None;
}

}  // namespace engine
