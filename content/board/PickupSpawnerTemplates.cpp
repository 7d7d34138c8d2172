/*
 * Builds the five pickup products and registers each under its template name. BuildProduct makes
 * what they share: a root with the product component and a disabled trigger circle, and a child
 * picture with the animation components. The thin builders after it add what differs, such as
 * weapon values, a soldier template or a sprite reference. Each product gets pointers to its own
 * collider and animations, so it can drive them without searching for them.
 */
#include "content/board/PickupSpawnerTemplates.h"

#include <string>

#include "board/Axe.h"
#include "board/Elite.h"
#include "board/Food.h"
#include "board/Gold.h"
#include "board/Sword.h"
#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using glm::vec4;

// Above the field's units, below the HUD.
constexpr int kProductOrder = 2900;

// The glyph is a plain pointer that is not copied here, so it should point to a string literal.
struct Look {
    vec4 color;
    const char* glyph;
};

/// The product's root with its touch circle (off) and its picture, which pops and bobs.
template <class Product>
Product* BuildProduct(engine::World& world, const char* name, const Look& look, engine::ShapeRenderer** sprite) {
    // Product must have the members `_collider`, `_elasticManuel` and `_upDownAnimManuel`.
    // `sprite` is an optional output for the disc's renderer; pass nullptr when the product keeps
    // no reference to it.
    GameObject* root = world.CreateObject(name);
    auto* product = root->AddComponent<Product>();
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    // Slightly larger than the picture: the disc is 0.42 across, so the circle reaches 0.04 beyond
    // its edge.
    collider->SetRadius(0.25f);
    collider->SetIsTrigger(true);
    collider->SetEnabled(false);
    product->_collider = collider;

    // The picture is a separate child so that its animation moves the disc and the mark together
    // and leaves the root, with its touch circle, in place.
    GameObject* picture = world.CreateObject("Picture", &root->transform());
    ShapeRenderer* body = ui::WorldShape(world, "Body", &picture->transform(), ShapeRenderer::Circle, {0.42f, 0.42f},
                                         {0, 0, 0}, look.color, kProductOrder);
    ui::WorldLabel(world, "Mark", &picture->transform(), {0.0f, 0.0f, 0.0f}, look.glyph, 0.24f, {1, 1, 1, 1},
                   kProductOrder + 1, true);
    product->_elasticManuel = picture->AddComponent<ElasticManuel>();
    auto* bob = picture->AddComponent<UpDownAnimManuel>();
    bob->lastPos = 0.06f;
    product->_upDownAnimManuel = bob;
    if (sprite) *sprite = body;
    return product;
}

/// A weapon product: `attackSpeed` and `attackDamage` become the taking soldier's.
template <class Weapon>
GameObject* BuildWeapon(engine::World& world, const char* name, const Look& look, float attackSpeed,
                        float attackDamage) {
    // Weapon also needs `weaponSprite`, `attackSpeed` and `attackDamage`; the sprite is the same
    // disc that shows the product on the field.
    ShapeRenderer* sprite = nullptr;
    Weapon* weapon = BuildProduct<Weapon>(world, name, look, &sprite);
    weapon->weaponSprite = sprite;
    weapon->attackSpeed = attackSpeed;
    weapon->attackDamage = attackDamage;
    return &weapon->gameObject();
}

// Speed times damage is 14.4 for both weapons (0.8 * 18 here, 1.2 * 12 for the sword), so changing
// one number alone shifts the balance between them.
GameObject* BuildAxe(engine::World& world) {
    return BuildWeapon<Axe>(world, kAxePickupTemplate, {{0.55f, 0.45f, 0.4f, 1.0f}, "\u2692"}, 0.8f, 18.0f);
}

GameObject* BuildSword(engine::World& world) {
    return BuildWeapon<Sword>(world, kSwordPickupTemplate, {{0.6f, 0.7f, 0.85f, 1.0f}, "\u2694"}, 1.2f, 12.0f);
}

GameObject* BuildElite(engine::World& world) {
    Elite* elite = BuildProduct<Elite>(world, kElitePickupTemplate, {{0.85f, 0.3f, 0.85f, 1.0f}, "\u2605"}, nullptr);
    // Soldier levels count from zero, hence the minus one for the top level. Only the template's
    // name is stored; no soldier is made here.
    elite->_soldierPrefab = SoldierTemplateName(SpawnerType::SoldierSword, kSoldierLevels - 1, true);
    return &elite->gameObject();
}

GameObject* BuildFood(engine::World& world) {
    ShapeRenderer* sprite = nullptr;
    Food* food = BuildProduct<Food>(world, kFoodPickupTemplate, {{0.9f, 0.45f, 0.3f, 1.0f}, "\u2665"}, &sprite);
    food->collectSprite = sprite;
    return &food->gameObject();
}

// Gold needs nothing beyond the shared parts, so it sets no fields of its own.
GameObject* BuildGold(engine::World& world) {
    Gold* gold = BuildProduct<Gold>(world, kGoldPickupTemplate, {{0.95f, 0.78f, 0.2f, 1.0f}, "$"}, nullptr);
    return &gold->gameObject();
}

// A product can be made by name only if it is listed here; a new one needs its name constant, a
// builder and a line in this list.
const engine::Registration kRegisterProducts([] {
    engine::Templates::Register(kAxePickupTemplate, BuildAxe);
    engine::Templates::Register(kSwordPickupTemplate, BuildSword);
    engine::Templates::Register(kElitePickupTemplate, BuildElite);
    engine::Templates::Register(kFoodPickupTemplate, BuildFood);
    engine::Templates::Register(kGoldPickupTemplate, BuildGold);
});

}  // namespace

}  // namespace content
