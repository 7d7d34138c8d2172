// The hand items: each kind a rounded tile of its colour with a glyph; a level shows as a larger
// tile with one gold ring per merge and its number in the corner, a cooldown fill round the rim
// and a small pointer that turns toward the gun's target. Cracks of three stages lie over the
// tile; at death five shards fly off. Each level holds its gun (the kind's hero gun, stronger
// with every merge) at the tile's middle, so the shots leave from the item.

#include "content/handboard/HandItems.h"

#include <string>

#include "content/FlashRing.h"
#include "content/weapons/WeaponTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/ScaleAnimation.h"
#include "handboard/BrokenPart.h"
#include "handboard/ItemBrokenList.h"
#include "handboard/ItemStone.h"
#include "handboard/ItemSubSlot.h"
#include "uikit/UiFactory.h"
#include "weapons/GunSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;

// Hand items draw above the hand cells (0..9).
constexpr int kOrder = 20;
// Canvas units per world unit of a level's canvas.
constexpr float kCanvasScale = 0.0105f;
constexpr float kCanvasSide = 100.0f;

glm::vec4 ColorOf(const HandItemKind& kind, float shade = 1.0f) { return {kind.r * shade, kind.g * shade, kind.b * shade, 1.0f}; }

engine::Image* Img(World& world, const std::string& name, Transform* parent, glm::vec2 at, glm::vec2 size,
                   const glm::vec4& color, engine::Image::Shape shape, float corner = 16.0f) {
    engine::Image* image = ui::Panel(world, name, parent, ui::At({0.5f, 0.5f}, at, size), color, shape, corner);
    image->raycastTarget = false;
    return image;
}

/// Crack overlay of a stage: thin dark bars across the tile.
GameObject* Crack(World& world, Transform* parent, int stage, float side) {
    GameObject* root = engine::CreateUIObject(world, "Crack" + std::to_string(stage), parent);
    ui::RectOf(root)->SetSizeDelta({side, side});
    const glm::vec4 dark{0.08f, 0.06f, 0.05f, 0.9f};
    for (int i = 0; i < stage; ++i) {
        engine::Image* bar = Img(world, "Line" + std::to_string(i), &root->transform(),
                                 {-side * 0.2f + float(i) * side * 0.2f, side * 0.1f - float(i) * side * 0.12f},
                                 {side * 0.62f, 6.0f}, dark, engine::Image::Rectangle);
        bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 35.0f - 40.0f * float(i)});
    }
    root->SetActive(false);
    return root;
}

/// The gun of one merge level, at the level's middle; its shots turn the item's icons.
GunSystem* LevelGun(World& world, Item& item, const HandItemKind& kind, int level, Transform* parent) {
    GameObject* object = world.Instantiate(kind.gun, parent);
    GunSystem* gun = object ? object->GetComponent<GunSystem>() : nullptr;
    if (!gun) return nullptr;
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    gun->prjectileDamage *= 1.0f + kGunDamagePerLevel * float(level);
    gun->currentItem = &item;
    return gun;
}

