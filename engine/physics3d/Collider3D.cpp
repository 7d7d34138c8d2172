/*
 * Ties a collider to the physics system: enabling registers it, disabling unregisters it but keeps
 * the system pointer, and destruction makes the system forget it.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/ColliderState.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Collider3D::Collider3D() : state_(std::make_unique<ColliderState>()) {
    // Stored as a Component pointer because the physics casts the void pointer back to that type.
    state_->object.setUserPointer(static_cast<Component*>(this));
}

Collider3D::Collider3D(const Collider3D& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center), state_(std::make_unique<ColliderState>()) {
    state_->object.setUserPointer(static_cast<Component*>(this));
}

Collider3D::~Collider3D() {
    // Must run while state_ still exists: Forget takes its object out of the dynamics world and
    // drops contacts naming this collider.
    if (system_) system_->Forget(*this);
}

Rigidbody* Collider3D::attachedRigidbody() const {
    for (const Transform* at = &transform(); at; at = at->parent())
        if (Rigidbody* body = at->gameObject().GetComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider3D::OnEnable() { world().GetSystem<Physics3D>().Register(*this); }

void Collider3D::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
