// The board items: one template per kind, each holding a look per merge level. Every kind has
// its own shape family and colour (soldier spawners: rounded squares; boosters: circles;
// weapons: hexagons) and a glyph; a level shows as a larger body, one ring per merge and a
// numbered corner mark ("1", "2", "3"). A UI badge of the same colour and glyph stands in for
// the look when the item is copied into a canvas (the unlock popups).

#include "content/board/BoardItems.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "board/BoardItemLook.h"
#include "board/Claw.h"
#include "board/FurnitureSpawner.h"
#include "board/Items.h"
#include "board/SupporterCooldowner.h"
#include "board/Magnet.h"
#include "board/SpearCollector.h"
#include "content/board/ClawMachine.h"
#include "content/board/MagnetMachine.h"
#include "content/board/SpearMachine.h"
#include "content/FlashRing.h"
#include "content/units/SoldierTemplates.h"
#include "board/WeaponSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/OpenElasticManuel.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;

// Board items draw above the cells (0..9) and the shop frame.
constexpr int kItemOrder = 20;

// Corners start at 30 degrees and go counter-clockwise in steps of 60, which puts one corner
// straight up. For radius 0.28 the first two are about (0.242, 0.14) and (0, 0.28).
std::vector<glm::vec2> Hexagon(float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 6; ++i) {
        const float a = float(M_PI) / 6.0f + float(i) * float(M_PI) / 3.0f;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// Makes a shape of equal width and height. A Polygon gets no outline here, so the caller has to
// fill `points` afterwards, as LevelLook does for the hexagons.
ShapeRenderer* Shape(World& world, const std::string& name, Transform* parent, ShapeRenderer::Shape shape, float size,
                     glm::vec3 at, const glm::vec4& color, int order) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = {size, size};
    renderer->color = color;
    renderer->sortingOrder = order;
    // The corner radius scales with the size, so a rim and the smaller body on it keep the same
    // proportions.
    renderer->cornerRadius = size * 0.22f;
    return renderer;
}

engine::TextRenderer* WorldText(World& world, const std::string& name, Transform* parent, const std::string& text,
                                float fontSize, glm::vec3 at, const glm::vec4& color, int order) {
    return ui::WorldLabel(world, name, parent, at, text, fontSize, color, order, true);
}

/// A short flash: a ring that pops and hides itself (merge, drop and landing effects).
GameObject* Flash(World& world, const std::string& name, Transform* parent, float size, const glm::vec4& color) {
    // Timing and pop scales stay at the FlashRingDef defaults. The order is 26, one above the
    // level number at 25, so the flash covers the whole item. The thickness follows the size: 0.08
    // for a merge flash of size 1, 0.064 for the 0.8 ones.
    FlashRingDef def;
    def.size = glm::vec2(size);
    def.color = color;
    def.order = kItemOrder + 6;
    def.thickness = size * 0.08f;
    return FlashRing(world, name, parent, def);
}

// Shade scales the three colour channels and leaves alpha at 1. Nothing clamps the result: a blue
// of 0.90 with shade 1.2 becomes 1.08.
glm::vec4 ColorOf(const BoardItemKind& kind, float shade = 1.0f) {
    return {kind.r * shade, kind.g * shade, kind.b * shade, 1.0f};
}

// Collectors leave their type at the BoardItemKind default, just like soldier kinds, so they share
// the body shape of the soldier items.
ShapeRenderer::Shape BodyShape(ItemTypes type) {
    if (type == ItemTypes::SoldierSpawner) return ShapeRenderer::RoundedRectangle;
    if (IsBoosterType(type)) return ShapeRenderer::Circle;
    return ShapeRenderer::Polygon;
}

