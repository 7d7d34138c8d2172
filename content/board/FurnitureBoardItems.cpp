// The furniture items: a chair and a lamp that fill one cell and a sofa that fills two. Each level
// shows as a larger picture with one gold band per level and a numbered corner mark; a merge
// replays a ring that pops and hides itself.

#include "content/board/FurnitureBoardItems.h"

#include "board/FurnitureItem.h"
#include "board/ItemSubSlots.h"
#include "content/FlashRing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;

// The span a picture covers, in cells, and where its middle lies from the item's origin.
glm::vec2 Span(const FurnitureKind& kind) { return {float(kind.slotCount), 1.0f}; }
float Middle(const FurnitureKind& kind) { return 0.5f * float(kind.slotCount - 1) * kFurnitureCellStep; }

glm::vec4 ColorOf(const FurnitureKind& kind, float shade = 1.0f) {
    return {kind.r * shade, kind.g * shade, kind.b * shade, 1.0f};
}

GameObject* Picture(World& world, Transform* parent, const FurnitureKind& kind, int level) {
    GameObject* root = world.CreateObject("Level" + std::to_string(level), parent);
    const float grow = 0.05f * float(level);
    const glm::vec2 span = Span(kind);
    const glm::vec2 size{(span.x - 1.0f) * kFurnitureCellStep + 0.5f + grow, 0.5f + grow};
    const glm::vec3 middle{Middle(kind), 0.0f, 0.0f};
    ui::RoundedShape(world, "Rim", &root->transform(), ShapeRenderer::RoundedRectangle, size, middle,
                     ColorOf(kind, 0.45f), kFurnitureOrder);
    ui::RoundedShape(world, "Body", &root->transform(), ShapeRenderer::RoundedRectangle, size - glm::vec2(0.08f), middle,
                     ColorOf(kind), kFurnitureOrder + 1);
    for (int band = 0; band < level; ++band) {
        ShapeRenderer* ring = ui::WorldShape(world, "Band" + std::to_string(band), &root->transform(), ShapeRenderer::Ring,
                                             glm::vec2(0.36f - 0.08f * float(band)), middle, {1.0f, 0.86f, 0.3f, 1.0f},
                                             kFurnitureOrder + 2);
        ring->ringThickness = 0.025f;
    }
    ui::WorldLabel(world, "Glyph", &root->transform(), middle, kind.glyph, 0.22f + 0.02f * float(level), glm::vec4(1.0f),
                   kFurnitureOrder + 3);
    const glm::vec3 corner = middle + glm::vec3(size.x * 0.5f - 0.06f, size.y * 0.5f - 0.06f, 0.0f);
    ui::WorldShape(world, "Mark", &root->transform(), ShapeRenderer::Circle, glm::vec2(0.18f), corner,
                   {0.1f, 0.1f, 0.14f, 1.0f}, kFurnitureOrder + 4);
    ui::WorldLabel(world, "Number", &root->transform(), corner, std::to_string(level + 1), 0.13f, glm::vec4(1.0f),
                   kFurnitureOrder + 5);
    return root;
}

GameObject* MergeEffect(World& world, Transform* parent, const FurnitureKind& kind, int level) {
    FlashRingDef def;
    def.size = glm::vec2(0.9f + 0.9f * float(kind.slotCount - 1));
    def.at = {Middle(kind), 0.0f, 0.0f};
    def.color = {1.0f, 0.92f, 0.5f, 1.0f};
    def.order = kFurnitureOrder + 8;
    def.thickness = 0.06f;
    def.firstSize = 0.5f;
    def.lastSize = 1.1f;
    def.popSeconds = 0.35f;
    def.closeSeconds = 0.4f;
    return FlashRing(world, "MergeEffect" + std::to_string(level), parent, def);
}

GameObject* BuildFurniture(World& world, const FurnitureKind& kind) {
    GameObject* root = world.CreateObject(kind.templateName);
    auto* item = root->AddComponent<FurnitureItem>();
    item->itemId = kind.itemId;
    item->itemMaxLevel = kind.itemMaxLevel;
    item->slotCount = kind.slotCount;
    // The touch area stays inside the cells the item covers at rest, so it meets no neighbour. A
    // wide item's area starts just left of its origin and reaches the middle of its last cell: the
    // nearest cell it covers is then always its first one, and it never covers one cell more.
    if (kind.slotCount == 1) {
        auto* circle = root->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.3f);
        circle->SetIsTrigger(true);
    } else {
        const float left = -0.05f, right = float(kind.slotCount - 1) * kFurnitureCellStep;
        auto* box = root->AddComponent<engine::BoxCollider2D>();
        box->SetSize({right - left, 0.5f});
        box->SetOffset({(left + right) * 0.5f, 0.0f});
        box->SetIsTrigger(true);
    }
    GameObject* look = world.CreateObject("Look", &root->transform());
    item->itemAnimation = look->AddComponent<engine::Animator>();
    for (int level = 0; level < kind.itemMaxLevel; ++level)
        item->itemSpriteList.push_back(Picture(world, &look->transform(), kind, level));
    for (int level = 1; level < kind.itemMaxLevel; ++level)
        item->mergeParticleList.push_back(MergeEffect(world, &look->transform(), kind, level));
    root->SetLayerRecursively(engine::Layers::NameToLayer("Draggable"));
    return root;
}

GameObject* BuildShopCell(World& world) {
    GameObject* root = world.CreateObject(kFurnitureShopCellTemplate);
    root->AddComponent<ItemSubSlots>();
    ui::RoundedShape(world, "Frame", &root->transform(), ShapeRenderer::RoundedRectangle, {1.0f, 0.84f}, {0.0f, 0.0f, 0.0f},
                     {0.12f, 0.08f, 0.05f, 1.0f}, 2);
    ui::RoundedShape(world, "Window", &root->transform(), ShapeRenderer::RoundedRectangle, {0.88f, 0.72f},
                     {0.0f, 0.0f, 0.0f}, {0.33f, 0.24f, 0.17f, 1.0f}, 3);
    root->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    return root;
}

}  // namespace

const std::vector<FurnitureKind>& FurnitureKinds() {
    static const std::vector<FurnitureKind> kinds = {
        {kChairTemplate, 1, 2, 1, "h", 0.78f, 0.52f, 0.30f},
        {kLampTemplate, 2, 4, 1, "i", 0.95f, 0.80f, 0.35f},
        {kSofaTemplate, 3, 2, 2, "=", 0.42f, 0.56f, 0.85f},
    };
    return kinds;
}

FurnitureItem* MakeFurnitureItem(World& world, const std::string& templateName, int level) {
    GameObject* made = world.Instantiate(templateName);
    FurnitureItem* item = made ? made->GetComponent<FurnitureItem>() : nullptr;
    if (item) item->itemMergeLevel = level;
    return item;
}

namespace {
const engine::Registration registerFurniture([] {
    for (const FurnitureKind& kind : FurnitureKinds())
        engine::Templates::Register(kind.templateName, [kind](World& world) { return BuildFurniture(world, kind); });
    engine::Templates::Register(kFurnitureShopCellTemplate, BuildShopCell);
});
}  // namespace

}  // namespace content
