// The strike looks, drawn above the enemies: a feathered arrow drawn along its up axis (which
// its flight points at the target), a grey boulder with cracks and an ice block with a frost
// star, both spinning as they roll. Stone and ice carry a 2D trigger circle that meets enemies.

#include "content/board/StrikeTemplates.h"

#include "board/ArrowWeapon.h"
#include "board/CrushingStone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"
#include "units/PlayerManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;

constexpr int kStrikeOrder = 2950;     // over the enemies (about -2000) and the projectiles
constexpr float kBlockRadius = 0.3f;   // contact radius of a stone or an ice block, world units

void Polygon(World& world, const char* name, engine::Transform* parent, std::vector<glm::vec2> points,
             glm::vec4 color, int order) {
    ui::WorldShape(world, name, parent, ShapeRenderer::Polygon, {1, 1}, {0, 0, 0}, color, order)->points =
        std::move(points);
}

GameObject* BuildArrow(World& world) {
    GameObject* root = world.CreateObject("StrikeArrow");
    const glm::vec4 wood{0.45f, 0.30f, 0.16f, 1.0f};
    ui::WorldShape(world, "Shaft", &root->transform(), ShapeRenderer::Rectangle, {0.035f, 0.42f}, {0, -0.03f, 0}, wood,
                   kStrikeOrder);
    Polygon(world, "Head", &root->transform(), {{0.0f, 0.26f}, {0.06f, 0.15f}, {-0.06f, 0.15f}},
            {0.82f, 0.85f, 0.9f, 1.0f}, kStrikeOrder + 1);
    Polygon(world, "Fletching", &root->transform(), {{0.0f, -0.14f}, {0.07f, -0.26f}, {0.0f, -0.21f}, {-0.07f, -0.26f}},
            {0.95f, 0.3f, 0.25f, 1.0f}, kStrikeOrder + 1);
    auto* arrow = root->AddComponent<ArrowWeapon>();
    arrow->speed = 1.25f;
    arrow->rotationSpeed = 540.0f;
    arrow->targetRotActive = true;
    return root;
}

// A block: the contact circle on the root, the look on a child that spins.
CrushingStone* BlockRoot(World& world, GameObject* root, bool ice) {
    root->SetLayer(engine::Layers::NameToLayer("Projectile"));  // meets units, not the board (content/GameLayers)
    auto* contact = root->AddComponent<engine::CircleCollider2D>();
    contact->SetIsTrigger(true);
    contact->SetRadius(kBlockRadius);
    auto* block = root->AddComponent<CrushingStone>();
    block->iceActive = ice;
    block->rotateTR = &world.CreateObject("Spin", &root->transform())->transform();
    return block;
}

GameObject* BuildStone(World& world) {
    GameObject* root = world.CreateObject("CrushingStone");
    CrushingStone* stone = BlockRoot(world, root, false);
    engine::Transform* spin = stone->rotateTR.Get();
    ui::WorldShape(world, "Boulder", spin, ShapeRenderer::Circle, {0.62f, 0.62f}, {0, 0, 0}, {0.47f, 0.44f, 0.41f, 1.0f},
                   kStrikeOrder);
    ui::WorldShape(world, "Rim", spin, ShapeRenderer::Ring, {0.62f, 0.62f}, {0, 0, 0}, {0.28f, 0.26f, 0.24f, 1.0f},
                   kStrikeOrder + 1)
        ->ringThickness = 0.04f;
    Polygon(world, "Crack", spin, {{-0.2f, 0.12f}, {0.05f, 0.03f}, {0.18f, 0.16f}, {0.06f, 0.0f}},
            {0.28f, 0.26f, 0.24f, 1.0f}, kStrikeOrder + 1);
    ui::WorldShape(world, "Chip", spin, ShapeRenderer::Circle, {0.12f, 0.1f}, {0.1f, -0.15f, 0},
                   {0.62f, 0.6f, 0.56f, 1.0f}, kStrikeOrder + 1);
    return root;
}

GameObject* BuildIce(World& world) {
    GameObject* root = world.CreateObject("CrushingIce");
    CrushingStone* ice = BlockRoot(world, root, true);
    engine::Transform* spin = ice->rotateTR.Get();
    ui::RoundedShape(world, "Block", spin, ShapeRenderer::RoundedRectangle, {0.56f, 0.56f}, {0, 0, 0},
                     {0.72f, 0.9f, 1.0f, 0.92f}, kStrikeOrder);
    for (int arm = 0; arm < 3; ++arm) {
        GameObject* bar = &ui::WorldShape(world, "Frost", spin, ShapeRenderer::Rectangle, {0.05f, 0.4f}, {0, 0, 0},
                                          {1.0f, 1.0f, 1.0f, 0.95f}, kStrikeOrder + 1)
                               ->gameObject();
        bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 60.0f * float(arm)});
    }
    return root;
}

const engine::Registration kRegisterStrikes([] {
    engine::Templates::Register(kStrikeArrowTemplate, BuildArrow);
    engine::Templates::Register(kCrushingStoneTemplate, BuildStone);
    engine::Templates::Register(kCrushingIceTemplate, BuildIce);
});

}  // namespace

void UseStrikeTemplates(PlayerManager& registry) {
    registry.arrowWeapon = kStrikeArrowTemplate;
    registry.crushingStone = kCrushingStoneTemplate;
    registry.crushingIce = kCrushingIceTemplate;
}

}  // namespace content