/// The look of one merge level.
GameObject* LevelLook(World& world, Transform* parent, const BoardItemKind& kind, int level, Items& item) {
    GameObject* root = world.CreateObject("Level" + std::to_string(level), parent);
    // Levels 0, 1 and 2 give sizes 0.56, 0.62 and 0.68; the parts below are scaled from this one
    // value.
    const float size = 0.56f + 0.06f * float(level);
    const ShapeRenderer::Shape shape = BodyShape(kind.type);
    // The rim has to be created before the body: BuildItem picks the popup icon as the second
    // ShapeRenderer under the level 0 look, and that must be the body. The sorting orders climb
    // from here: rim 20, body 21, merge rings 22, glyph 23, mark 24 and its number 25.
    ShapeRenderer* rim = Shape(world, "Rim", &root->transform(), shape, size, {0.0f, 0.0f, 0.0f}, ColorOf(kind, 0.45f),
                               kItemOrder);
    ShapeRenderer* body = Shape(world, "Body", &root->transform(), shape, size * 0.84f, {0.0f, 0.0f, 0.0f},
                                ColorOf(kind), kItemOrder + 1);
    // Hexagons take their extent from the points, with a radius of half the size; 0.42 is 0.84 *
    // 0.5, the same ratio of body to rim as in the other shapes.
    if (shape == ShapeRenderer::Polygon) {
        rim->points = Hexagon(size * 0.5f);
        body->points = Hexagon(size * 0.42f);
    }
    // One gold ring per merge.
    for (int ring = 0; ring < level; ++ring) {
        // Later rings sit inside earlier ones. At level 2 (size 0.68) they measure 0.68 * 0.66 =
        // 0.449 and 0.68 * 0.52 = 0.354; level 0 skips the loop and has none.
        ShapeRenderer* band = Shape(world, "Merge" + std::to_string(ring), &root->transform(), ShapeRenderer::Ring,
                                    size * (0.66f - 0.14f * float(ring)), {0.0f, 0.0f, 0.0f},
                                    {1.0f, 0.86f, 0.3f, 1.0f}, kItemOrder + 2);
        band->ringThickness = 0.025f;
    }
    WorldText(world, "Glyph", &root->transform(), kind.glyph, 0.26f + 0.03f * float(level), {0.0f, 0.0f, 0.0f},
              glm::vec4(1.0f), kItemOrder + 3);
    // The level mark in the upper-right corner.
    GameObject* mark = world.CreateObject("LevelMark", &root->transform());
    mark->transform().SetLocalPosition({size * 0.42f, size * 0.42f, 0.0f});
    Shape(world, "Badge", &mark->transform(), ShapeRenderer::Circle, 0.2f, {0.0f, 0.0f, 0.0f},
          {0.1f, 0.1f, 0.14f, 1.0f}, kItemOrder + 4);
    // Players see levels from 1, the code counts from 0. The highest look, level 2, gets its "3"
    // in the gold of the merge rings.
    WorldText(world, "Number", &mark->transform(), std::to_string(level + 1), 0.15f, {0.0f, 0.0f, 0.0f},
              level == 2 ? glm::vec4(1.0f, 0.86f, 0.3f, 1.0f) : glm::vec4(1.0f), kItemOrder + 5);
    // BuildItem calls this function in rising level order, so the index in canvasListGO equals the
    // level.
    item.canvasListGO.push_back(mark);
    auto* pop = root->AddComponent<OpenElasticManuel>();
    pop->firstSize = 0.6f;
    pop->lastSize = 1.0f;
    pop->duration = 0.4f;
    return root;
}

/// The same look as UI images and text, about 0.3 units across (the popups scale it up).
GameObject* UiBadge(World& world, Transform* parent, const BoardItemKind& kind) {
    // The canvas copy is built from Image and Text because the world look uses ShapeRenderer and
    // world text. The casts are dereferenced unchecked and so depend on CreateUIObject giving its
    // objects a RectTransform.
    GameObject* root = engine::CreateUIObject(world, "Badge", parent);
    dynamic_cast<engine::RectTransform*>(&root->transform())->SetSizeDelta({0.3f, 0.3f});
    // Weapons fall into the rounded rectangle here, unlike their hexagons in the world look.
    const engine::Image::Shape shape =
        IsBoosterType(kind.type) ? engine::Image::Circle : engine::Image::RoundedRectangle;
    auto add = [&](const char* name, float size, const glm::vec4& color) {
        GameObject* object = engine::CreateUIObject(world, name, &root->transform());
        dynamic_cast<engine::RectTransform*>(&object->transform())->SetSizeDelta({size, size});
        auto* image = object->AddComponent<engine::Image>();
        image->shape = shape;
        image->cornerRadius = size * 0.22f;
        image->color = color;
    };
    // Added back to front: the face, 0.04 smaller than the rim, leaves a dark border 0.02 wide on
    // each side, and the glyph comes last, on top of both.
    add("Rim", 0.3f, ColorOf(kind, 0.45f));
    add("Face", 0.26f, ColorOf(kind));
    GameObject* glyph = engine::CreateUIObject(world, "Glyph", &root->transform());
    dynamic_cast<engine::RectTransform*>(&glyph->transform())->SetSizeDelta({0.26f, 0.26f});
    auto* text = glyph->AddComponent<engine::Text>();
    text->text = kind.glyph;
    text->fontSize = 0.16f;
    text->color = glm::vec4(1.0f);
    return root;
}

