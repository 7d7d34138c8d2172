/*
 * Turns the object's tree of bodies, colliders and animators over between two states. OnCreate
 * gathers the handles and Start then puts the figure into the animated state, so the lists must be
 * filled first. RagdollActivate flips in either direction, while RagdollActivateWithForce also
 * pushes the bodies and starts Sink, which later works on the same lists.
 */
#include "units/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Animator.h"

void Ragdoll::OnCreate() {
    for (engine::Animator* found : gameObject().GetComponentsInChildren<engine::Animator>(true))
        animator.emplace_back(found);
    Rigidbody = GetComponent<engine::Rigidbody>();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
    LookUpChildren();
}

void Ragdoll::Start() { RagdollActivate(false); }

void Ragdoll::LookUpChildren() {
    childrenCollider.clear();
    childrenRigidbody.clear();
    for (engine::Collider3D* found : gameObject().GetComponentsInChildren<engine::Collider3D>(true))
        childrenCollider.emplace_back(found);
    for (engine::Rigidbody* found : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        childrenRigidbody.emplace_back(found);
}

void Ragdoll::SetChildColliders(bool active) {
    for (const auto& collider : childrenCollider)
        if (engine::Collider3D* part = collider.Get()) part->SetEnabled(active);
}

void Ragdoll::RagdollActivate(bool active) {
    SetChildColliders(active);
    for (const auto& body : childrenRigidbody)
        if (engine::Rigidbody* part = body.Get()) {
            part->detectCollisions = active;
            part->isKinematic = !active;
        }
    for (const auto& entry : animator)
        if (engine::Animator* anim = entry.Get()) anim->SetEnabled(!active);
    // The tree's list may hold the object's own body too, so these settings follow the loop and
    // have the last word. With `active` true it stops colliding and leaves the impacts to the
    // other bodies.
    if (engine::Rigidbody* own = Rigidbody.Get()) {
        own->detectCollisions = !active;
        own->isKinematic = !active;
    }
    if (engine::CapsuleCollider* capsule = capsuleCollider.Get()) capsule->SetEnabled(!active);
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(!active);
}

void Ragdoll::RagdollActivateWithForce(bool active, glm::vec3 forceDir) {
    LookUpChildren();
    SetChildColliders(active);
    for (const auto& body : childrenRigidbody)
        if (engine::Rigidbody* part = body.Get()) {
            part->detectCollisions = active;
            part->isKinematic = !active;
            // Applied after isKinematic is cleared, because a kinematic body does not respond to
            // forces. A `forceDir` of (0, 1, 0) gives 2500 upwards per body.
            part->AddForce(forceDir * kThrowForce);
        }
    for (const auto& entry : animator)
        if (engine::Animator* anim = entry.Get()) anim->SetEnabled(!active);
    engine::Rigidbody* own = Rigidbody.Get();
    if (own) own->detectCollisions = !active;
    if (GetComponent<engine::Collider3D>())
        if (engine::CapsuleCollider* capsule = capsuleCollider.Get()) capsule->SetEnabled(!active);
    if (own) own->isKinematic = true;
    StartRoutine(Sink());
}

engine::Routine Ragdoll::Sink() {
    co_await engine::WaitForSeconds(kSinkDelay);
    // As triggers the colliders no longer hold the bodies up, and the drag slows their fall to a
    // sinking.
    for (const auto& collider : childrenCollider)
        if (engine::Collider3D* part = collider.Get()) part->isTrigger = true;
    for (const auto& body : childrenRigidbody)
        if (engine::Rigidbody* part = body.Get()) part->drag = kSinkDrag;
}
