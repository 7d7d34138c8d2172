// The support lobs: an armour plate (a blue shield with a bright rim), a gold coin, a soup bowl and
// a steak, each a kinematic body with a trigger sphere (the field's edge takes a stray one back)
// and no contact hits; the healing and armour lobs land in a pale sparkle.

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "uikit/UiFactory.h"
#include "weapons/ArmorProjectile.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/GoldProjectile.h"
#include "weapons/SoupProjectile.h"
#include "weapons/SteakProjectile.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec4;

constexpr int kLobOrder = 2950;  // above the hero and the wall, under the effects

struct Look {
    ShapeRenderer::Shape shape;
    glm::vec2 size;
    vec4 fill;
    vec4 rim;
};

template <class T>
T* BuildLob(World& world, const char* name, const Look& look, bool landsInSparkle) {
    GameObject* root = world.CreateObject(name);
    ui::WorldShape(world, "Rim", &root->transform(), look.shape, look.size + glm::vec2(0.06f), {0.0f, 0.0f, 0.0f},
                   look.rim, kLobOrder);
    ui::WorldShape(world, "Body", &root->transform(), look.shape, look.size, {0.0f, 0.0f, 0.0f}, look.fill,
                   kLobOrder + 1);
    // A light mark off the centre shows the spin.
    ui::WorldShape(world, "Mark", &root->transform(), ShapeRenderer::Circle, look.size * 0.28f,
                   {look.size.x * 0.22f, look.size.y * 0.18f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.75f}, kLobOrder + 2);

    auto* rigid = root->AddComponent<engine::Rigidbody>();
    rigid->isKinematic = true;
    rigid->useGravity = false;
    auto* contact = root->AddComponent<engine::SphereCollider>();
    contact->radius = 0.18f;
    contact->isTrigger = true;
    root->SetLayerRecursively(engine::Layers::NameToLayer("Projectile"));
    auto* lob = root->AddComponent<T>();
    lob->_rigidBody = rigid;
    lob->_collider = contact;
    if (landsInSparkle) lob->hitParticleTR = content::kSupportParticleTemplate;
    return lob;
}

// The healing lobs bring 8 % of the target's maximum health unless their thrower says otherwise
// (the healing support gun throws soup through the armour gun's spawn, which leaves it as is).
constexpr float kTemplateHeal = 8.0f;

GameObject* BuildSparkle(World& world) {
    GameObject* root = world.CreateObject(content::kSupportParticleTemplate);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->playOnEnable = false;
    particles->rate = 0.0f;
    particles->burstCount = 16;
    particles->speed = 1.6f;
    particles->drag = 2.0f;
    particles->lifetime = 0.7f;
    particles->size = 0.1f;
    particles->endSize = 0.02f;
    particles->color = {0.85f, 0.95f, 1.0f, 1.0f};
    particles->endColor = {0.55f, 0.8f, 1.0f, 0.0f};
    particles->sortingOrder = kLobOrder + 10;
    root->AddComponent<BulletExplosionParticle>()->expParticle = particles;
    return root;
}

const engine::Registration kRegisterSupportLobs([] {
    using engine::Templates;
    Templates::Register(content::kArmorLobTemplate, [](World& world) {
        return &BuildLob<ArmorProjectile>(world, content::kArmorLobTemplate,
                                          {ShapeRenderer::RoundedRectangle, {0.36f, 0.42f}, {0.36f, 0.6f, 0.95f, 1.0f},
                                           {0.9f, 0.95f, 1.0f, 1.0f}},
                                          true)
                    ->gameObject();
    });
    Templates::Register(content::kGoldLobTemplate, [](World& world) {
        return &BuildLob<GoldProjectile>(world, content::kGoldLobTemplate,
                                         {ShapeRenderer::Circle, {0.38f, 0.38f}, {1.0f, 0.8f, 0.2f, 1.0f},
                                          {0.7f, 0.45f, 0.05f, 1.0f}},
                                         false)
                    ->gameObject();
    });
    Templates::Register(content::kSoupLobTemplate, [](World& world) {
        auto* soup = BuildLob<SoupProjectile>(world, content::kSoupLobTemplate,
                                              {ShapeRenderer::Circle, {0.38f, 0.3f}, {0.95f, 0.55f, 0.25f, 1.0f},
                                               {0.95f, 0.95f, 0.9f, 1.0f}},
                                              true);
        soup->healthRegenAmount = kTemplateHeal;
        return &soup->gameObject();
    });
    Templates::Register(content::kSteakLobTemplate, [](World& world) {
        auto* steak = BuildLob<SteakProjectile>(world, content::kSteakLobTemplate,
                                                {ShapeRenderer::RoundedRectangle, {0.44f, 0.3f},
                                                 {0.6f, 0.25f, 0.2f, 1.0f}, {0.95f, 0.85f, 0.75f, 1.0f}},
                                                true);
        steak->healthRegenAmount = kTemplateHeal;
        return &steak->gameObject();
    });
    Templates::Register(content::kSupportParticleTemplate, BuildSparkle);
});

}  // namespace
