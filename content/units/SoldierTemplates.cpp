/*
 * Turns a spawner type, merge level and field flag into a complete soldier, and registers a
 * template for each combination. A table supplies the look and base numbers, and a switch supplies
 * the shot for kinds that carry a gun. The builder first puts physics and behaviour components on
 * the root, then hangs sprites, bars, icons, carried items and an optional gun below it, and last
 * writes the pointers and scaled numbers into the soldier component. Registration and building get
 * their names from the same function, so the two cannot drift apart.
 */
#include "content/units/SoldierTemplates.h"

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "content/units/UnitBars.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/OpenElasticManuel.h"
#include "uikit/UiFactory.h"
#include "units/AIMoving.h"
#include "units/Soldier.h"
#include "units/SoldierHealthController.h"
#include "units/Target.h"
#include "weapons/GunRange.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;

// How a kind looks and what it carries. Numbers are those of a soldier made without a spawner
// (a pit piece's soldier); spawners overwrite them from the board's tables.
struct SoldierKind {
    const char* name;       // template and label name
    vec4 color;             // tunic colour
    ShapeRenderer::Shape weapon;
    vec2 weaponSize;        // in body units
    vec4 weaponColor;
    // Health and damage are the level 0 values, which BuildSoldier scales by merge level; the
    // other four are copied unchanged at every level.
    float health, damage, attackSpeed, range, speed, radius;
    int bullets;
};

// The enum's integer value is the row index, so the rows must stay in the order of SpawnerType. A
// type added without its row would still compile, but its name would be null and building the
// template name from it would fail.
const SoldierKind& KindOf(SpawnerType type) {
    static const SoldierKind kKinds[kSpawnerTypeCount] = {
        {"Standard", {0.25f, 0.5f, 0.95f, 1}, ShapeRenderer::Rectangle, {0.1f, 0.6f}, {0.8f, 0.8f, 0.85f, 1}, 30, 5, 1.0f, 1, 1.6f, 1, 0},
        {"Sword", {0.2f, 0.65f, 0.9f, 1}, ShapeRenderer::Rectangle, {0.12f, 0.8f}, {0.85f, 0.88f, 0.95f, 1}, 34, 7, 1.1f, 1, 1.7f, 1, 0},
        {"Axe", {0.75f, 0.3f, 0.2f, 1}, ShapeRenderer::RoundedRectangle, {0.38f, 0.3f}, {0.6f, 0.6f, 0.65f, 1}, 38, 9, 0.8f, 1, 1.5f, 1, 0},
        {"Shield", {0.35f, 0.4f, 0.55f, 1}, ShapeRenderer::RoundedRectangle, {0.45f, 0.6f}, {0.85f, 0.7f, 0.2f, 1}, 70, 3, 0.8f, 1, 1.3f, 1, 0},
        {"Bomb", {0.2f, 0.2f, 0.22f, 1}, ShapeRenderer::Circle, {0.5f, 0.5f}, {0.1f, 0.1f, 0.1f, 1}, 20, 25, 1.0f, 1, 2.0f, 2, 0},
        {"Spear", {0.3f, 0.6f, 0.35f, 1}, ShapeRenderer::Rectangle, {0.07f, 1.1f}, {0.7f, 0.55f, 0.35f, 1}, 32, 8, 1.0f, 1, 1.6f, 1, 0},
        {"Gurz", {0.55f, 0.35f, 0.6f, 1}, ShapeRenderer::Circle, {0.36f, 0.36f}, {0.45f, 0.45f, 0.5f, 1}, 36, 8, 0.8f, 2.5f, 1.4f, 1.2f, 1},
        {"Hammer", {0.6f, 0.45f, 0.25f, 1}, ShapeRenderer::Rectangle, {0.5f, 0.28f}, {0.5f, 0.5f, 0.55f, 1}, 45, 10, 0.7f, 1, 1.4f, 1.5f, 0},
        {"Arrow", {0.3f, 0.7f, 0.3f, 1}, ShapeRenderer::Ring, {0.6f, 0.6f}, {0.6f, 0.4f, 0.2f, 1}, 24, 6, 1.0f, 4, 1.5f, 0, 1},
        {"Stone", {0.55f, 0.5f, 0.45f, 1}, ShapeRenderer::Circle, {0.3f, 0.3f}, {0.6f, 0.6f, 0.6f, 1}, 26, 7, 0.8f, 3.5f, 1.4f, 0.6f, 1},
        {"Wizard", {0.45f, 0.25f, 0.8f, 1}, ShapeRenderer::Polygon, {0.5f, 0.6f}, {0.95f, 0.75f, 0.25f, 1}, 24, 9, 0.8f, 4, 1.4f, 0.8f, 1},
        {"Shaman", {0.25f, 0.75f, 0.65f, 1}, ShapeRenderer::Ring, {0.45f, 0.45f}, {0.4f, 1.0f, 0.55f, 1}, 28, 15, 0.5f, 1, 1.4f, 1, 0},
        {"IceWizard", {0.55f, 0.85f, 1.0f, 1}, ShapeRenderer::Polygon, {0.5f, 0.6f}, {0.85f, 0.95f, 1.0f, 1}, 24, 7, 0.8f, 4, 1.4f, 0.8f, 1},
    };
    // A value outside the enum gets the nearest end row instead of reading past the table: -1
    // gives Standard.
    return kKinds[std::clamp(int(type), 0, kSpawnerTypeCount - 1)];
}

