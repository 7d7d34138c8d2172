// Pooled projectiles, one per flight family built so far: the direct-flight bolt (a short dark
// shaft with a bright head). Each carries a trigger sphere for contacts, a kinematic body and an
// explosion sphere at rest.

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/DirectFlightProjectile.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

constexpr int kProjectileOrder = 2900;

// The body, contact sphere and explosion sphere every projectile template shares.
template <class T>
T* ProjectileRoot(World& world, GameObject* root, float contactRadius) {
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* contact = root->AddComponent<engine::SphereCollider>();
    contact->radius = contactRadius;
    contact->isTrigger = true;
    GameObject* blast = world.CreateObject("Explosion", &root->transform());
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

void Part(World& world, GameObject* root, const char* name, ShapeRenderer::Shape shape, glm::vec2 size,
          glm::vec2 at, glm::vec4 color, int order) {
    GameObject* part = world.CreateObject(name, &root->transform());
    part->transform().SetLocalPosition({at, 0.0f});
    auto* renderer = part->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingOrder = order;
}

GameObject* BuildBolt(World& world) {
    GameObject* root = world.CreateObject(content::kBoltTemplate);
    // Drawn along the bolt's up axis, which its flight points at the target.
    Part(world, root, "Shaft", ShapeRenderer::Rectangle, {0.04f, 0.3f}, {0.0f, -0.05f}, {0.35f, 0.25f, 0.15f, 1.0f},
         kProjectileOrder);
    Part(world, root, "Head", ShapeRenderer::Circle, {0.08f, 0.08f}, {0.0f, 0.1f}, {1.0f, 0.9f, 0.55f, 1.0f},
         kProjectileOrder + 1);
    auto* bolt = ProjectileRoot<DirectFlightProjectile>(world, root, 0.1f);
    bolt->hitParticleTR = content::kHitParticleTemplate;
    return root;
}

const engine::Registration kRegisterProjectiles([] { engine::Templates::Register(content::kBoltTemplate, BuildBolt); });

}  // namespace
