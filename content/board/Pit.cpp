/*
 * Builds the furniture pit and the pieces that fill it. One table, read through LookOf, gives each
 * kind its name, size, colour and mark, so the template names used for registering and for
 * spawning cannot drift apart. BuildPitPiece turns a table row into a body with a matching
 * collider and picture, then sets what the piece yields. BuildPit raises the walls and spawns
 * pieces by template name, so the templates must be registered before it runs.
 */
#include "content/board/Pit.h"

#include <algorithm>

#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "board/SpawnerType.h"
#include "content/board/CollectableTemplates.h"
#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "uikit/UiFactory.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec2;
using glm::vec4;

// Base for the whole pit: the back draws at 17, walls at 18, pieces at 20 and their marks at 21,
// all below the machines, which start at 30.
constexpr int kOrder = 20;

// `size` is the full width and height; colliders and outlines use half of it. An empty `mark`
// means no label, but it must not be null.
struct PieceLook {
    const char* name;
    vec2 size;
    vec4 color;
    const char* mark;  // what it holds, drawn on it
};

// Rows are picked by the enum's value, so they must keep the order of PitPieceKind, and a new kind
// needs a row and a higher kPitPieceKinds. Values outside the table are clamped to its first or
// last row.
const PieceLook& LookOf(PitPieceKind kind) {
    static const PieceLook kLooks[kPitPieceKinds] = {
        {"Crate", {0.42f, 0.42f}, {0.72f, 0.5f, 0.28f, 1.0f}, "\u263A"},
        {"Chest", {0.5f, 0.36f}, {0.55f, 0.3f, 0.2f, 1.0f}, "\u2605"},
        {"Barrel", {0.36f, 0.36f}, {0.45f, 0.55f, 0.35f, 1.0f}, "\u26A1"},
        {"Table", {0.56f, 0.3f}, {0.6f, 0.45f, 0.32f, 1.0f}, ""},
        {"Rock", {0.34f, 0.3f}, {0.5f, 0.5f, 0.52f, 1.0f}, ""},
    };
    return kLooks[std::clamp(int(kind), 0, kPitPieceKinds - 1)];
}

// `center` is relative to the parent. The collider and the visible face share one size, so what is
// drawn is exactly what blocks.
GameObject* Wall(World& world, const char* name, engine::Transform* parent, vec2 center, vec2 size) {
    GameObject* wall = world.CreateObject(name, parent);
    wall->transform().SetLocalPosition({center, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    wall->AddComponent<PuzzleWall>();
    ui::WorldShape(world, "Face", &wall->transform(), ShapeRenderer::Rectangle, size, {0, 0, 0},
                   vec4(0.16f, 0.13f, 0.12f, 1.0f), kOrder - 2);
    return wall;
}

}  // namespace

std::string PitPieceTemplateName(PitPieceKind kind) { return std::string("Pit/") + LookOf(kind).name; }

// Works in two passes over the kind: the first picks collider and picture, the second sets the
// contents. A new kind without cases of its own becomes a rounded box that yields nothing.
GameObject* BuildPitPiece(World& world, PitPieceKind kind) {
    const PieceLook& look = LookOf(kind);
    GameObject* root = world.CreateObject(PitPieceTemplateName(kind));
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1.0f);
    auto* piece = root->AddComponent<Furniture>();
    piece->_rb = body;
    const vec2 half = look.size * 0.5f;
    switch (kind) {
        case PitPieceKind::Barrel:
            // Only the width counts for the circle, so a barrel's look should stay square: 0.36
            // gives a radius of 0.18.
            root->AddComponent<engine::CircleCollider2D>()->SetRadius(half.x);
            ui::WorldShape(world, "Body", &root->transform(), ShapeRenderer::Circle, look.size, {0, 0, 0}, look.color, kOrder);
            break;
        case PitPieceKind::Rock: {
            // A lopsided convex outline, listed counter-clockwise. For the 0.34 by 0.3 rock the
            // corners are (-0.17, -0.15), (0.17, -0.15), (0.102, 0.15) and (-0.085, 0.12).
            // Collider and picture share it, so they always match.
            const std::vector<vec2> outline = {{-half.x, -half.y}, {half.x, -half.y}, {0.6f * half.x, half.y}, {-0.5f * half.x, 0.8f * half.y}};
            root->AddComponent<engine::PolygonCollider2D>()->SetPoints(outline);
            ShapeRenderer* shape = ui::WorldShape(world, "Body", &root->transform(), ShapeRenderer::Polygon, {1, 1},
                                                  {0, 0, 0}, look.color, kOrder);
            shape->points = outline;
            break;
        }
        default: {
            root->AddComponent<engine::BoxCollider2D>()->SetSize(look.size);
            ShapeRenderer* shape = ui::WorldShape(world, "Body", &root->transform(), ShapeRenderer::RoundedRectangle,
                                                  look.size, {0, 0, 0}, look.color, kOrder);
            shape->cornerRadius = 0.05f;
            // The legs are picture only; the collider remains the table top. Each leg is 0.16 high
            // and centred 0.06 below the top's lower edge, so it overlaps the top by 0.02 and no
            // gap shows.
            if (kind == PitPieceKind::Table)
                for (float x : {-0.6f * half.x, 0.6f * half.x})
                    ui::WorldShape(world, "Leg", &root->transform(), ShapeRenderer::Rectangle, {0.06f, 0.16f},
                                   {x, -half.y - 0.06f, 0.0f}, look.color, kOrder);
            break;
        }
    }
    if (*look.mark)
        ui::WorldLabel(world, "Mark", &root->transform(), {0.0f, 0.0f, 0.0f}, look.mark, 0.22f, {1.0f, 0.95f, 0.7f, 1.0f},
                       kOrder + 1, true);
    // Set for every kind, even those that hold no ability; `abilityActive` below is what tells
    // them apart.
    piece->_collectableAbilityPrefab = content::kAbilityPickupTemplate;
    switch (kind) {
        case PitPieceKind::Crate:
            piece->soldierActive = true;
            piece->_soldierPrefab = SoldierTemplateName(SpawnerType::SoldierSword, 0, true);
            break;
        case PitPieceKind::Chest:
            piece->soldierActive = true;
            piece->abilityActive = true;
            // Levels count from zero, so the chest names an axe soldier one level above the
            // lowest, while the crate names a sword soldier of the lowest.
            piece->_soldierPrefab = SoldierTemplateName(SpawnerType::SoldierAxe, 1, true);
            break;
        case PitPieceKind::Barrel:
            piece->abilityActive = true;
            break;
        case PitPieceKind::Table:
            piece->weaponActive = true;
            break;
        case PitPieceKind::Rock:
            break;
    }
    return root;
}

