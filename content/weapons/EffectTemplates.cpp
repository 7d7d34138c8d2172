// Pooled effects of the battle: the floating number and the three boost labels, the death, heal
// and snow-storm particles (with their crash puffs), the hit particle, the shock wave and the
// lightning bolt and the sprite shadow.

#include <string>

#include <glm/glm.hpp>

#include "content/weapons/UprightToCamera.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/PointText.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Despawner.h"
#include "weapons/LightningEffect.h"
#include "weapons/ShadowPosSetter.h"
#include "weapons/ShockWaveParticle.h"

namespace {

using engine::GameObject;
using engine::World;
using glm::vec4;

// Effects draw above the units of the field (which sort around -2000 to 2100).
constexpr int kEffectOrder = 3000;
// Above kEffectOrder, so numbers stay readable over bursts and rings.
constexpr int kTextOrder = 3200;
// Canvas units per world unit of the floating texts.
constexpr float kTextCanvasScale = 0.01f;

// Builds a world-space canvas with one label stretched over it and returns the label, not the
// canvas. Callers that need the canvas object go through the label's parent, so the label must
// stay its direct child.
engine::Text* TextCanvas(World& world, const std::string& name, engine::Transform* parent, float fontSize) {
    GameObject* canvasObject = engine::CreateUIObject(world, name, parent);
    // The cast relies on CreateUIObject giving its objects a RectTransform in place of a plain
    // Transform.
    auto* rect = static_cast<engine::RectTransform*>(&canvasObject->transform());
    rect->SetSizeDelta({240.0f, 90.0f});
    rect->SetLocalPosition(glm::vec3(0.0f));
    // Layout is done in canvas units and shrunk here: 240 by 90 becomes 2.4 by 0.9 world units,
    // and a font size of 34 about 0.34.
    rect->SetLocalScale(glm::vec3(kTextCanvasScale));
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::WorldSpace;
    canvas->sortingOrder = kTextOrder;
    GameObject* textObject = engine::CreateUIObject(world, "Text", &canvasObject->transform());
    auto* textRect = static_cast<engine::RectTransform*>(&textObject->transform());
    // Anchors at opposite corners with a zero size delta make the label fill the canvas, whatever
    // its size.
    textRect->SetAnchorMin({0.0f, 0.0f});
    textRect->SetAnchorMax({1.0f, 1.0f});
    textRect->SetSizeDelta({0.0f, 0.0f});
    auto* text = textObject->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = true;
    // The floating text must not catch pointer hits meant for what lies behind it.
    text->raycastTarget = false;
    return text;
}

// The floating text: a normal and a critical canvas, each with one label, turned to its camera.
GameObject* BuildPointText(World& world, const std::string& name, const vec4& color) {
    GameObject* root = world.CreateObject(name);
    GameObject* upright = world.CreateObject("Upright", &root->transform());
    // The turning component sits on an object between the root and the canvases, so one component
    // serves both and PointText's root stays a separate transform.
    upright->AddComponent<UprightToCamera>();
    engine::Text* normal = TextCanvas(world, "Canvas", &upright->transform(), 34.0f);
    engine::Text* critical = TextCanvas(world, "CriticalCanvas", &upright->transform(), 42.0f);
    // Hides the whole critical canvas, which is the label's parent, so a new text starts with the
    // normal canvas alone.
    critical->transform().parent()->gameObject().SetActive(false);
    auto* point = root->AddComponent<PointText>();
    point->_color = color;
    point->pointText = normal;
    point->pointCriticalText = critical;
    point->pointCanvas = &normal->transform().parent()->gameObject();
    point->criticalCanvas = &critical->transform().parent()->gameObject();
    return root;
}

// Sets up a one-shot puff: no steady rate, just count dots at once, each living 0.6 s. The dots
// shrink to 30% of their size (0.12 to 0.036) and fade to zero alpha in the same hue. The system
// is returned so that callers can change it, as the timed particle does to make it loop.
engine::ParticleSystem* Burst(GameObject* object, const vec4& color, int count, float speed, float size) {
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->rate = 0.0f;
    particles->burstCount = count;
    particles->speed = speed;
    particles->drag = 2.0f;
    particles->lifetime = 0.6f;
    particles->size = size;
    particles->endSize = size * 0.3f;
    particles->color = color;
    particles->endColor = {color.r, color.g, color.b, 0.0f};
    particles->sortingOrder = kEffectOrder;
    return particles;
}

// A timed particle: a looping effect and a sprite, and a crash puff shown for the last 0.5 s.
GameObject* BuildTimedParticle(World& world, const std::string& name, const vec4& color, float rate) {
    GameObject* root = world.CreateObject(name);
    // Starts from the one-shot setup and turns it into a steady effect. With a lifetime of 0.6 s,
    // a rate of 8 keeps about 5 dots alive and a rate of 16 about 10, besides the burst of 6.
    engine::ParticleSystem* effect = Burst(root, color, 6, 0.8f, 0.12f);
    effect->loop = true;
    effect->rate = rate;
    auto* despawner = root->AddComponent<Despawner>();
    despawner->_particleSystem = effect;
    GameObject* sprite = world.CreateObject("Sprite", &root->transform());
    auto* ring = sprite->AddComponent<engine::ShapeRenderer>();
    ring->shape = engine::ShapeRenderer::Ring;
    ring->size = {0.5f, 0.5f};
    ring->ringThickness = 0.05f;
    ring->color = {color.r, color.g, color.b, 0.6f};
    // One step below the dots, so they draw over the ring.
    ring->sortingOrder = kEffectOrder - 1;
    despawner->spriteGO = sprite;
    // The crash puff needs its own object so that it can be switched on apart from the looping
    // effect on the root. It is switched off here, or its burst would go off together with the
    // main effect.
    GameObject* crash = world.CreateObject("Crash", &root->transform());
    despawner->_particleCrash = Burst(crash, color, 14, 2.0f, 0.1f);
    crash->SetActive(false);
    return root;
}

GameObject* BuildHitParticle(World& world) {
    GameObject* root = world.CreateObject(content::kHitParticleTemplate);
    auto* particle = root->AddComponent<BulletExplosionParticle>();
    particle->expParticle = Burst(root, {1.0f, 0.62f, 0.2f, 1.0f}, 12, 2.5f, 0.12f);
    // Enabling the object does not start this burst; it waits until it is played explicitly. The
    // timed particles leave this setting untouched.
    particle->expParticle->playOnEnable = false;
    return root;
}

GameObject* BuildShockWave(World& world) {
    GameObject* root = world.CreateObject(content::kShockWaveTemplate);
    auto* ring = root->AddComponent<engine::ShapeRenderer>();
    ring->shape = engine::ShapeRenderer::Ring;
    // One unit across, so the root's scale reads directly as the ring's diameter in world units.
    ring->size = {1.0f, 1.0f};
    ring->ringThickness = 0.06f;
    ring->color = {0.9f, 0.95f, 1.0f, 0.7f};
    ring->sortingOrder = kEffectOrder;
    root->AddComponent<ShockWaveParticle>();
    return root;
}

GameObject* BuildLightning(World& world) {
    GameObject* root = world.CreateObject(content::kLightningTemplate);
    GameObject* bolt = world.CreateObject("Bolt", &root->transform());
    auto* shape = bolt->AddComponent<engine::ShapeRenderer>();
    // A thin bar along the local x axis, 2 units long. It sits on a child, so it can be moved,
    // turned or stretched without touching the root.
    shape->size = {2.0f, 0.08f};
    shape->color = {0.75f, 0.85f, 1.0f, 0.9f};
    shape->sortingOrder = kEffectOrder;
    root->AddComponent<LightningEffect>();
    return root;
}

// A soft dark ellipse lying on the ground, hidden until it is placed.
GameObject* BuildShadow(World& world) {
    GameObject* root = world.CreateObject(content::kShadowTemplate);
    auto* sprite = root->AddComponent<engine::ShapeRenderer>();
    sprite->shape = engine::ShapeRenderer::Circle;
    // The unequal sides squash the circle into the ellipse.
    sprite->size = {1.0f, 0.6f};
    sprite->color = {0.0f, 0.0f, 0.0f, 0.35f};
    sprite->sortingOrder = kEffectOrder - 10;
    // Only the renderer is disabled. The object stays active, so ShadowPosSetter can still run and
    // switch the sprite on through the reference it gets below.
    sprite->SetEnabled(false);
    root->AddComponent<ShadowPosSetter>()->shadowSprite = sprite;
    return root;
}

// Ties each template name to its builder. Builders that take more than the world are wrapped in
// lambdas that fix the other arguments, and the name is passed again so that the root object
// carries its template's name.
const engine::Registration kRegisterEffects([] {
    using engine::Templates;
    Templates::Register(content::kPointTextTemplate,
                        [](World& world) { return BuildPointText(world, content::kPointTextTemplate, vec4(1.0f)); });
    // The four floating texts share one builder and differ only in name and colour.
    Templates::Register(content::kExtraHealthTextTemplate, [](World& world) {
        return BuildPointText(world, content::kExtraHealthTextTemplate, {0.4f, 1.0f, 0.45f, 1.0f});
    });
    Templates::Register(content::kExtraDamageTextTemplate, [](World& world) {
        return BuildPointText(world, content::kExtraDamageTextTemplate, {1.0f, 0.45f, 0.35f, 1.0f});
    });
    Templates::Register(content::kExtraAttackSpeedTextTemplate, [](World& world) {
        return BuildPointText(world, content::kExtraAttackSpeedTextTemplate, {0.45f, 0.75f, 1.0f, 1.0f});
    });
    Templates::Register(content::kDeadParticleTemplate, [](World& world) {
        return BuildTimedParticle(world, content::kDeadParticleTemplate, {0.55f, 0.55f, 0.6f, 1.0f}, 8.0f);
    });
    Templates::Register(content::kHealthParticleTemplate, [](World& world) {
        return BuildTimedParticle(world, content::kHealthParticleTemplate, {0.35f, 1.0f, 0.45f, 1.0f}, 10.0f);
    });
    // Twice the rate of the death particle, for a denser effect.
    Templates::Register(content::kSnowStormTemplate, [](World& world) {
        return BuildTimedParticle(world, content::kSnowStormTemplate, {0.85f, 0.95f, 1.0f, 1.0f}, 16.0f);
    });
    Templates::Register(content::kHitParticleTemplate, BuildHitParticle);
    Templates::Register(content::kShockWaveTemplate, BuildShockWave);
    Templates::Register(content::kLightningTemplate, BuildLightning);
    Templates::Register(content::kShadowTemplate, BuildShadow);
});

}  // namespace

// Gives the spawner template names and creates no objects. The hit particle, shock wave and
// lightning are registered above but not assigned here; the ball builders, for instance, name the
// hit particle themselves. A new effect that the spawner should use needs both a registration and
// a line here.
void content::UseEffectTemplates(BulletSpawnManager& spawner) {
    spawner.pointText_TR = kPointTextTemplate;
    spawner.pointTextExtraHealth_TR = kExtraHealthTextTemplate;
    spawner.pointTextExtraDamage_TR = kExtraDamageTextTemplate;
    spawner.pointTextExtraAttackSpeed_TR = kExtraAttackSpeedTextTemplate;
    spawner.deadParticle_TR = kDeadParticleTemplate;
    spawner.healthParticle_TR = kHealthParticleTemplate;
    spawner.snowStorm_TR = kSnowStormTemplate;
    spawner.shadowTR = kShadowTemplate;
}
