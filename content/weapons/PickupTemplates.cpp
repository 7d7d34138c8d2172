// Pooled reward pickups: banknotes (green notes marked "$"), energy points (blue bolts) and stars
// (yellow stars), each with a jitter anchor that the sprite follows while it shakes.

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/weapons/UprightToCamera.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "flow/Banknote.h"
#include "flow/EnergyPoint.h"
#include "flow/MoneyManager.h"
#include "flow/StarPoint.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec4;

// Pickups sort above flying projectiles (2900) and their hit bursts (2950); the glyph takes the
// next order up so that it stays readable on its shape.
constexpr int kPickupOrder = 3400;

// What sets one pickup apart from another on screen; timing and movement are the same for all and
// are set in BuildPickup.
struct PickupLook {
    ShapeRenderer::Shape shape;
    glm::vec2 size;  // local units, before the pickup's own sprite scale
    vec4 color;
    const char* glyph;
    vec4 glyphColor;
    float glyphSize;
};

// T can be any component with the sprite, speed, duration and shake fields set below. It sits on
// the root, while the visible parts hang on the "Sprite" child, so the shake can move them without
// moving the pickup itself.
template <class T>
GameObject* BuildPickup(World& world, const std::string& name, const PickupLook& look) {
    GameObject* root = world.CreateObject(name);
    GameObject* sprite = world.CreateObject("Sprite", &root->transform());
    sprite->AddComponent<UprightToCamera>();
    auto* shape = sprite->AddComponent<ShapeRenderer>();
    shape->shape = look.shape;
    shape->size = look.size;
    // A fifth of the shorter side: the 2.2 x 1.3 banknote gets corners of 0.26.
    shape->cornerRadius = std::min(look.size.x, look.size.y) * 0.2f;
    shape->color = look.color;
    shape->sortingOrder = kPickupOrder;
    if (look.shape == ShapeRenderer::Polygon) {
        // A five-pointed star fitting the size.
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting at 90 degrees so that one tip points straight
            // up.
            const float angle = 3.14159265f * (0.5f + 0.2f * float(i));
            // Even corners are the tips at half the size, odd ones the notches between them; for
            // the 0.45 star that is 0.225 and 0.099 from the centre.
            const float r = (i % 2 == 0 ? 0.5f : 0.22f);
            shape->points.push_back({std::cos(angle) * r * look.size.x, std::sin(angle) * r * look.size.y});
        }
    }
    auto* glyph = sprite->AddComponent<engine::TextRenderer>();
    glyph->text = look.glyph;
    glyph->fontSize = look.glyphSize;
    glyph->bold = true;
    glyph->color = look.glyphColor;
    glyph->sortingOrder = kPickupOrder + 1;
    // The anchor is a sibling of the sprite, not its child, so moving the sprite towards it does
    // not drag the anchor along.
    GameObject* follow = world.CreateObject("Follow", &root->transform());
    auto* pickup = root->AddComponent<T>();
    pickup->spriteTR = &sprite->transform();
    pickup->spriteFollowTR = &follow->transform();
    pickup->_speed = 12.0f;
    pickup->duration = 0.6f;
    pickup->shakePeriod = 0.05f;
    pickup->shakeBond = {0.06f, 0.06f};
    return root;
}

const PickupLook kBanknote{ShapeRenderer::RoundedRectangle, {2.2f, 1.3f}, {0.36f, 0.8f, 0.38f, 1.0f}, "$",
                           {0.1f, 0.3f, 0.1f, 1.0f}, 1.0f};
const PickupLook kEnergy{ShapeRenderer::Circle, {0.36f, 0.36f}, {0.3f, 0.65f, 1.0f, 1.0f}, "\u26A1",
                         {1.0f, 1.0f, 1.0f, 1.0f}, 0.24f};
// The glyph colour has zero alpha, so only the star shape shows.
const PickupLook kStar{ShapeRenderer::Polygon, {0.45f, 0.45f}, {1.0f, 0.82f, 0.18f, 1.0f}, "",
                       {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f};

// Stays below the looks: globals of one file are initialised in the order they are written, so the
// looks are ready before a builder can use them.
const engine::Registration kRegisterPickups([] {
    using engine::Templates;
    // The three banknotes look and move alike and differ in name only. The name is captured by
    // value because the builder is called after the loop variable is gone.
    for (const char* name : {content::kEnemyBanknoteTemplate, content::kRewardBanknoteTemplate,
                             content::kGoldBanknoteTemplate})
        Templates::Register(name, [name](World& world) { return BuildPickup<Banknote>(world, name, kBanknote); });
    Templates::Register(content::kEnergyTemplate,
                        [](World& world) { return BuildPickup<EnergyPoint>(world, content::kEnergyTemplate, kEnergy); });
    Templates::Register(content::kStarTemplate,
                        [](World& world) { return BuildPickup<StarPoint>(world, content::kStarTemplate, kStar); });
});

}  // namespace

// Hands over template names, not objects; each must match a name registered above.
void content::UsePickupTemplates(MoneyManager& money) {
    money.banknotePrefabForEnemy = kEnemyBanknoteTemplate;
    money.banknotePrefab = kRewardBanknoteTemplate;
    money.spawnMoneyPrefab = kGoldBanknoteTemplate;
    money.energyPrefab = kEnergyTemplate;
    money.starPrefab = kStarTemplate;
}