// Pieces are placed in world coordinates and not parented to the pit's root, so moving the root
// later would leave them behind. The pit has no top, which lets the machines reach in.
Pit BuildPit(World& world, vec2 center, vec2 size, int pieceCount) {
    Pit pit;
    pit.root = world.CreateObject("FurniturePit");
    pit.root->transform().SetPosition({center, 0.0f});
    const vec2 half = size * 0.5f;
    ui::WorldShape(world, "Back", &pit.root->transform(), ShapeRenderer::RoundedRectangle, size, {0, 0, 0},
                   vec4(0.24f, 0.19f, 0.16f, 1.0f), kOrder - 3)
        ->cornerRadius = 0.1f;
    // The extra 0.2 carries the floor 0.1 past each wall's centre line. The walls reach only 0.06
    // past it, so the bottom corners are closed.
    Wall(world, "Floor", &pit.root->transform(), {0.0f, -half.y}, {size.x + 0.2f, 0.12f});
    Wall(world, "WallLeft", &pit.root->transform(), {-half.x, 0.0f}, {0.12f, size.y});
    Wall(world, "WallRight", &pit.root->transform(), {half.x, 0.0f}, {0.12f, size.y});
    // The mix repeats after eight pieces: ten pieces are the whole list plus another crate and
    // table.
    static const PitPieceKind kMix[] = {PitPieceKind::Crate, PitPieceKind::Table, PitPieceKind::Barrel,
                                        PitPieceKind::Crate, PitPieceKind::Rock,  PitPieceKind::Crate,
                                        PitPieceKind::Chest, PitPieceKind::Table};
    // About one piece per 0.55 units: a pit 3 wide takes 5 per row. The minimum of 1 keeps a very
    // narrow pit from dividing by zero below.
    const int perRow = std::max(1, int(size.x / 0.55f));
    for (int i = 0; i < pieceCount; ++i) {
        const PitPieceKind kind = kMix[size_t(i) % std::size(kMix)];
        const int row = i / perRow;
        const int column = i % perRow;
        // Odd rows shift by half a column, so pieces rest over the gaps of the row below. In a pit
        // 3 wide, columns are 0.46 apart: row 0 runs from -1.15 to 0.69 and row 1 from -0.92 to
        // 0.92, both inside the walls.
        const float x = -half.x + 0.35f + (float(column) + 0.5f * float(row % 2)) * (size.x - 0.7f) / float(perRow);
        // Rows are added upward for as long as there are pieces, so the caller should choose a
        // count that suits the pit's height.
        const float y = -half.y + 0.3f + 0.45f * float(row);
        GameObject* made = world.Instantiate(PitPieceTemplateName(kind), {center.x + x, center.y + y, 0.0f});
        // A piece that could not be made, or has no Furniture component, is skipped, so `pieces`
        // can hold fewer than `pieceCount` entries.
        if (Furniture* piece = made ? made->GetComponent<Furniture>() : nullptr) pit.pieces.push_back(piece);
    }
    return pit;
}

namespace {
const engine::Registration kRegisterPitPieces([] {
    for (int i = 0; i < kPitPieceKinds; ++i) {
        const PitPieceKind kind = PitPieceKind(i);
        // The kind is captured by value, so each template keeps its own after the loop moves on.
        engine::Templates::Register(PitPieceTemplateName(kind), [kind](World& world) { return BuildPitPiece(world, kind); });
    }
});
}  // namespace