// What a shooting kind's gun throws: its template, the flight rate (a throw or thrust lasts
// 1 / speed seconds), the spin in degrees per second, and whether its shots carry the ice flag.
struct SoldierShot {
    const char* projectile;
    float speed, spin;
    bool ice;
};

// BuildSoldier asks for a shot only when SoldierShoots is true, so the default case serves the
// gurz bearer alone. A new shooting type without its own case would silently throw the club.
SoldierShot ShotOf(SpawnerType type) {
    switch (type) {
        case SpawnerType::SoldierArrow:
            // A rate of 2.0 means a flight of 0.5 seconds, in which 90 degrees per second turns
            // the projectile by 45 degrees.
            return {content::kSpearTemplate, 2.0f, 90.0f, false};
        case SpawnerType::SoldierStone:
            return {content::kStoneTemplate, 1.6f, 540.0f, false};
        case SpawnerType::SoldierWizard:
            return {content::kTorchTemplate, 1.4f, 360.0f, false};
        case SpawnerType::SoldierIceWizard:
            return {content::kSlingTemplate, 1.8f, 720.0f, true};
        default:  // the gurz bearer's club
            return {content::kBoneMeleeTemplate, 2.5f, 0.0f, false};
    }
}

const vec4 kSkin{1.0f, 0.82f, 0.64f, 1.0f};
const vec4 kLevelGold{1.0f, 0.82f, 0.18f, 1.0f};

}  // namespace

// This mapping also decides who gets a gun, through SoldierShoots. Types not listed, such as the
// sword, axe, shield and spear bearers, fight as melee.
SoldierTypes SoldierTypeOf(SpawnerType type) {
    switch (type) {
        case SpawnerType::SoldierBomb:
            return SoldierTypes::Bomber;
        case SpawnerType::SoldierHammer:
            return SoldierTypes::HammerPush;
        case SpawnerType::SoldierGurz:
            return SoldierTypes::Gurz;
        case SpawnerType::SoldierShaman:
            return SoldierTypes::Shaman;
        case SpawnerType::SoldierArrow:
        case SpawnerType::SoldierStone:
        case SpawnerType::SoldierWizard:
        case SpawnerType::SoldierIceWizard:
            return SoldierTypes::Range;
        default:
            return SoldierTypes::Melee;
    }
}

// Derived from the behaviour type so that gun and behaviour agree. The same five kinds have a
// bullet count above zero in the table; a shooting kind left at 0 there would keep a count of 0 at
// every level.
bool SoldierShoots(SpawnerType type) {
    const SoldierTypes kind = SoldierTypeOf(type);
    return kind == SoldierTypes::Range || kind == SoldierTypes::Gurz;
}

