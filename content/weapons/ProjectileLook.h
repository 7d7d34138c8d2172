#pragma once
// Pieces every projectile template is made of: the root with its kinematic body, trigger sphere
// and explosion sphere at rest (on the "Projectile" layer), flat shapes drawn along the
// projectile's up axis, and a world-space particle trail.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"

namespace content {

/// Projectiles draw above the units of the field (which sort around -2000 to 2100).
inline constexpr int kProjectileOrder = 2900;

/// Adds the body, contact sphere of `contactRadius`, explosion sphere and the projectile T.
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

/// The projectile T alone on `root`, for a flight that always ends by itself and never hits by
/// contact: no body and no spheres, so it costs the 3D contact search nothing.
template <class T>
T* ContactlessProjectile(engine::GameObject* root) {
    root->SetLayerRecursively(engine::Layers::NameToLayer("Projectile"));  // see content/GameLayers
    return root->AddComponent<T>();
}

/// A flat shape child of `root`, centred at `at` (local units).
inline engine::ShapeRenderer* Part(engine::World& world, engine::GameObject* root, const char* name,
                                   engine::ShapeRenderer::Shape shape, glm::vec2 size, glm::vec2 at, glm::vec4 color,
                                   int order) {
    return ui::WorldShape(world, name, &root->transform(), shape, size, {at, 0.0f}, color, order);
}

/// A particle system on `object` whose dots shrink to a fifth and fade out over `lifetime` seconds.
inline engine::ParticleSystem* FadingDots(engine::GameObject* object, glm::vec4 color, float size, float lifetime,
                                          int order) {
    auto* dots = object->AddComponent<engine::ParticleSystem>();
    dots->lifetime = lifetime;
    dots->size = size;
    dots->endSize = size * 0.2f;
    dots->color = color;
    dots->endColor = {color.r, color.g, color.b, 0.0f};
    dots->sortingOrder = order;
    return dots;
}

/// A trail of dots left where the projectile has been (`rate` per second).
inline engine::ParticleSystem* Trail(engine::GameObject* root, glm::vec4 color, float size, float rate) {
    engine::ParticleSystem* trail = FadingDots(root, color, size, 0.35f, kProjectileOrder - 1);
    trail->rate = rate;
    trail->speed = 0.15f;
    return trail;
}

}  // namespace content
