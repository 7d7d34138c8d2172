// Pooled projectiles, one per flight family built so far: the direct-flight bolt (a short dark
// shaft with a bright head). Each carries a trigger sphere for contacts, a kinematic body and an
// explosion sphere at rest.

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/DirectFlightProjectile.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

using content::kProjectileOrder;
using content::Part;
using content::ProjectileRoot;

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