// Levels count from 0 but names count from 1: Sword at level 0 is "Soldier/Sword/L1", and level 7
// is clamped to give "Soldier/Sword/L3", with "/Field" added for the battlefield variant.
std::string SoldierTemplateName(SpawnerType type, int level, bool onField) {
    std::string name = std::string("Soldier/") + KindOf(type).name + "/L" +
                       std::to_string(std::clamp(level, 0, kSoldierLevels - 1) + 1);
    if (onField) name += "/Field";
    return name;
}

GameObject* BuildSoldier(World& world, SpawnerType type, int level, bool onField) {
    const SoldierKind& kind = KindOf(type);
    // Clamped again here because the size, strength, pips and bullets below use the number
    // directly. The body unit s comes to 0.36, 0.4032 and 0.4464 for the three levels.
    level = std::clamp(level, 0, kSoldierLevels - 1);
    // Each merge level is a bigger, stronger soldier with one more gold pip.
    const float s = 0.36f * (1.0f + 0.12f * float(level));
    // The factors are 1.0, 1.6 and 2.2, so a Standard soldier's 30 health becomes 48 and then 66.
    const float grow = 1.0f + 0.6f * float(level);

    GameObject* root = world.CreateObject(SoldierTemplateName(type, level, onField));
    root->SetLayer(engine::Layers::NameToLayer("Soldier"));  // declared with its matrix in content/GameLayers
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(onField ? 0.0f : 1.0f);
    body->SetMass(5.0f);
    body->SetAngularDrag(2.0f);
    auto* contact = root->AddComponent<engine::CircleCollider2D>();
    // Half a body unit, so the collider is s across and grows with the drawn shapes, which are
    // multiples of s too.
    contact->SetRadius(0.5f * s);
    contact->SetBounciness(0.2f);
    root->AddComponent<engine::SphereCollider>()->radius = 0.5f * s;
    // The health component answers the damage interface: it comes before the target marker.
    auto* health = root->AddComponent<SoldierHealthController>();
    root->AddComponent<Target>();
    auto* soldier = root->AddComponent<Soldier>();
    auto* mover = root->AddComponent<AIMoving>();
    auto* pop = root->AddComponent<OpenElasticManuel>();
    pop->firstSize = 0.6f;
    pop->lastSize = 1.0f;
    pop->duration = 0.4f;

    // The visuals sit on a child, so moving or scaling them leaves the colliders on the root
    // alone. The trail, boost icons, carried items and gun hang from the root and do not follow
    // this child.
    GameObject* sprites = world.CreateObject("Sprites", &root->transform());
    auto* animator = sprites->AddComponent<engine::Animator>();
    Transform* at = &sprites->transform();
    // Takes size and position in body units and multiplies both by s, so callers write the same
    // numbers for every level. The corner radius is 0.3 of the shorter side: 0.0756 for the tunic
    // at level 0.
    auto shape = [&](const char* name, ShapeRenderer::Shape kindOf, vec2 size, vec2 local, vec4 color, int order) {
        ShapeRenderer* made = ui::WorldShape(world, name, at, kindOf, size * s, {local * s, 0.0f}, color, order);
        made->cornerRadius = std::min(size.x, size.y) * s * 0.3f;
        return made;
    };
    // Becomes the soldier's spriteList, in the order tunic, head, weapon. The pips and carried
    // items are left out, so whatever is applied to that list does not reach them.
    std::vector<ShapeRenderer*> tinted;
    ShapeRenderer* weapon = shape("Weapon", kind.weapon, kind.weaponSize, {0.55f, 0.15f}, kind.weaponColor, 9);
    if (kind.weapon == ShapeRenderer::Ring) weapon->ringThickness = 0.08f * s;
    // The triangle is 0.5 wide and 0.6 high in body units, the same as weaponSize of both polygon
    // kinds. The points are written out here, so a new size in the table needs new points as well.
    if (kind.weapon == ShapeRenderer::Polygon)
        weapon->points = {{0.0f, 0.35f * s}, {0.25f * s, -0.25f * s}, {-0.25f * s, -0.25f * s}};
    tinted.push_back(shape("Tunic", ShapeRenderer::RoundedRectangle, {0.8f, 0.7f}, {0.0f, -0.2f}, kind.color, 10));
    tinted.push_back(shape("Head", ShapeRenderer::Circle, {0.6f, 0.6f}, {0.0f, 0.35f}, kSkin, 11));
    tinted.push_back(weapon);
    // Level 0 already has one pip, at x -0.25; level 2 has three, at -0.25, 0 and 0.25. A fourth
    // level would put its pip at 0.5 and the row would no longer be centred.
    for (int pip = 0; pip <= level; ++pip)
        shape("LevelPip", ShapeRenderer::Circle, {0.18f, 0.18f}, {-0.25f + 0.25f * float(pip), -0.72f}, kLevelGold, 12);

    ui::WorldLabel(world, "Label", at, {0.0f, -1.05f * s, 0.0f}, std::string(kind.name) + " " + std::to_string(level + 1),
                   0.15f, level > 0 ? kLevelGold : vec4(1.0f), 13, level > 0);

    ShapeRenderer* trail = ui::WorldShape(world, "Trail", &root->transform(), ShapeRenderer::RoundedRectangle,
                                                  {0.35f * s, 1.2f * s}, {0.0f, 0.8f * s, 0.0f},
                                                  vec4(1.0f, 1.0f, 1.0f, 0.25f), 5);

    // Fields not set here keep the standard enemy's look. The bar's size does not depend on s: 70
    // units at the default scale of 0.0058 are about 0.41 world units at every level, and only its
    // height above the body grows.
    UnitBarsLook bars;
    bars.size = {70.0f, 10.0f};
    bars.sortingOrder = 1450;
    bars.armourPlace = ui::At({0.5f, 0.5f}, {-48.0f, 0.0f}, {24.0f, 14.0f});
    bars.armourTextSize = 10.0f;
    BuildUnitBars(world, "HealthBar", at, {0.0f, 0.75f * s, 0.0f}, bars, *health);

    // Boost icons over the head, one per boost kind, shown at the first boost of that kind.
    GameObject* iconsObject = engine::CreateUIObject(world, "BoostIcons", &root->transform());
    // The cast relies on CreateUIObject giving its objects a RectTransform; it would be wrong for
    // one made with a plain CreateObject.
    auto* iconsRect = static_cast<engine::RectTransform*>(&iconsObject->transform());
    iconsRect->SetSizeDelta({60.0f, 20.0f});
    iconsRect->SetLocalPosition({0.0f, 1.45f * s, 0.0f});
    // Maps the 60 by 20 canvas to 0.36 by 0.12 world units, the width of a level 0 body, whatever
    // the level.
    iconsRect->SetLocalScale(glm::vec3(0.006f));
    auto* canvas = iconsObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    // Read from the soldier component, which must therefore be added before this canvas is set up.
    canvas->sortingOrder = soldier->iconParentCanvasFirstOrder;
    // Each icon starts hidden. At 18 wide and 20 apart, the three leave gaps of 2 and take up 58
    // of the canvas's 60 units.
    auto icon = [&](const char* name, float x, vec4 color) {
        GameObject* object = engine::CreateUIObject(world, name, iconsRect);
        auto* rect = static_cast<engine::RectTransform*>(&object->transform());
        rect->SetSizeDelta({18.0f, 18.0f});
        rect->SetAnchoredPosition({x, 0.0f});
        auto* image = object->AddComponent<engine::Image>();
        image->shape = engine::Image::Circle;
        image->color = color;
        image->raycastTarget = false;
        object->SetActive(false);
        return object;
    };
    soldier->healthIconGO = icon("HealthIcon", -20.0f, {0.3f, 0.9f, 0.35f, 1.0f});
    soldier->attackDamageIconGO = icon("DamageIcon", 0.0f, {0.95f, 0.3f, 0.25f, 1.0f});
    soldier->attackSpeedIconGO = icon("AttackSpeedIcon", 20.0f, {0.3f, 0.7f, 1.0f, 1.0f});

    GameObject* carry = world.CreateObject("WeaponPos", &root->transform());
    carry->transform().SetLocalPosition({-0.5f * s, 0.1f * s, 0.0f});
    // The axe is entry 0 of weaponCollectableList and the sword entry 1; code that picks by index
    // depends on this order.
    for (const char* picture : {"CarriedAxe", "CarriedSword"}) {
        ShapeRenderer* made = ui::WorldShape(world, picture, &carry->transform(), ShapeRenderer::Rectangle,
                                                     {0.1f * s, 0.6f * s}, {0, 0, 0}, vec4(0.8f, 0.8f, 0.85f, 1.0f), 12);
        made->gameObject().SetActive(false);
        soldier->weaponCollectableList.emplace_back(&made->gameObject());
    }
    ShapeRenderer* food = ui::WorldShape(world, "CarriedFood", &carry->transform(), ShapeRenderer::Circle,
                                                 {0.3f * s, 0.3f * s}, {0, 0, 0}, vec4(0.95f, 0.45f, 0.2f, 1.0f), 12);
    food->gameObject().SetActive(false);

    if (SoldierShoots(type)) {
        GameObject* gunObject = world.CreateObject("Gun", &root->transform());
        gunObject->transform().SetLocalPosition({0.5f * s, 0.2f * s, 0.0f});
        auto* gun = gunObject->AddComponent<GunRange>();
        // The gun object's own transform is the muzzle, so moving the gun moves the point where
        // shots start.
        gun->projectileSpawnPosTR = &gunObject->transform();
        const SoldierShot shot = ShotOf(type);
        gun->projectileTR = shot.projectile;
        gun->projectileSpeed = shot.speed;
        gun->projectileRotationSpeed = shot.spin;
        gun->icedActive = shot.ice;
        soldier->_gunRange = gun;
    }

    // The wiring comes last because it points at parts made above. It has to be complete before
    // the soldier goes live, and a kind without a gun leaves _gunRange at its default.
    soldier->iconParentCanvas = canvas;
    soldier->soldierTypes = SoldierTypeOf(type);
    soldier->_anim = animator;
    soldier->soldierSpriteParentTR = at;
    for (ShapeRenderer* sprite : tinted) soldier->spriteList.emplace_back(sprite);
    soldier->_rigidbody = body;
    soldier->_collider = contact;
    soldier->aiMoving = mover;
    soldier->soldierHealthController = health;
    soldier->trailGO = &trail->gameObject();
    soldier->weaponPosTR = &carry->transform();
    soldier->foodCollectable = &food->gameObject();
    soldier->maxHealth = kind.health * grow;
    soldier->baseDamage = kind.damage * grow;
    soldier->_attackSpeed = kind.attackSpeed;
    soldier->rangeDistance = kind.range;
    soldier->moveSpeed = kind.speed;
    soldier->expRadius = kind.radius;
    // Shooters gain one bullet per level, so an Arrow soldier at level 2 has 1 + 2 = 3, while a
    // kind with 0 bullets stays at 0.
    soldier->multiBulletCount = kind.bullets + (kind.bullets > 0 ? level : 0);
    soldier->damageColor = {1.0f, 0.35f, 0.35f, 1.0f};
    // Links back the other way: the health component needs its soldier, and the mover needs the
    // animator on the sprites child.
    health->_soldier = soldier;
    mover->animator = animator;
    return root;
}

namespace {
// A namespace-scope object, so registration needs no explicit call. The names come from KindOf,
// whose table is a function-local static built on first use, so it does not depend on the
// initialisation order of other globals.
const engine::Registration kRegisterSoldiers([] {
    for (int i = 0; i < kSpawnerTypeCount; ++i)
        for (int level = 0; level < kSoldierLevels; ++level)
            for (bool onField : {false, true}) {
                // The callback captures type, level and flag by value because it is kept after the
                // loop variables are gone.
                const SpawnerType type = SpawnerType(i);
                engine::Templates::Register(SoldierTemplateName(type, level, onField), [=](World& world) {
                    return BuildSoldier(world, type, level, onField);
                });
            }
});
}  // namespace