/// The look of one merge level: the shown object and, under it, its canvas with the pulse.
void LevelLook(World& world, Item& item, const HandItemKind& kind, int level) {
    GameObject* shown = world.CreateObject("Level" + std::to_string(level), &item.transform());
    GameObject* canvasObject = engine::CreateUIObject(world, "Canvas", &shown->transform());
    engine::RectTransform* rect = ui::RectOf(canvasObject);
    rect->SetSizeDelta({kCanvasSide, kCanvasSide});
    rect->SetLocalScale(glm::vec3(kCanvasScale));
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = 510;
    auto* pulse = canvasObject->AddComponent<ScaleAnimation>();
    pulse->scaleFactor = 1.08f;
    pulse->SetEnabled(false);
    Transform* at = &canvasObject->transform();

    const float side = 76.0f + 8.0f * float(level);
    engine::Image* cooldown = Img(world, "Cooldown", at, {0.0f, 0.0f}, glm::vec2(side + 14.0f), {1.0f, 1.0f, 1.0f, 0.55f},
                                  engine::Image::Circle);
    cooldown->fillMethod = engine::Image::Radial360;
    cooldown->fillOrigin = engine::Image::RadialTop;
    Img(world, "Rim", at, {0.0f, 0.0f}, glm::vec2(side), ColorOf(kind, 0.45f), engine::Image::RoundedRectangle, 18.0f);
    Img(world, "Body", at, {0.0f, 0.0f}, glm::vec2(side * 0.86f), ColorOf(kind), engine::Image::RoundedRectangle, 14.0f);
    for (int ring = 0; ring < level; ++ring)
        Img(world, "Merge" + std::to_string(ring), at, {-side * 0.3f + float(ring) * 12.0f, -side * 0.36f}, {9.0f, 9.0f},
            {1.0f, 0.86f, 0.3f, 1.0f}, engine::Image::Circle);
    ui::Label(world, "Glyph", at, ui::At({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(side)), kind.glyph, 34.0f + 3.0f * float(level));
    ui::Label(world, "LevelText", at, ui::At({0.5f, 0.5f}, {side * 0.38f, side * 0.38f}, {30.0f, 30.0f}),
              std::to_string(level + 1), 20.0f, level + 1 == kHandItemLevels ? glm::vec4(1.0f, 0.86f, 0.3f, 1.0f) : glm::vec4(1.0f));
    // The pointer turns about the tile's middle toward the gun's target.
    GameObject* pivot = engine::CreateUIObject(world, "Icon", at);
    ui::RectOf(pivot)->SetSizeDelta({10.0f, 10.0f});
    Img(world, "Pointer", &pivot->transform(), {0.0f, side * 0.5f + 6.0f}, {12.0f, 14.0f}, {1.0f, 1.0f, 1.0f, 0.95f},
        engine::Image::RoundedRectangle, 4.0f);
    item.break_1_List.push_back(Crack(world, at, 1, side));
    item.break_2_List.push_back(Crack(world, at, 2, side));
    item.break_3_List.push_back(Crack(world, at, 3, side));

    item.itemGunList.push_back(LevelGun(world, item, kind, level, &shown->transform()));
    item.itemSpriteList.push_back(shown);
    item.itemScaleAnimList.push_back(canvasObject);
    item.itemCooldownImages.push_back(cooldown);
    item.itemIconImages.push_back(&pivot->transform());
}

/// A short flash ring that pops and hides itself (the merge effect of a level reached).
GameObject* MergeFlash(World& world, Transform* parent, int level) {
    FlashRingDef def;
    def.size = glm::vec2(1.1f + 0.1f * float(level));
    def.color = {1.0f, 0.9f, 0.45f, 0.9f};
    def.order = kOrder + 6;
    return FlashRing(world, "MergeEffect" + std::to_string(level), parent, def);
}

/// The hand images: a small mitten on the left (hands 0 and 2) or the right of the item.
GameObject* HandImage(World& world, Transform* parent, bool left) {
    ShapeRenderer* mitten = ui::RoundedShape(world, left ? "HandLeft" : "HandRight", parent,
                                             ShapeRenderer::RoundedRectangle, {0.2f, 0.3f},
                                             {left ? -0.5f : 0.5f, -0.05f, 0.0f}, {0.96f, 0.78f, 0.62f, 1.0f}, kOrder - 1);
    mitten->gameObject().SetActive(false);
    return &mitten->gameObject();
}

/// Five shards in the kind's colour, flying off up and to the sides.
ItemBrokenList* Pieces(World& world, Transform* parent, const HandItemKind& kind) {
    GameObject* root = world.CreateObject("Pieces", parent);
    auto* list = root->AddComponent<ItemBrokenList>();
    const glm::vec3 offsets[] = {{-1.4f, -0.6f, 0.0f}, {-0.7f, 0.4f, 0.0f}, {0.1f, 0.8f, 0.0f}, {0.8f, 0.3f, 0.0f},
                                 {1.5f, -0.7f, 0.0f}};
    int i = 0;
    for (const glm::vec3& offset : offsets) {
        ShapeRenderer* shard = ui::WorldShape(world, "Piece" + std::to_string(i), &root->transform(),
                                              ShapeRenderer::Polygon, {0.2f, 0.2f},
                                              {offset.x * 0.12f, offset.y * 0.12f, 0.0f}, ColorOf(kind, 0.8f + 0.05f * float(i)),
                                              kOrder + 7);
        shard->points = {{-0.12f, -0.08f}, {0.1f, -0.1f}, {0.02f, 0.13f}};
        auto* piece = shard->gameObject().AddComponent<BrokenPart>();
        piece->targetPos = offset;
        list->brokenList.push_back(piece);
        ++i;
    }
    return list;
}

GameObject* BuildHandItem(World& world, const HandItemKind& kind) {
    GameObject* root = world.CreateObject(kind.templateName);
    root->SetLayer(engine::Layers::NameToLayer("Draggable"));
    auto* item = root->AddComponent<ItemStone>();
    item->itemId = kind.itemId;
    item->selectionProbability = kind.weight;
    item->itemMaxLevel = kHandItemLevels;
    item->itemName = kind.title;
    item->itemTypeName = "Weapon";
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::BodyType2D::Static);
    body->SetGravityScale(0.0f);
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(kHandItemRadius);
    item->itemAnimation = root->AddComponent<engine::Animator>();

    ShapeRenderer* range = ui::WorldShape(world, "Range", &root->transform(), ShapeRenderer::Ring, {3.0f, 3.0f},
                                          {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.35f}, kOrder - 2);
    range->ringThickness = 0.04f;
    range->gameObject().SetActive(false);
    item->rangeSpriteGO = &range->gameObject();
    ShapeRenderer* glow = ui::WorldShape(world, "Glow", &root->transform(), ShapeRenderer::Circle, {1.15f, 1.15f},
                                         {0.0f, 0.0f, 0.0f}, {1.0f, 0.95f, 0.6f, 0.45f}, kOrder - 1);
    glow->gameObject().SetActive(false);
    item->glowGO = &glow->gameObject();

    for (int level = 0; level < kHandItemLevels; ++level) LevelLook(world, *item, kind, level);
    for (int level = 1; level < kHandItemLevels; ++level) item->mergeParticleList.push_back(MergeFlash(world, &root->transform(), level));
    item->handList = {HandImage(world, &root->transform(), true), HandImage(world, &root->transform(), false)};
    item->itemBrokenList = Pieces(world, &root->transform(), kind);
    return root;
}