template <class Behaviour>
void AddBehaviours(World& world, Transform* parent, std::vector<engine::Handle<Behaviour>>& list, Items* item,
                   const BoardItemKind& kind) {
    // Makes one behaviour per level, so the list index equals spawnerLevel. The count is fixed at
    // three here, while looks and machines follow itemMaxLevel; raising that maximum means raising
    // this bound too.
    for (int level = 0; level <= 2; ++level) {
        GameObject* object = world.CreateObject("Behaviour" + std::to_string(level), parent);
        auto* behaviour = object->AddComponent<Behaviour>();
        behaviour->_item = item;
        behaviour->spawnerLevel = level;
        // The branch is chosen at compile time and the other one is discarded, so a behaviour
        // class only needs the members its own branch names. Soldier spawners get a soldier
        // template per level; boosters and weapons get the item type and tell levels apart by
        // spawnerLevel.
        if constexpr (std::is_same_v<Behaviour, FurnitureSpawner>) {
            behaviour->_typeSpawner = kind.soldier;
            behaviour->_soldierPrefab = SoldierTemplateName(kind.soldier, level);
        } else {
            behaviour->itemType = kind.type;
        }
        list.push_back(behaviour);
        // Switched off only after its fields are set and it is listed; whoever uses the item has
        // to activate the behaviour for the current level.
        object->SetActive(false);
    }
}

/// One collector machine per merge level hangs under the item; the battle shows the current one.
template <class Machine>
void HangMachines(World& world, GameObject& root, int maxLevel, std::string (*templateName)(int),
                  std::vector<engine::Handle<Machine>>& list) {
    // The layer is applied to each machine with its children. This relies on BuildItem calling the
    // function after it has put the whole item on "Item"; the other way round the machines would
    // lose "Claw" and with it their collision rules from DeclareGameLayers.
    const int layer = engine::Layers::NameToLayer("Claw");
    for (int level = 0; level <= maxLevel; ++level) {
        GameObject* machine = world.Instantiate(templateName(level), &root.transform());
        machine->transform().SetLocalPosition({0.0f, -0.15f, 0.0f});
        machine->SetLayerRecursively(layer);
        machine->SetActive(false);
        // The list keeps one entry per level, in level order. The handle comes from GetComponent
        // on the machine's root, so the template has to carry its Machine component there and not
        // on a child.
        list.push_back(machine->GetComponent<Machine>());
    }
}

