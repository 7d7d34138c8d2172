// The enemy guns' shot and the gurz ball. The shot is a dark red orb with a black spot that shows
// its spin and a smoky trail; the ball an iron ball ringed with spikes, rolled by a kinematic 2D
// body whose solid circle meets the units it passes.

#include <cmath>

#include <glm/glm.hpp>

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/EnemyProjectile.h"
#include "weapons/GurzBall.h"

namespace {

using content::kProjectileOrder;
using content::Part;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

GameObject* BuildEnemyShot(World& world) {
    GameObject* root = world.CreateObject(content::kEnemyShotTemplate);
    Part(world, root, "Orb", ShapeRenderer::Circle, {0.24f, 0.24f}, {0, 0}, {0.8f, 0.12f, 0.15f, 1}, kProjectileOrder);
    Part(world, root, "Spot", ShapeRenderer::Circle, {0.09f, 0.09f}, {0.0f, 0.06f}, {0.1f, 0.02f, 0.02f, 1},
         kProjectileOrder + 1);
    content::Trail(root, {0.35f, 0.1f, 0.12f, 0.7f}, 0.12f, 35.0f);
    // The shot always ends by itself and hits on arrival, never by contact.
    auto* shot = content::ContactlessProjectile<EnemyProjectile>(root);
    shot->hitParticleTR = content::kEnemyShotBurstTemplate;
    // A shot launched without its gun's range (the turning cannon's) crosses 4 units in 1 / speed s.
    shot->attackRange = 4.0f;
    return root;
}

GameObject* BuildGurzBall(World& world) {
    GameObject* root = world.CreateObject(content::kGurzBallTemplate);
    root->SetLayer(engine::Layers::NameToLayer("Projectile"));  // see content/GameLayers
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::BodyType2D::Kinematic);
    auto* contact = root->AddComponent<engine::CircleCollider2D>();
    contact->SetRadius(0.3f);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * engine::mathf::kPi / 4.0f;
        Part(world, root, "Spike", ShapeRenderer::Circle, {0.1f, 0.1f}, {0.3f * std::cos(a), 0.3f * std::sin(a)},
             {0.55f, 0.55f, 0.6f, 1}, kProjectileOrder);
    }
    Part(world, root, "Ball", ShapeRenderer::Circle, {0.56f, 0.56f}, {0, 0}, {0.3f, 0.3f, 0.35f, 1}, kProjectileOrder + 1);
    Part(world, root, "Shine", ShapeRenderer::Circle, {0.14f, 0.14f}, {-0.1f, 0.1f}, {0.7f, 0.7f, 0.75f, 1},
         kProjectileOrder + 2);
    root->AddComponent<GurzBall>();
    return root;
}

const engine::Registration kRegisterEnemyProjectiles([] {
    engine::Templates::Register(content::kEnemyShotTemplate, BuildEnemyShot);
    engine::Templates::Register(content::kGurzBallTemplate, BuildGurzBall);
});

}  // namespace
