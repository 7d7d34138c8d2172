/*
 * Builds the ability pickup, a ring, an orb and a mark stacked by draw order under one root that
 * carries the CollectableAbility, and registers the builder at static initialisation, so the
 * pickup can be created by name.
 */
#include "content/board/CollectableTemplates.h"

#include "board/CollectableAbility.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ShapeRenderer;

// Above the field's units, below the HUD.
constexpr int kOrbOrder = 2950;

GameObject* BuildAbilityPickup(engine::World& world) {
    GameObject* root = world.CreateObject(kAbilityPickupTemplate);
    ShapeRenderer* halo = ui::WorldShape(world, "Halo", &root->transform(), ShapeRenderer::Ring, {0.62f, 0.62f},
                                         {0, 0, 0}, {1.0f, 0.85f, 0.3f, 0.8f}, kOrbOrder);
    // WorldShape returns the renderer, which is kept only to set the ring's thickness.
    halo->ringThickness = 0.05f;
    ui::WorldShape(world, "Orb", &root->transform(), ShapeRenderer::Circle, {0.36f, 0.36f}, {0, 0, 0},
                   {1.0f, 0.65f, 0.15f, 1.0f}, kOrbOrder + 1);
    ui::WorldLabel(world, "Mark", &root->transform(), {0.0f, 0.0f, 0.0f}, "\u26A1", 0.24f, {1.0f, 1.0f, 0.85f, 1.0f},
                   kOrbOrder + 2, true);
    auto* ability = root->AddComponent<CollectableAbility>();
    // The projectile is given as the bolt's template constant from the weapon templates, so no
    // bolt is created while the pickup is built.
    ability->projectileTR = kBoltTemplate;
    ability->bulletCount = 3;
    return root;
}

const engine::Registration kRegisterAbilityPickup([] {
    engine::Templates::Register(kAbilityPickupTemplate, BuildAbilityPickup);
});

}  // namespace

}  // namespace content
