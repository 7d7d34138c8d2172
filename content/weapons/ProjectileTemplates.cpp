// Pooled projectiles. Each carries a trigger sphere for contacts, a kinematic body and an
// explosion sphere at rest. The direct flights: the family's plain bolt (a short dark shaft with
// a bright head), and the hero's shots, each told apart by shape, colour and trail: the crossbow
// bolt (long brown shaft, pale steel head, thin grey trail), the multi-crossbow bolt (short green
// shaft, teal head, green trail), the pistol bullet (small spinning gold slug, orange trail), the
// hand bomb (round black bomb with a red band, grey smoke trail, a splash) and the side
// boomerang (a purple spinning V, pale violet trail).

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/BoomerangProjectileYedek.h"
#include "weapons/BulletProjectile.h"
#include "weapons/CrossbowMultipleProjectile.h"
#include "weapons/CrossbowProjectile.h"
#include "weapons/DirectFlightProjectile.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

using content::kProjectileOrder;
using content::Part;
using content::ProjectileRoot;

// The hero's shots are drawn at this scale of their parts' sizes, to read well from afar.
constexpr float kHeroShotScale = 1.7f;

// A trail on a child of its own, so the projectile's own parts stay plain shapes.
void Trail(World& world, GameObject* root, glm::vec4 color, float size) {
    content::Trail(world.CreateObject("Trail", &root->transform()), color, size, 45.0f);
}

GameObject* BuildCrossbowBolt(World& world) {
    GameObject* root = world.CreateObject(content::kCrossbowBoltTemplate);
    root->transform().SetLocalScale(glm::vec3(kHeroShotScale));
    Part(world, root, "Shaft", ShapeRenderer::Rectangle, {0.035f, 0.42f}, {0.0f, -0.08f}, {0.45f, 0.28f, 0.12f, 1.0f},
         kProjectileOrder);
    ShapeRenderer* head = Part(world, root, "Head", ShapeRenderer::Polygon, {0.1f, 0.12f}, {0.0f, 0.15f},
                               {0.82f, 0.86f, 0.92f, 1.0f}, kProjectileOrder + 1);
    head->points = {{-0.05f, -0.04f}, {0.05f, -0.04f}, {0.0f, 0.08f}};  // an arrowhead pointing ahead
    Trail(world, root, {0.75f, 0.75f, 0.75f, 0.6f}, 0.05f);
    auto* bolt = ProjectileRoot<CrossbowProjectile>(world, root, 0.1f);
    bolt->hitParticleTR = content::kHitParticleTemplate;
    return root;
}

GameObject* BuildMultiBolt(World& world) {
    GameObject* root = world.CreateObject(content::kMultiBoltTemplate);
    root->transform().SetLocalScale(glm::vec3(kHeroShotScale));
    Part(world, root, "Shaft", ShapeRenderer::Rectangle, {0.04f, 0.26f}, {0.0f, -0.05f}, {0.2f, 0.55f, 0.25f, 1.0f},
         kProjectileOrder);
    Part(world, root, "Head", ShapeRenderer::Circle, {0.09f, 0.09f}, {0.0f, 0.09f}, {0.3f, 0.95f, 0.85f, 1.0f},
         kProjectileOrder + 1);
    Trail(world, root, {0.35f, 0.9f, 0.45f, 0.6f}, 0.06f);
    auto* bolt = ProjectileRoot<CrossbowMultipleProjectile>(world, root, 0.1f);
    bolt->hitParticleTR = content::kHitParticleTemplate;
    return root;
}

GameObject* BuildBullet(World& world) {
    GameObject* root = world.CreateObject(content::kBulletTemplate);
    root->transform().SetLocalScale(glm::vec3(kHeroShotScale));
    Part(world, root, "Slug", ShapeRenderer::RoundedRectangle, {0.09f, 0.14f}, {0.0f, 0.0f},
         {1.0f, 0.8f, 0.2f, 1.0f}, kProjectileOrder);
    Trail(world, root, {1.0f, 0.5f, 0.1f, 0.7f}, 0.07f);
    auto* bullet = ProjectileRoot<BulletProjectile>(world, root, 0.1f);
    bullet->hitParticleTR = content::kHitParticleTemplate;
    bullet->despawnDelay = 0.05f;
    bullet->posY_Bound = {0.2f, 0.4f};
    return root;
}

GameObject* BuildHandBomb(World& world) {
    GameObject* root = world.CreateObject(content::kHandBombTemplate);
    root->transform().SetLocalScale(glm::vec3(kHeroShotScale));
    Part(world, root, "Ball", ShapeRenderer::Circle, {0.24f, 0.24f}, {0.0f, 0.0f}, {0.12f, 0.12f, 0.14f, 1.0f},
         kProjectileOrder);
    Part(world, root, "Band", ShapeRenderer::Rectangle, {0.24f, 0.05f}, {0.0f, 0.0f}, {0.85f, 0.15f, 0.1f, 1.0f},
         kProjectileOrder + 1);
    Part(world, root, "Fuse", ShapeRenderer::Circle, {0.06f, 0.06f}, {0.0f, 0.13f}, {1.0f, 0.85f, 0.3f, 1.0f},
         kProjectileOrder + 1);
    Trail(world, root, {0.5f, 0.5f, 0.5f, 0.55f}, 0.12f);
    auto* bomb = ProjectileRoot<BulletProjectile>(world, root, 0.15f);
    bomb->hitParticleTR = content::kHitParticleTemplate;
    bomb->targetRotActive = true;
    bomb->posY_Bound = {0.6f, 0.9f};
    return root;
}

GameObject* BuildSideBoomerang(World& world) {
    GameObject* root = world.CreateObject(content::kSideBoomerangTemplate);
    root->transform().SetLocalScale(glm::vec3(kHeroShotScale));
    // Two arms meeting at the centre, drawn as a V.
    for (int arm = 0; arm < 2; ++arm) {
        ShapeRenderer* part = Part(world, root, arm == 0 ? "ArmLeft" : "ArmRight", ShapeRenderer::RoundedRectangle,
                                   {0.06f, 0.22f}, {arm == 0 ? -0.07f : 0.07f, 0.04f}, {0.6f, 0.25f, 0.85f, 1.0f},
                                   kProjectileOrder);
        part->transform().SetLocalEulerAngles({0.0f, 0.0f, arm == 0 ? -40.0f : 40.0f});
    }
    Trail(world, root, {0.85f, 0.7f, 1.0f, 0.6f}, 0.08f);
    auto* boomerang = ProjectileRoot<BoomerangProjectileYedek>(world, root, 0.15f);
    boomerang->hitParticleTR = content::kHitParticleTemplate;
    return root;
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

const engine::Registration kRegisterProjectiles([] {
    engine::Templates::Register(content::kBoltTemplate, BuildBolt);
    engine::Templates::Register(content::kCrossbowBoltTemplate, BuildCrossbowBolt);
    engine::Templates::Register(content::kMultiBoltTemplate, BuildMultiBolt);
    engine::Templates::Register(content::kBulletTemplate, BuildBullet);
    engine::Templates::Register(content::kHandBombTemplate, BuildHandBomb);
    engine::Templates::Register(content::kSideBoomerangTemplate, BuildSideBoomerang);
});

}  // namespace
