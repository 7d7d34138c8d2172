// The volley guns as templates, drawn upright on the field: the cannon (one black barrel on a
// wooden carriage, firing cannon balls), the catapult (a wooden arm with a cup, lobbing fire
// balls), the slingshot (a forked stick with a band, two spinning stones a volley) and the triple
// cannon (three bronze barrels, three bombs a volley at random targets). Each carries its launch
// point and its pass-by points as children; on the field up on screen is +x and right is -y.

#include "content/weapons/VolleyGunTemplates.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/GunCannonBall.h"
#include "weapons/GunCatapult.h"
#include "weapons/GunSapan.h"
#include "weapons/GunTripleCannon.h"

namespace {

using content::Part;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec2;
using glm::vec4;

constexpr int kGunOrder = 2050;     // between the wall and the hero
constexpr float kLookScale = 1.8f;  // the guns' shapes below show 1.8 times their listed size

const vec4 kWood{0.55f, 0.36f, 0.18f, 1.0f};
const vec4 kIron{0.18f, 0.19f, 0.22f, 1.0f};
const vec4 kBronze{0.72f, 0.5f, 0.22f, 1.0f};

/// The numbers of one volley gun.
struct VolleyGunDef {
    const char* name;
    const char* projectile;
    float cooldown, damage, range, speed, rotationSpeed;
    int bulletCount;
    float reachX, reachY, explosionRadius, curveFactor;
    std::vector<vec2> passBy;  // screen offsets (right, up) from the gun, world units
};

// A screen point (right, up) as a local position of the gun.
glm::vec3 Screen(vec2 offset) { return {offset.y, -offset.x, 0.0f}; }

template <class Gun>
GameObject* BuildGun(World& world, const VolleyGunDef& def, void (*draw)(World&, GameObject*)) {
    GameObject* root = world.CreateObject(def.name);
    GameObject* look = world.CreateObject("Look", &root->transform());
    look->transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    look->transform().SetLocalScale(glm::vec3(kLookScale));
    draw(world, look);
    GameObject* launch = world.CreateObject("Launch", &root->transform());
    launch->transform().SetLocalPosition(Screen({0.0f, 0.12f * kLookScale}));
    auto* gun = root->AddComponent<Gun>();
    gun->gunBaseTR = &look->transform();
    gun->projectileSpawnPosTR = &launch->transform();
    for (size_t i = 0; i < def.passBy.size(); ++i) {
        GameObject* point = world.CreateObject("PassBy" + std::to_string(i), &root->transform());
        point->transform().SetLocalPosition(Screen(def.passBy[i]));
        gun->projectileSpawnPosListTR.emplace_back(&point->transform());
    }
    gun->projectileTR = def.projectile;
    gun->attackCooldown = def.cooldown;
    gun->prjectileDamage = def.damage;
    gun->attackRange = def.range;
    gun->projectileSpeed = def.speed;
    gun->projectileRotationSpeed = def.rotationSpeed;
    gun->bulletCount = def.bulletCount;
    gun->attackRange_X = def.reachX;
    gun->attackRange_Y = def.reachY;
    gun->explosionRadius = def.explosionRadius;
    gun->curveFactor = def.curveFactor;
    return root;
}

void DrawCannon(World& world, GameObject* look) {
    Part(world, look, "Carriage", ShapeRenderer::RoundedRectangle, {0.3f, 0.12f}, {0.0f, -0.06f}, kWood, kGunOrder);
    Part(world, look, "Barrel", ShapeRenderer::Rectangle, {0.1f, 0.26f}, {0.0f, 0.06f}, kIron, kGunOrder + 1);
    Part(world, look, "Muzzle", ShapeRenderer::Circle, {0.13f, 0.13f}, {0.0f, 0.18f}, kIron, kGunOrder + 1);
}

void DrawCatapult(World& world, GameObject* look) {
    Part(world, look, "Frame", ShapeRenderer::Rectangle, {0.32f, 0.07f}, {0.0f, -0.08f}, kWood, kGunOrder);
    Part(world, look, "Arm", ShapeRenderer::Rectangle, {0.05f, 0.3f}, {0.0f, 0.04f}, {0.68f, 0.48f, 0.26f, 1.0f},
         kGunOrder + 1);
    Part(world, look, "Cup", ShapeRenderer::Circle, {0.12f, 0.12f}, {0.0f, 0.2f}, {1.0f, 0.5f, 0.1f, 1.0f},
         kGunOrder + 2);
}

void DrawSlingshot(World& world, GameObject* look) {
    Part(world, look, "Handle", ShapeRenderer::Rectangle, {0.05f, 0.16f}, {0.0f, -0.06f}, kWood, kGunOrder);
    Part(world, look, "ForkLeft", ShapeRenderer::Rectangle, {0.04f, 0.14f}, {-0.07f, 0.08f}, kWood, kGunOrder);
    Part(world, look, "ForkRight", ShapeRenderer::Rectangle, {0.04f, 0.14f}, {0.07f, 0.08f}, kWood, kGunOrder);
    Part(world, look, "Band", ShapeRenderer::Rectangle, {0.16f, 0.025f}, {0.0f, 0.13f}, {0.85f, 0.25f, 0.3f, 1.0f},
         kGunOrder + 1);
}

void DrawTripleCannon(World& world, GameObject* look) {
    Part(world, look, "Base", ShapeRenderer::RoundedRectangle, {0.42f, 0.12f}, {0.0f, -0.07f}, kIron, kGunOrder);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.13f * float(i - 1);
        Part(world, look, ("Barrel" + std::to_string(i)).c_str(), ShapeRenderer::Rectangle, {0.08f, 0.22f},
             {x, 0.05f}, kBronze, kGunOrder + 1);
    }
}

