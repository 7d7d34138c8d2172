#pragma once
// Pieces every projectile template is built from: the root with its kinematic body, contact
// sphere and explosion sphere at rest on the "Projectile" layer, and flat shapes drawn on it.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"

namespace content {

/// Sorting order of flying projectiles: above the units of the field, below the effects.
inline constexpr int kProjectileOrder = 2900;

/// Adds the projectile T to `root` with the body, contact sphere (`contactRadius`, world units)
/// and explosion sphere every projectile shares, and puts the tree on the "Projectile" layer.
template <class T>
T* ProjectileRoot(engine::World& world, engine::GameObject* root, float contactRadius) {
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* contact = root->AddComponent<engine::SphereCollider>();
    contact->radius = contactRadius;
    contact->isTrigger = true;
    engine::GameObject* blast = world.CreateObject("Explosion", &root->transform());
    auto* sphere = blast->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.0f;
    sphere->isTrigger = true;
    root->SetLayerRecursively(engine::Layers::NameToLayer("Projectile"));  // see content/GameLayers
    auto* projectile = root->AddComponent<T>();
    projectile->_rigidBody = body;
    projectile->_collider = contact;
    projectile->expCollider = sphere;
    return projectile;
}

/// A flat shape on `root` at local (`at`, 0); returns its renderer.
inline engine::ShapeRenderer* Part(engine::World& world, engine::GameObject* root, const char* name,
                                   engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec2 at, glm::vec4 color,
                                   int order) {
    engine::GameObject* part = world.CreateObject(name, &root->transform());
    part->transform().SetLocalPosition({at, 0.0f});
    auto* renderer = part->AddComponent<engine::ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace content