// Builds one item in a fixed order: identity flags, collider, looks, effects, behaviours, badge,
// layers, machines. The flags decide which behaviour lists are filled, and the layer step has to
// come before the machines.
GameObject* BuildItem(World& world, const BoardItemKind& kind) {
    GameObject* root = engine::CreateUIObject(world, kind.templateName);
    dynamic_cast<engine::RectTransform*>(&root->transform())->SetSizeDelta({0.3f, 0.3f});
    auto* item = root->AddComponent<Items>();
    item->itemType = kind.type;
    item->itemId = kind.itemId;
    item->cost = kind.cost;
    item->selectionProbability = kind.weight;
    // Collector rows set no type of their own, so type alone can't separate them from soldier
    // spawners. Without this flag a claw would count as furniture and be given FurnitureSpawner
    // behaviours.
    const bool collector = kind.claw || kind.magnet || kind.spear;
    item->isSoldierItem = kind.type == ItemTypes::SoldierSpawner && !collector;
    item->isAbilityItem = kind.ability;
    item->isFurniture = kind.type == ItemTypes::SoldierSpawner && !collector;
    item->isClaw = kind.claw;
    item->isMagnet = kind.magnet;
    item->isSpearCollect = kind.spear;
    item->isSupporter = IsBoosterType(kind.type);
    item->isWeapon = IsWeaponType(kind.type);
    item->itemName = kind.title;
    item->itemExplainName = kind.explain;
    // Collector is tested first for the same reason: by type it would end up in the last case,
    // "Soldier Spawner".
    item->itemTypeName = collector                  ? "Collector"
                         : IsBoosterType(kind.type) ? "Booster"
                         : IsWeaponType(kind.type)  ? "Weapon"
                                                    : "Soldier Spawner";
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    // The collider is a trigger, so it reports contacts without pushing anything away. Its radius
    // of 0.3 lies just outside the level 0 body, whose size of 0.56 means a half width of 0.28.
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);

    GameObject* look = world.CreateObject("Look", &root->transform());
    item->itemAnimation = look->AddComponent<engine::Animator>();
    // Both fields share the one Animator on "Look", so a state played through one of them replaces
    // what the other was playing.
    item->lightTrigAnim = item->itemAnimation;
    // All levels are built up front and only level 0 is left visible; a merge then needs no new
    // objects. Each visual goes into two lists, both indexed by level.
    for (int level = 0; level <= item->itemMaxLevel; ++level) {
        GameObject* visual = LevelLook(world, &look->transform(), kind, level, *item);
        item->itemSpriteList.push_back(visual);
        item->iconCanvasListGO.push_back(visual);
        if (level > 0) visual->SetActive(false);
    }
    // The popup's icon: the kind's coloured body at level 0.
    item->itemImgSprite = item->itemSpriteList.front()->GetComponentsInChildren<ShapeRenderer>(true).at(1);
    // Level 0 is never the result of a merge, so the flashes start at 1 and the index is one less
    // than the level: "MergeFlash1" is entry 0.
    for (int level = 1; level <= item->itemMaxLevel; ++level)
        item->mergeParticleList.push_back(Flash(world, "MergeFlash" + std::to_string(level), &look->transform(), 1.0f,
                                                {1.0f, 0.9f, 0.4f, 1.0f}));
    item->itemDropParticleGO = Flash(world, "DropFlash", &look->transform(), 0.8f, {1.0f, 1.0f, 1.0f, 0.8f});
    item->itemParticleGO = Flash(world, "LandFlash", &look->transform(), 0.8f, ColorOf(kind, 1.2f));

    GameObject* behaviours = world.CreateObject("Behaviours", &root->transform());
    // Each list is filled only when its flag is set and stays empty otherwise. Collectors have
    // none of these behaviours; their work is done by the machines hung below.
    if (item->isFurniture) AddBehaviours(world, &behaviours->transform(), item->furnitureSpawnerList, item, kind);
    if (item->isSupporter) AddBehaviours(world, &behaviours->transform(), item->supporterSpawnerList, item, kind);
    if (item->isWeapon) AddBehaviours(world, &behaviours->transform(), item->weaponSpawnerList, item, kind);

    // BoardItemLook receives both versions of the look. The badge starts hidden, so a freshly
    // built item shows its world look.
    auto* chooser = root->AddComponent<BoardItemLook>();
    chooser->worldLook = look;
    GameObject* badge = UiBadge(world, &root->transform(), kind);
    badge->SetActive(false);
    chooser->uiLook = badge;
    // Covers everything created so far, the hidden levels and the badge included. It must stay
    // ahead of HangMachines, which puts its machines on another layer.
    root->SetLayerRecursively(engine::Layers::NameToLayer("Item"));
    if (kind.claw) HangMachines(world, *root, item->itemMaxLevel, ClawMachineTemplateName, item->clawList);
    if (kind.magnet) {
        HangMachines(world, *root, item->itemMaxLevel, MagnetMachineTemplateName, item->magnetList);
        // The magnet's reach, shown on the board while it is placed.
        ShapeRenderer* area = Shape(world, "MagnetArea", &root->transform(), ShapeRenderer::Ring, 0.74f,
                                    {0.0f, 0.0f, 0.0f}, {0.45f, 0.8f, 1.0f, 0.55f}, kItemOrder - 1);
        area->ringThickness = 0.02f;
        area->gameObject().SetActive(false);
        // One ring serves all magnet levels, so this list holds a single entry, whereas magnetList
        // has one per level.
        item->magnetCollAreaList.push_back(&area->gameObject());
    }
    if (kind.spear) HangMachines(world, *root, item->itemMaxLevel, SpearMachineTemplateName, item->spearCollectList);
    return root;
}