// Each deals less per shot than the weapon of the hand it shares, so that one stays the hand's
// strongest and is thrown from the hand.
const VolleyGunDef kCannon{content::kCannonGunTemplate, content::kCannonBallTemplate, 3.0f, 3.0f, 4.0f, 1.2f,
                            360.0f, 1, 3.6f, 2.4f, 0.6f, 0.8f, {{0.0f, 0.5f}}};
const VolleyGunDef kCatapult{content::kCatapultGunTemplate, content::kFireBallTemplate, 4.5f, 2.0f, 4.0f, 0.9f,
                              360.0f, 1, 3.6f, 2.4f, 0.0f, 1.6f, {{0.0f, 0.25f}}};
const VolleyGunDef kSlingshot{content::kSlingshotGunTemplate, content::kAxeBallTemplate, 2.4f, 2.0f, 4.0f, 1.6f,
                               720.0f, 2, 3.6f, 2.4f, 0.0f, 0.4f, {{-0.25f, 0.4f}, {0.25f, 0.4f}}};
const VolleyGunDef kTripleCannon{content::kTripleCannonGunTemplate, content::kBombTemplate, 4.0f, 2.0f, 4.0f,
                                  1.1f, 540.0f, 3, 3.6f, 2.4f, 0.45f, 0.7f,
                                  {{-0.35f, 0.45f}, {0.0f, 0.55f}, {0.35f, 0.45f}}};

const engine::Registration kRegisterVolleyGuns([] {
    using engine::Templates;
    Templates::Register(kCannon.name, [](World& world) { return BuildGun<GunCannonBall>(world, kCannon, DrawCannon); });
    Templates::Register(kCatapult.name,
                        [](World& world) { return BuildGun<GunCatapult>(world, kCatapult, DrawCatapult); });
    Templates::Register(kSlingshot.name,
                        [](World& world) { return BuildGun<GunSapan>(world, kSlingshot, DrawSlingshot); });
    Templates::Register(kTripleCannon.name, [](World& world) {
        return BuildGun<GunTripleCannon>(world, kTripleCannon, DrawTripleCannon);
    });
});

}  // namespace

const std::array<engine::Template, 4>& content::VolleyHandGuns() {
    // Upper left the slingshot, upper right the cannon, lower left the triple cannon, lower right
    // the catapult.
    static const std::array<engine::Template, 4> hands = {
        {kSlingshotGunTemplate, kCannonGunTemplate, kTripleCannonGunTemplate, kCatapultGunTemplate}};
    return hands;
}
