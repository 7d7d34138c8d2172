// Pooled ball flights and what they leave: the cannon ball (dark iron with a glint), the fire
// ball (flame core in an orange ring, trailing sparks), the sling stone of the axe ball (grey with
// jagged edges that show its spin), the bomb (black with a lit fuse), the boomerang ball (a bent
// yellow blade) and the sword ball (a steel blade through a ball); the fire area (a flickering
// orange patch with a 2D trigger that burns what stands in it). Their hits show the fire burst or
// the hit particle.

#include <glm/glm.hpp>

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/AxeBallProjectile.h"
#include "weapons/BombProjectile.h"
#include "weapons/BoomerangProjectile.h"
#include "weapons/CannonBallProjectile.h"
#include "weapons/FireArea.h"
#include "weapons/FireBallProjectile.h"
#include "weapons/SwordBallProjectile.h"

namespace {

using content::kProjectileOrder;
using content::Part;
using content::ProjectileRoot;
using content::Trail;
using engine::GameObject;
using engine::ParticleSystem;
using engine::ShapeRenderer;
using engine::World;
using glm::vec4;

constexpr int kEffectOrder = 3000;     // effects draw above the projectiles
constexpr int kFireFloorOrder = -3500;  // a fire patch lies on the ground, under the units and their shadows
constexpr float kBallContact = 0.14f;  // contact radius of a ball, world units

const vec4 kFlame{1.0f, 0.55f, 0.1f, 1.0f};
const vec4 kEmber{1.0f, 0.2f, 0.05f, 1.0f};

template <class T>
T* Ball(World& world, GameObject* root, float diameter, const vec4& color) {
    Part(world, root, "Ball", ShapeRenderer::Circle, {diameter, diameter}, {0.0f, 0.0f}, color, kProjectileOrder);
    return ProjectileRoot<T>(world, root, kBallContact);
}

GameObject* BuildCannonBall(World& world) {
    GameObject* root = world.CreateObject(content::kCannonBallTemplate);
    auto* ball = Ball<CannonBallProjectile>(world, root, 0.3f, {0.16f, 0.17f, 0.2f, 1.0f});
    Part(world, root, "Glint", ShapeRenderer::Circle, {0.08f, 0.08f}, {-0.06f, 0.06f}, {0.75f, 0.78f, 0.85f, 1.0f},
         kProjectileOrder + 1);
    Trail(root, {0.55f, 0.55f, 0.6f, 0.6f}, 0.1f, 25.0f);  // gun smoke
    ball->hitParticleTR = content::kFireBurstTemplate;
    return root;
}

GameObject* BuildFireBall(World& world) {
    GameObject* root = world.CreateObject(content::kFireBallTemplate);
    auto* ball = Ball<FireBallProjectile>(world, root, 0.34f, kFlame);
    Part(world, root, "Core", ShapeRenderer::Circle, {0.17f, 0.17f}, {0.0f, 0.0f}, {1.0f, 0.95f, 0.45f, 1.0f},
         kProjectileOrder + 1);
    Trail(root, kEmber, 0.16f, 50.0f);
    ball->hitParticleTR = content::kFireBurstTemplate;
    ball->fireAreaTR = content::kFireAreaTemplate;
    return root;
}

GameObject* BuildAxeBall(World& world) {
    GameObject* root = world.CreateObject(content::kAxeBallTemplate);
    const vec4 stone{0.55f, 0.53f, 0.5f, 1.0f};
    auto* ball = Ball<AxeBallProjectile>(world, root, 0.2f, stone);
    // Two edges on opposite sides: the stone's spin shows as they turn.
    auto* edge = Part(world, root, "Edge", ShapeRenderer::Polygon, {1.0f, 1.0f}, {0.0f, 0.0f}, stone, kProjectileOrder);
    edge->points = {{0.0f, 0.17f}, {-0.07f, 0.06f}, {0.07f, 0.06f}};
    auto* back = Part(world, root, "Edge2", ShapeRenderer::Polygon, {1.0f, 1.0f}, {0.0f, 0.0f}, stone, kProjectileOrder);
    back->points = {{0.0f, -0.17f}, {0.07f, -0.06f}, {-0.07f, -0.06f}};
    ball->hitParticleTR = content::kFireBurstTemplate;
    return root;
}

GameObject* BuildBomb(World& world) {
    GameObject* root = world.CreateObject(content::kBombTemplate);
    auto* ball = Ball<BombProjectile>(world, root, 0.26f, {0.08f, 0.08f, 0.1f, 1.0f});
    Part(world, root, "Fuse", ShapeRenderer::Rectangle, {0.04f, 0.09f}, {0.0f, 0.16f}, {0.6f, 0.45f, 0.25f, 1.0f},
         kProjectileOrder + 1);
    GameObject* spark = world.CreateObject("Spark", &root->transform());
    spark->transform().SetLocalPosition({0.0f, 0.21f, 0.0f});
    Trail(spark, {1.0f, 0.9f, 0.3f, 1.0f}, 0.07f, 40.0f)->sortingOrder = kProjectileOrder + 2;
    ball->hitParticleTR = content::kHitParticleTemplate;
    ball->explosionParticleTR = content::kFireBurstTemplate;
    return root;
}

GameObject* BuildBoomerangBall(World& world) {
    GameObject* root = world.CreateObject(content::kBoomerangBallTemplate);
    auto* ball = ProjectileRoot<BoomerangProjectile>(world, root, kBallContact);
    auto* blade = Part(world, root, "Blade", ShapeRenderer::Polygon, {1.0f, 1.0f}, {0.0f, 0.0f},
                       {0.95f, 0.8f, 0.2f, 1.0f}, kProjectileOrder);
    blade->points = {{-0.16f, -0.08f}, {0.0f, 0.1f}, {0.16f, -0.08f}, {0.0f, 0.03f}};
    ball->hitParticleTR = content::kHitParticleTemplate;
    ball->explosionParticleTR = content::kFireBurstTemplate;
    return root;
}

GameObject* BuildSwordBall(World& world) {
    GameObject* root = world.CreateObject(content::kSwordBallTemplate);
    auto* ball = Ball<SwordBallProjectile>(world, root, 0.14f, {0.35f, 0.2f, 0.55f, 1.0f});
    Part(world, root, "Blade", ShapeRenderer::Rectangle, {0.04f, 0.32f}, {0.0f, 0.04f}, {0.85f, 0.88f, 0.95f, 1.0f},
         kProjectileOrder + 1);
    ball->hitParticleTR = content::kHitParticleTemplate;
    ball->explosionParticleTR = content::kFireBurstTemplate;
    return root;
}

GameObject* BuildFireArea(World& world) {
    GameObject* root = world.CreateObject(content::kFireAreaTemplate);
    Part(world, root, "Patch", ShapeRenderer::Circle, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.45f, 0.05f, 0.35f},
         kFireFloorOrder);
    auto* rim = Part(world, root, "Rim", ShapeRenderer::Ring, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.3f, 0.05f, 0.7f},
                     kFireFloorOrder + 1);
    rim->ringThickness = 0.06f;
    auto* flames = content::FadingDots(root, kFlame, 0.14f, 0.5f, kEffectOrder - 10);
    flames->rate = 30.0f;
    flames->speed = 0.6f;
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    root->AddComponent<FireArea>()->_damage = 2.0f;
    return root;
}

const engine::Registration kRegisterBallFlights([] {
    using engine::Templates;
    Templates::Register(content::kCannonBallTemplate, BuildCannonBall);
    Templates::Register(content::kFireBallTemplate, BuildFireBall);
    Templates::Register(content::kAxeBallTemplate, BuildAxeBall);
    Templates::Register(content::kBombTemplate, BuildBomb);
    Templates::Register(content::kBoomerangBallTemplate, BuildBoomerangBall);
    Templates::Register(content::kSwordBallTemplate, BuildSwordBall);
    Templates::Register(content::kFireAreaTemplate, BuildFireArea);
});

}  // namespace