// Builds the catalogue in three passes over local tables: soldiers, then boosters and weapons,
// then collectors. That order carries over into the general pool, which BoardItemPools fills by
// walking this list.
std::vector<BoardItemKind> MakeKinds() {
    using S = SpawnerType;
    using T = ItemTypes;
    // Soldier spawners: ids 1..13, one colour each in a cool-to-warm family.
    const struct {
        S soldier;
        const char* name;
        const char* glyph;
        float r, g, b;
        // The weight becomes the item's selectionProbability. Rows are filled by position, and as
        // cost and weight are both int, swapping them would still compile.
        int cost, weight;
        const char* explain;
    } soldiers[] = {
        {S::SoldierStandard, "Guard", "G", 0.25f, 0.50f, 0.90f, 10, 3, "Sends guards to hold the front."},
        {S::SoldierSword, "Swordsman", "\u2694", 0.20f, 0.65f, 0.80f, 10, 3, "Sends swordsmen who cut down the enemies."},
        {S::SoldierAxe, "Axeman", "A", 0.55f, 0.40f, 0.85f, 12, 2, "Sends axemen with heavy blows."},
        {S::SoldierShield, "Shield Guard", "\u25A0", 0.35f, 0.45f, 0.60f, 12, 2, "Sends tough guards behind shields."},
        {S::SoldierBomb, "Bomber", "B", 0.80f, 0.30f, 0.30f, 14, 1, "Sends bombers whose blasts hit groups."},
        {S::SoldierSpear, "Spearman", "\u2191", 0.25f, 0.70f, 0.55f, 12, 2, "Sends spearmen who throw from afar."},
        {S::SoldierGurz, "Mace Bearer", "M", 0.60f, 0.50f, 0.35f, 14, 1, "Sends mace bearers who stun with force."},
        {S::SoldierHammer, "Hammerer", "H", 0.75f, 0.55f, 0.25f, 14, 1, "Sends hammerers who crush the front line."},
        {S::SoldierArrow, "Archer", "\u27B6", 0.35f, 0.75f, 0.30f, 12, 2, "Sends archers who shoot from afar."},
        {S::SoldierStone, "Slinger", "\u25CF", 0.55f, 0.55f, 0.55f, 14, 1, "Sends slingers who hurl stones."},
        {S::SoldierWizard, "Wizard", "\u2605", 0.65f, 0.30f, 0.75f, 16, 1, "Sends wizards who cast bolts."},
        {S::SoldierShaman, "Shaman", "\u263C", 0.80f, 0.45f, 0.60f, 16, 1, "Sends shamans who throw fire."},
        {S::SoldierIceWizard, "Ice Wizard", "\u2744", 0.40f, 0.75f, 0.90f, 16, 1, "Sends ice wizards who cast frost."},
    };
    std::vector<BoardItemKind> kinds;
    // kind.type is left at its default here, and BuildItem needs that default to be SoldierSpawner
    // to treat these kinds as soldier items.
    for (const auto& s : soldiers) {
        BoardItemKind kind;
        kind.soldier = s.soldier;
        kind.templateName = SoldierItemTemplate(s.soldier);
        kind.title = s.name;
        kind.explain = s.explain;
        // The id follows the enum value and not the row, so rows can be reordered freely, while
        // renumbering SpawnerType would change ids. A value of 4 gives id 5.
        kind.itemId = 1 + int(s.soldier);
        kind.cost = s.cost;
        kind.weight = s.weight;
        kind.glyph = s.glyph;
        kind.r = s.r, kind.g = s.g, kind.b = s.b;
        kinds.push_back(kind);
    }
    // Boosters (ids 21..25) and weapons (ids 31..33; weapons are the ability items).
    const struct {
        T type;
        const char* name;
        const char* glyph;
        float r, g, b;
        int cost, weight;
        bool ability;
        const char* explain;
    } others[] = {
        {T::HealthBooster, "Health Booster", "\u2665", 0.90f, 0.30f, 0.35f, 15, 2, false,
         "Soldiers falling past it gain health."},
        {T::DamageBooster, "Damage Booster", "\u2191", 0.95f, 0.55f, 0.15f, 15, 2, false,
         "Soldiers falling past it hit harder."},
        {T::AttackSpeedBooster, "Speed Booster", "\u00BB", 0.95f, 0.80f, 0.20f, 15, 2, false,
         "Soldiers falling past it attack faster."},
        {T::Multiplier, "Cloner", "+", 0.30f, 0.80f, 0.70f, 20, 1, false, "Clones the soldiers falling past it."},
        {T::GoldEarner, "Gold Earner", "$", 0.95f, 0.75f, 0.20f, 20, 1, false,
         "Soldiers falling past it bring coins."},
        {T::ArrowRain, "Arrow Rain", "\u2193", 0.33f, 0.62f, 0.90f, 25, 1, true,
         "A soldier's touch rains arrows on the enemies."},
        {T::CrushingStone, "Crushing Stone", "\u25CF", 0.50f, 0.47f, 0.45f, 25, 1, true,
         "A soldier's touch rolls a stone through the enemies."},
        {T::Snowflake, "Snowflake", "\u2744", 0.55f, 0.85f, 0.98f, 25, 1, true,
         "A soldier's touch freezes the enemies in ice."},
    };
    for (const auto& o : others) {
        BoardItemKind kind;
        kind.type = o.type;
        kind.templateName = BoardItemTemplate(o.type);
        kind.title = o.name;
        kind.explain = o.explain;
        // The two offsets keep the groups apart. HealthBooster has the value 1 and gets 20 + 1 =
        // 21; ArrowRain has the value 6 and gets 25 + 6 = 31.
        kind.itemId = (IsWeaponType(o.type) ? 25 : 20) + int(o.type);
        kind.cost = o.cost;
        kind.weight = o.weight;
        kind.ability = o.ability;
        kind.glyph = o.glyph;
        kind.r = o.r, kind.g = o.g, kind.b = o.b;
        kinds.push_back(kind);
    }
    // The collectors (ids 40..42): the claw fishes soldiers and pickups out of the pit, the magnet
    // pulls them up, the spear impales them.
    const struct {
        const char* templateName;
        const char* name;
        const char* glyph;
        float r, g, b;
        int cost, weight;
        bool claw, magnet, spear;
        const char* explain;
    } collectors[] = {
        {kClawItemTemplate, "Claw", "\u2693", 0.62f, 0.66f, 0.74f, 20, 1, true, false, false,
         "Dives into the pit and grabs soldiers and pickups."},
        {kMagnetItemTemplate, "Magnet", "\u2229", 0.86f, 0.30f, 0.30f, 20, 2, false, true, false,
         "Pulls soldiers and pickups up out of the pit."},
        {kSpearItemTemplate, "Spear", "\u21A7", 0.62f, 0.48f, 0.30f, 25, 1, false, false, true,
         "Spears soldiers and pickups in the pit."},
    };
    // The loop variable has to be a reference, because the id is worked out from its address
    // within the table.
    for (const auto& c : collectors) {
        BoardItemKind kind;
        kind.templateName = c.templateName;
        kind.title = c.name;
        kind.explain = c.explain;
        // Here the id is the row position: the claw is 40, the magnet 41 and the spear 42.
        // Reordering the rows, or adding one anywhere but at the end, changes existing ids.
        kind.itemId = 40 + int(&c - collectors);
        kind.cost = c.cost;
        kind.weight = c.weight;
        kind.claw = c.claw, kind.magnet = c.magnet, kind.spear = c.spear;
        kind.glyph = c.glyph;
        kind.r = c.r, kind.g = c.g, kind.b = c.b;
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

const std::vector<BoardItemKind>& BoardItemKinds() {
    // Built on the first call and kept for the rest of the run, so registration code can ask for
    // it during start-up, and the returned reference stays valid.
    static const std::vector<BoardItemKind> kinds = MakeKinds();
    return kinds;
}

std::string SoldierItemTemplate(SpawnerType soldier) { return "BoardItem_Soldier" + std::to_string(int(soldier)); }

// The table is indexed by the enum value, so its order has to match ItemTypes, and a new type
// needs a name here or the read runs past the end. Soldier kinds use SoldierItemTemplate instead,
// as they all share one item type.
std::string BoardItemTemplate(ItemTypes type) {
    static const char* names[] = {"Soldier", "HealthBooster", "DamageBooster", "AttackSpeedBooster", "Multiplier",
                                  "GoldEarner", "ArrowRain", "CrushingStone", "Snowflake"};
    return std::string("BoardItem_") + names[int(type)];
}

/// Builds the registered template of `kind` (also used for the unlock popups' names).
GameObject* BuildBoardItem(World& world, const std::string& templateName) {
    // A plain search by name, where the first match wins. An unknown name gives a null pointer, so
    // callers with names from elsewhere need to check the result.
    for (const BoardItemKind& kind : BoardItemKinds())
        if (kind.templateName == templateName) return BuildItem(world, kind);
    return nullptr;
}

ItemsPoolSettings BoardItemPools() {
    using S = SpawnerType;
    using T = ItemTypes;
    ItemsPoolSettings pools;
    pools.itemPoolList_Level_1 = {SoldierItemTemplate(S::SoldierStandard), SoldierItemTemplate(S::SoldierSword),
                                  BoardItemTemplate(T::HealthBooster), BoardItemTemplate(T::DamageBooster)};
    // The copy is taken once the level 1 list is complete, so level 2 offers those 4 items plus 4
    // soldiers, 2 boosters and 2 collectors, 12 in all.
    pools.itemPoolList_Level_2 = pools.itemPoolList_Level_1;
    for (S soldier : {S::SoldierAxe, S::SoldierShield, S::SoldierSpear, S::SoldierArrow})
        pools.itemPoolList_Level_2.push_back(SoldierItemTemplate(soldier));
    for (T type : {T::AttackSpeedBooster, T::Multiplier}) pools.itemPoolList_Level_2.push_back(BoardItemTemplate(type));
    pools.itemPoolList_Level_2.push_back(kClawItemTemplate);
    pools.itemPoolList_Level_2.push_back(kMagnetItemTemplate);
    // Leaves out exactly the four items that content/UnlockItems.cpp registers as unlocks: the
    // three weapons and the gold earner. Of the 24 kinds, 20 remain. A new kind joins this pool
    // automatically unless it is a weapon.
    for (const BoardItemKind& kind : BoardItemKinds())
        if (!IsWeaponType(kind.type) && kind.type != T::GoldEarner) pools.itemPoolList.push_back(kind.templateName);
    // Entry 1 of the soldier pool is the tutorial's soldier (the first starter and roll B's offer).
    pools.soldierList = {SoldierItemTemplate(S::SoldierStandard), SoldierItemTemplate(S::SoldierSword),
                         SoldierItemTemplate(S::SoldierAxe)};
    pools.itemSupporterList = {BoardItemTemplate(T::HealthBooster), BoardItemTemplate(T::DamageBooster)};
    return pools;
}

namespace {
const engine::Registration registerBoardItems([] {
    for (const BoardItemKind& kind : BoardItemKinds()) {
        // The lambda captures its own copy of the name, since this string is gone after each pass
        // of the loop while the template may be built much later.
        const std::string name = kind.templateName;
        engine::Templates::Register(name, [name](World& world) { return BuildBoardItem(world, name); });
    }
});
}  // namespace

}  // namespace content