GameObject* BuildParkingCell(World& world) {
    GameObject* root = world.CreateObject(kParkingCellTemplate);
    root->AddComponent<ItemSubSlot>();
    ui::WorldShape(world, "Mark", &root->transform(), ShapeRenderer::Ring, {0.9f, 0.9f}, {0.0f, 0.0f, 0.0f},
                   {1.0f, 1.0f, 1.0f, 0.25f}, 1)
        ->ringThickness = 0.03f;
    return root;
}

const engine::Registration kRegister([] {
    for (const HandItemKind& kind : HandItemKinds())
        engine::Templates::Register(kind.templateName, [&kind](World& world) { return BuildHandItem(world, kind); });
    engine::Templates::Register(kParkingCellTemplate, BuildParkingCell);
});

}  // namespace

const std::vector<HandItemKind>& HandItemKinds() {
    static const std::vector<HandItemKind> kinds = {
        {"HandItem_Pistol", "Pistol", 0, 1, "P", kPistolGunTemplate, 0.30f, 0.55f, 0.85f},
        {"HandItem_Bomb", "Bomb", 1, 1, "B", kBombGunTemplate, 0.85f, 0.35f, 0.30f},
    };
    return kinds;
}

ItemPoolSettings HandItemPools() {
    ItemPoolSettings pools;
    for (const HandItemKind& kind : HandItemKinds()) pools.itemPoolList.push_back(kind.templateName);
    return pools;
}

}  // namespace content
