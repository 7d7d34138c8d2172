// The hero's guns. Each hand holds the strongest gun of its list and throws it (the weapon held
// shows in the hand, drawn in the hand's plane: x right, y up on screen); the others fire from
// the gun anchor behind the wall. The guns tell themselves apart by what flies: a gold bullet
// (pistol), a long bolt (crossbow), three short green bolts (multi-crossbow), a round black bomb
// with a splash (bomb) and a spinning purple V swinging aside (boomerang).

#include "content/weapons/HeroGunTemplates.h"

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"
#include "weapons/GunBomb.h"
#include "weapons/GunBoomerang.h"
#include "weapons/GunCrossbow.h"
#include "weapons/GunCrossbowMultiple.h"
#include "weapons/GunPistol.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

constexpr int kHeldOrder = 2105;  // over the hero's hands

// The numbers of one gun (ranges before the range factor of 1.25).
struct GunNumbers {
    float damage;      // points per shot
    float cooldown;    // seconds between shots
    float range;       // units
    float speed;       // 1 / seconds to cross the whole range
    float spin;        // degrees per second
    int shots;         // per trigger
    float radius;      // splash, units
};

void Look(World& world, GameObject* held, ShapeRenderer::Shape shape, glm::vec2 size, glm::vec2 at, float angle,
          glm::vec4 color) {
    ShapeRenderer* part = ui::WorldShape(world, "Part", &held->transform(), shape, size, {at, 0.0f}, color, kHeldOrder);
    part->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

template <class G>
GameObject* Gun(World& world, const char* name, const char* projectile, const GunNumbers& n) {
    GameObject* root = world.CreateObject(name);
    GameObject* launch = world.CreateObject("LaunchPoint", &root->transform());
    launch->transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
    GameObject* held = world.CreateObject("Held", &root->transform());
    held->SetActive(false);  // shown by the gun's start when it is a hand's strongest
    auto* gun = root->AddComponent<G>();
    gun->projectileTR = projectile;
    gun->projectileSpawnPosTR = &launch->transform();
    gun->strongWeaponProjectileGO = held;
    gun->prjectileDamage = n.damage;
    gun->attackCooldown = n.cooldown;
    gun->attackRange = n.range;
    gun->projectileSpeed = n.speed;
    gun->projectileRotationSpeed = n.spin;
    gun->bulletCount = n.shots;
    gun->explosionRadius = n.radius;
    return root;
}

GameObject* Held(GameObject* gun) { return &gun->transform().Find("Held")->gameObject(); }

GameObject* BuildPistol(World& world) {
    GameObject* root = Gun<GunPistol>(world, content::kPistolGunTemplate, content::kBulletTemplate,
                                      {6.0f, 0.7f, 3.6f, 2.5f, 720.0f, 1, 0.0f});
    GameObject* held = Held(root);
    Look(world, held, ShapeRenderer::Rectangle, {0.06f, 0.2f}, {0.0f, 0.1f}, 0.0f, {0.3f, 0.3f, 0.34f, 1.0f});
    Look(world, held, ShapeRenderer::Rectangle, {0.07f, 0.05f}, {-0.03f, 0.01f}, 0.0f, {0.55f, 0.4f, 0.2f, 1.0f});
    return root;
}

GameObject* BuildCrossbow(World& world) {
    GameObject* root = Gun<GunCrossbow>(world, content::kCrossbowGunTemplate, content::kCrossbowBoltTemplate,
                                        {9.0f, 1.2f, 3.8f, 2.0f, 360.0f, 1, 0.0f});
    GameObject* held = Held(root);
    Look(world, held, ShapeRenderer::Rectangle, {0.04f, 0.24f}, {0.0f, 0.08f}, 0.0f, {0.45f, 0.28f, 0.12f, 1.0f});
    Look(world, held, ShapeRenderer::Rectangle, {0.26f, 0.04f}, {0.0f, 0.16f}, 0.0f, {0.6f, 0.4f, 0.18f, 1.0f});
    return root;
}

GameObject* BuildCrossbowMultiple(World& world) {
    GameObject* root = Gun<GunCrossbowMultiple>(world, content::kCrossbowMultipleGunTemplate,
                                                content::kMultiBoltTemplate, {3.0f, 1.8f, 3.4f, 2.0f, 360.0f, 3, 0.0f});
    GameObject* held = Held(root);
    for (int i = -1; i <= 1; ++i)
        Look(world, held, ShapeRenderer::Rectangle, {0.03f, 0.2f}, {0.05f * float(i), 0.08f}, -15.0f * float(i),
             {0.2f, 0.55f, 0.25f, 1.0f});
    return root;
}

GameObject* BuildBomb(World& world) {
    GameObject* root = Gun<GunBomb>(world, content::kBombGunTemplate, content::kHandBombTemplate,
                                    {10.0f, 2.4f, 3.4f, 1.5f, 0.0f, 1, 0.8f});
    GameObject* held = Held(root);
    Look(world, held, ShapeRenderer::Circle, {0.17f, 0.17f}, {0.0f, 0.08f}, 0.0f, {0.12f, 0.12f, 0.14f, 1.0f});
    Look(world, held, ShapeRenderer::Rectangle, {0.17f, 0.035f}, {0.0f, 0.08f}, 0.0f, {0.85f, 0.15f, 0.1f, 1.0f});
    return root;
}

GameObject* BuildBoomerang(World& world) {
    GameObject* root = Gun<GunBoomerang>(world, content::kBoomerangGunTemplate, content::kSideBoomerangTemplate,
                                         {6.0f, 2.0f, 3.6f, 1.2f, 900.0f, 1, 0.0f});
    GameObject* held = Held(root);
    Look(world, held, ShapeRenderer::RoundedRectangle, {0.05f, 0.17f}, {-0.05f, 0.1f}, -40.0f,
         {0.6f, 0.25f, 0.85f, 1.0f});
    Look(world, held, ShapeRenderer::RoundedRectangle, {0.05f, 0.17f}, {0.05f, 0.1f}, 40.0f,
         {0.6f, 0.25f, 0.85f, 1.0f});
    return root;
}

const engine::Registration kRegister([] {
    engine::Templates::Register(content::kPistolGunTemplate, BuildPistol);
    engine::Templates::Register(content::kCrossbowGunTemplate, BuildCrossbow);
    engine::Templates::Register(content::kCrossbowMultipleGunTemplate, BuildCrossbowMultiple);
    engine::Templates::Register(content::kBombGunTemplate, BuildBomb);
    engine::Templates::Register(content::kBoomerangGunTemplate, BuildBoomerang);
});

}  // namespace

const std::array<std::vector<engine::Template>, 4>& content::HeroHandGuns() {
    // Upper left: the pistol in the hand, the multi-crossbow behind the wall; upper right the
    // crossbow; lower left the boomerang; lower right the bomb.
    static const std::array<std::vector<engine::Template>, 4> hands = {{
        {kPistolGunTemplate, kCrossbowMultipleGunTemplate},
        {kCrossbowGunTemplate},
        {kBoomerangGunTemplate},
        {kBombGunTemplate},
    }};
    return hands;
}
