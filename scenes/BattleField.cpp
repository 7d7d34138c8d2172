/*
 * Builds the belt, the scale zone and the pit in the main camera's units, below the board. The
 * conveyor component receives pointers to its model, build-up bar, animator and end marker, plus a
 * fight point that lies on the distant battlefield. It is also handed to the base controller, so
 * the battle base comes first. The belt starts inactive, while the zone and pit are left active.
 */
#include "scenes/BattleField.h"

#include "board/Conveyor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/BattleBase.h"
#include "scenes/BattleLayout.h"
#include "uikit/UiFactory.h"
#include "units/PlayerController.h"
#include "units/ScaleUpper.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// Main-camera world units: the board's claw row sits at about y -2.35 in battle; the belt runs
// under it toward the left edge, and the pit fills the bottom of the screen.
constexpr float kBeltY = -3.75f;
constexpr float kBeltWidth = 6.3f;
// The belt spans -3.15 to 3.15, so its end marker lies 0.2 inside the left edge.
constexpr float kBeltEndX = -2.95f;
constexpr glm::vec2 kPitCenter{0.0f, -4.95f};
constexpr glm::vec2 kPitSize{6.1f, 1.5f};
constexpr int kPitPieces = 14;
constexpr int kBeltOrder = 40;

// The belt object holds collider and logic, with the visible model as a child, so the model can be
// switched apart from the rest.
Conveyor* BuildConveyor(engine::World& world, const BattleBase& battle) {
    // The belt meets soldiers only (content/GameLayers): pit pieces and machines pass through it.
    const int layer = engine::Layers::NameToLayer("Conveyor");
    GameObject* belt = world.CreateObject("Conveyor");
    belt->transform().SetPosition({0.0f, kBeltY, 0.0f});
    belt->SetLayer(layer);
    belt->AddComponent<engine::BoxCollider2D>()->SetSize({kBeltWidth, 0.22f});
    auto* conveyor = belt->AddComponent<Conveyor>();
    auto* animator = belt->AddComponent<engine::Animator>();
    engine::AnimatorMotion rolling;
    rolling.pulse = 0.02f;
    rolling.frequency = 3.0f;
    animator->SetMotion("active", rolling);

    GameObject* model = world.CreateObject("BeltModel", &belt->transform());
    ui::WorldShape(world, "Belt", &model->transform(), ShapeRenderer::RoundedRectangle, {kBeltWidth, 0.22f}, {0, 0, 0},
                   vec4(0.2f, 0.21f, 0.25f, 1.0f), kBeltOrder)
        ->material.tiling = {24.0f, 1.0f};
    // Nine rollers share eight gaps: the first sits at -2.95, the last at 2.95, with 0.7375
    // between them.
    for (int i = 0; i < 9; ++i)
        ui::WorldShape(world, "Roller", &model->transform(), ShapeRenderer::Circle, {0.2f, 0.2f},
                       {-kBeltWidth * 0.5f + 0.2f + float(i) * (kBeltWidth - 0.4f) / 8.0f, -0.02f, 0.0f},
                       vec4(0.55f, 0.58f, 0.64f, 1.0f), kBeltOrder + 1);
    // The first point is the tip, on the negative x side, so the arrow points left toward the
    // belt's end.
    ui::WorldShape(world, "Arrow", &model->transform(), ShapeRenderer::Polygon, {1, 1}, {kBeltEndX + 0.1f, 0.0f, 0.0f},
                   vec4(1.0f, 0.8f, 0.2f, 1.0f), kBeltOrder + 2)
        ->points = {{-0.12f, 0.0f}, {0.08f, 0.09f}, {0.08f, -0.09f}};

    // The build-up picture: a bar along the belt that fills before the belt appears.
    GameObject* fillObject = engine::CreateUIObject(world, "BeltBuildUp", &belt->transform());
    auto* fillRect = static_cast<engine::RectTransform*>(&fillObject->transform());
    // 630 by 22 canvas units at a scale of 0.01 give 6.3 by 0.22 world units, exactly the belt's
    // size; keep the two factors inverse to each other.
    fillRect->SetSizeDelta({kBeltWidth * 100.0f, 22.0f});
    fillRect->SetLocalScale(glm::vec3(0.01f));
    auto* canvas = fillObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = kBeltOrder + 3;
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->color = {0.95f, 0.75f, 0.25f, 0.85f};
    fill->fillAmount = 0.0f;
    // The bar is only a picture, so it must not catch pointer input meant for what lies under it.
    fill->raycastTarget = false;

    // Created outside the belt object, so switching the belt off leaves this marker active.
    GameObject* end = world.CreateObject("ConveyorLast");
    end->transform().SetPosition({kBeltEndX, kBeltY + 0.25f, 0.0f});
    // Stands at (61, 0, 0), on the field's centre line and 0.45 beyond the wall line, unlike the
    // belt's end, which is in the main camera's view.
    GameObject* fight = battle::Node(world, "FightPos", battle.stage.rootTR, battle::FieldPoint(0.0f, 1.0f));

    conveyor->conveyorParentGO = belt;
    conveyor->conveyorLastTR = &end->transform();
    conveyor->fightPosTR = &fight->transform();
    conveyor->conveyorFill = fill;
    conveyor->conveyorModel = model;
    conveyor->conveyorAnim = animator;
    // The base may have been built before any conveyor existed, so the link is made from this
    // side.
    if (battle.wall.controller) battle.wall.controller->_conveyor = conveyor;
    belt->SetActive(false);  // shown by the Battle button
    return conveyor;
}

}  // namespace

BattleField BuildBattleField(engine::World& world, const BattleBase& battle) {
    BattleField field;
    field.conveyor = BuildConveyor(world, battle);

    GameObject* zone = world.CreateObject("ScaleUpZone");
    // Centred at y -3.2, the zone covers -3.3 to -3.1, clear of the belt's top at -3.64.
    zone->transform().SetPosition({0.0f, kBeltY + 0.55f, 0.0f});
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBeltWidth, 0.2f});
    // A trigger reports overlaps without blocking, so bodies pass through the zone.
    box->SetIsTrigger(true);
    field.scaleZone = zone->AddComponent<ScaleUpper>();

    // The pit's top edge is at -4.2, leaving a gap of 0.34 under the belt's lower edge at -3.86.
    field.pit = BuildPit(world, kPitCenter, kPitSize, kPitPieces);
    return field;
}

}  // namespace scenes
