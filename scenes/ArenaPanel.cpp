#include "scenes/ArenaPanel.h"

#include <string>

#include <glm/glm.hpp>

#include "arena/Obstacle.h"
#include "arena/PuzzleArea.h"
#include "content/arena/ArenaTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec3;
using glm::vec4;
using ui::At;
using namespace ui::theme;

constexpr float kWall = 0.16f;      // wall thickness, world units
constexpr float kOfferY = -4.25f;   // the offer row, under the bottom wall and above the shop strip
constexpr int kFloorOrder = 400;    // under the pieces (510 and up)
constexpr int kHintOrder = 600;     // the tutorial hand and texts, over everything

GameObject* Point(World& world, const std::string& name, engine::Transform* parent, vec3 at) {
    GameObject* point = world.CreateObject(name, parent);
    point->transform().SetPosition(at);
    return point;
}

/// One wall of the border: its look, its collider and its inner and outer points.
GameObject* Wall(World& world, engine::Transform* parent, const std::string& name, vec3 at, glm::vec2 size,
                 glm::vec2 inward) {
    GameObject* wall = Point(world, name, parent, at);
    ui::WorldShape(world, "Look", &wall->transform(), ShapeRenderer::Rectangle, size, {0, 0, 0},
                   {0.55f, 0.38f, 0.22f, 1.0f}, kFloorOrder + 1);
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* obstacle = wall->AddComponent<Obstacle>();
    obstacle->insidePosTR = &Point(world, "Inside", &wall->transform(), at + vec3(inward, 0.0f) * 0.5f)->transform();
    obstacle->outsidePosTR = &Point(world, "Outside", &wall->transform(), at - vec3(inward, 0.0f) * 0.5f)->transform();
    return wall;
}

}  // namespace

ArenaPanel BuildArenaPanel(World& world, engine::Transform* hud, const MainManagers& managers) {
    ArenaPanel panel;
    GameObject* root = world.CreateObject("BallArena");
    engine::Transform* at = &root->transform();
    const float w = kArenaHalfWidth, h = kArenaHalfHeight, y = kArenaCentreY;

    ui::WorldShape(world, "Floor", at, ShapeRenderer::Rectangle, {2 * w, 2 * h}, {0.0f, y, 0.0f},
                   {0.16f, 0.3f, 0.22f, 1.0f}, kFloorOrder);
    const float side = w + kWall / 2, cap = h + kWall / 2;
    panel.walls.push_back(Wall(world, at, "WallLeft", {-side, y, 0}, {kWall, 2 * h + 2 * kWall}, {1, 0}));
    panel.walls.push_back(Wall(world, at, "WallRight", {side, y, 0}, {kWall, 2 * h + 2 * kWall}, {-1, 0}));
    panel.walls.push_back(Wall(world, at, "WallBottom", {0, y - cap, 0}, {2 * w, kWall}, {0, 1}));
    panel.walls.push_back(Wall(world, at, "WallTop", {0, y + cap, 0}, {2 * w, kWall}, {0, -1}));

    auto* arena = root->AddComponent<PuzzleArea>();
    panel.arena = arena;
    arena->itemPoolSetting = content::ArenaPools();
    arena->firstCreateitemPoolList = {content::kCannonBlockTemplate, content::kCannonBlockTemplate};
    for (int i = 0; i < 3; ++i)
        arena->firstItemCreatePosTR_List.emplace_back(
            &Point(world, "StartPoint" + std::to_string(i), at, {-1.7f + 1.7f * float(i), y + 0.85f, 0.0f})->transform());
    arena->firstBallPosTR = &Point(world, "BallPoint", at, {0.0f, y - 0.55f, 0.0f})->transform();
    arena->firstTutorialBallPosTR = &Point(world, "TutorialBallPoint", at, {-1.0f, y - 0.75f, 0.0f})->transform();
    arena->moveTutorialTargetPos = &Point(world, "MoveTutorialTarget", at, {1.7f, y - 0.75f, 0.0f})->transform();
    arena->puzzleCenterPosTR = &Point(world, "Centre", at, {0.0f, y, 0.0f})->transform();
    for (int i = 0; i < 3; ++i)
        arena->collectableCreatePosList.emplace_back(
            &Point(world, "OfferPoint" + std::to_string(i), at, {-1.8f + 1.8f * float(i), kOfferY, 0.0f})->transform());

    GameObject* hand = Point(world, "TutorialHand", at, {0.0f, y, 0.0f});
    ui::WorldShape(world, "Finger", &hand->transform(), ShapeRenderer::Circle, {0.34f, 0.34f}, {0, 0, 0},
                   {1.0f, 1.0f, 1.0f, 0.9f}, kHintOrder);
    ui::WorldShape(world, "Ring", &hand->transform(), ShapeRenderer::Ring, {0.6f, 0.6f}, {0, 0, 0},
                   {1.0f, 1.0f, 1.0f, 0.6f}, kHintOrder)
        ->ringThickness = 0.05f;
    hand->SetActive(false);
    arena->tutorialHandTR = &hand->transform();
    // The two hints at different heights: on a first play both tutorials can run at once. The
    // block-move hint under the tutorial ball and its target, the merge hint across the middle,
    // between the start blocks and the ball point.
    GameObject* moveText = &ui::WorldLabel(world, "MoveTutorialText", at, {0.0f, y - 1.25f, 0.0f},
                                           "Drag a block to move it", 0.26f, kCream, kHintOrder)
                                ->gameObject();
    moveText->SetActive(false);
    arena->tutorialTextGO = moveText;
    GameObject* mergeText = &ui::WorldLabel(world, "MergeTutorialText", at, {0.0f, y + 0.05f, 0.0f},
                                            "Drop it on its twin to merge", 0.26f, kCream, kHintOrder)
                                 ->gameObject();
    mergeText->SetActive(false);
    arena->mergeTutorialTextGO = mergeText;

    // The HUD: the shop strip the arena shows and hides, with SHOP (a new roll) and BATTLE on it,
    // so both are there exactly between waves, and neither before the run starts.
    engine::Image* strip = ui::Panel(world, "ArenaShopPanel", hud, At({0.5f, 0.0f}, {0.0f, 72.0f}, {1000.0f, 124.0f}),
                                     vec4(0.12f, 0.09f, 0.07f, 0.92f), engine::Image::RoundedRectangle, 40.0f);
    panel.shopPanel = &strip->gameObject();
    panel.shopButton = ui::Button(world, "ShopButton", &strip->transform(),
                                  At({0.5f, 0.5f}, {-245.0f, 0.0f}, {420.0f, 104.0f}), "SHOP", kWarm, kFontMenuButton);
    panel.shopButton->onClick.Add(arena, &PuzzleArea::OpenItemSelectPanel);
    panel.battleButton = ui::Button(world, "ArenaBattleButton", &strip->transform(),
                                    At({0.5f, 0.5f}, {245.0f, 0.0f}, {420.0f, 104.0f}), "BATTLE", kBad, kFontMenuButton);
    panel.battleButton->onClick.Add(arena, &PuzzleArea::BattleButtonClick);
    panel.shopPanel->SetActive(false);

    root->SetLayerRecursively(engine::Layers::NameToLayer("Board"));  // drawn by the main camera only
    managers.ui->itemSelectPanelGO = panel.shopPanel;
    managers.ui->statsPanel = ui::RectOf(ui::Node(world, "StatsPanel", hud, ui::Fill()));
    return panel;
}

}  // namespace scenes
