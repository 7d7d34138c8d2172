// Pooled unit projectiles: the soldiers' throws and thrusts and the boss weapon's orb, and the hit
// particles they show. Each is drawn from shapes along its up axis in its own colours: a grey
// stone, a pale blue ice shard, a yellow banana, a white bone, a violet orb with a gold ring and a
// violet trail, a long spear with a steel point, a burning torch that trails sparks, a white bone
// club and a steel-tipped thrusting spear.

#include <glm/glm.hpp>

#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "weapons/BananaProjectile.h"
#include "weapons/BoneProjectile.h"
#include "weapons/BoneProjectileMelee.h"
#include "weapons/BossProjectile.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/SlingProjectile.h"
#include "weapons/SpearProjectile.h"
#include "weapons/SpearProjectileMelee.h"
#include "weapons/StoneProjectile.h"
#include "weapons/TorchProjectile.h"

namespace {

using content::kProjectileOrder;
using content::Part;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec4;

// Base order of this file's shapes: details go 1 or 2 above it, trails 1 below, hit bursts 50
// above.
constexpr int kOrder = kProjectileOrder;

// Unit throws and thrusts always end by themselves and hit on arrival, never by contact.
template <class T>
T* Shot(GameObject* root, const char* hitParticle) {
    // Builders call this after adding their parts, because the layer is set on the tree as it
    // stands at that moment; a child added later would miss the "Projectile" layer.
    T* made = content::ContactlessProjectile<T>(root);
    // The name of the burst template to show on a hit, not an object; it has to be a registered
    // template.
    made->hitParticleTR = hitParticle;
    return made;
}

GameObject* BuildStone(World& world) {
    GameObject* root = world.CreateObject(content::kStoneTemplate);
    Part(world, root, "Stone", ShapeRenderer::Circle, {0.24f, 0.24f}, {0, 0}, {0.55f, 0.53f, 0.5f, 1}, kOrder);
    // The chip lies wholly inside the stone: its centre is about 0.064 out and its radius 0.045,
    // which makes 0.109 against the stone's 0.12.
    Part(world, root, "Chip", ShapeRenderer::Circle, {0.09f, 0.09f}, {0.045f, 0.045f}, {0.78f, 0.76f, 0.72f, 1},
         kOrder + 1);
    Shot<StoneProjectile>(root, content::kStoneDustTemplate);
    return root;
}

GameObject* BuildIceShard(World& world) {
    GameObject* root = world.CreateObject(content::kSlingTemplate);
    ShapeRenderer* shard = Part(world, root, "Shard", ShapeRenderer::Polygon, {1, 1}, {0, 0}, {0.6f, 0.85f, 1, 1}, kOrder);
    // A diamond 0.18 wide and 0.4 long, its long axis along the up axis. The part's size is 1 x 1,
    // so these corners give the real measures.
    shard->points = {{0.0f, 0.2f}, {0.09f, 0.0f}, {0.0f, -0.2f}, {-0.09f, 0.0f}};
    Part(world, root, "Core", ShapeRenderer::Circle, {0.07f, 0.07f}, {0, 0}, {1, 1, 1, 1}, kOrder + 1);
    // The trail emits from the root itself. At 30 dots a second, each living 0.35 s, about 10 are
    // visible at once.
    content::Trail(root, {0.7f, 0.9f, 1.0f, 0.7f}, 0.06f, 30.0f);
    Shot<SlingProjectile>(root, content::kIceBurstTemplate);
    return root;
}

GameObject* BuildBanana(World& world) {
    GameObject* root = world.CreateObject(content::kBananaTemplate);
    // The banana is drawn as a whole thick ring, with the brown tip laid over its upper edge.
    ShapeRenderer* arc = Part(world, root, "Banana", ShapeRenderer::Ring, {0.32f, 0.32f}, {0, 0}, {1, 0.88f, 0.25f, 1}, kOrder);
    arc->ringThickness = 0.07f;
    Part(world, root, "Tip", ShapeRenderer::Circle, {0.06f, 0.06f}, {0.0f, 0.15f}, {0.4f, 0.28f, 0.1f, 1}, kOrder + 1);
    Shot<BananaProjectile>(root, content::kStoneDustTemplate);
    return root;
}

// The shaft spans `length`, and a knob sits at each of its four corners, so the bone ends up a
// little longer than asked. For 0.32 x 0.08 the knobs are 0.088 wide at (+-0.04, +-0.16), which
// makes about 0.41 from end to end.
void AddBone(World& world, GameObject* root, float length, float width) {
    const vec4 bone{0.96f, 0.94f, 0.86f, 1};
    Part(world, root, "Shaft", ShapeRenderer::RoundedRectangle, {width, length}, {0, 0}, bone, kOrder);
    for (float end : {-0.5f, 0.5f})
        for (float side : {-0.5f, 0.5f})
            Part(world, root, "Knob", ShapeRenderer::Circle, {width * 1.1f, width * 1.1f},
                 {side * width, end * length}, bone, kOrder);
}

// A bone of `length` x `width`, thrown or swung as T.
template <class T>
GameObject* BuildBoneLike(World& world, const char* name, float length, float width) {
    // T alone decides whether the bone is thrown or swung; shape and hit dust are shared.
    GameObject* root = world.CreateObject(name);
    AddBone(world, root, length, width);
    Shot<T>(root, content::kStoneDustTemplate);
    return root;
}

GameObject* BuildBossOrb(World& world) {
    GameObject* root = world.CreateObject(content::kBossProjectileTemplate);
    Part(world, root, "Orb", ShapeRenderer::Circle, {0.32f, 0.32f}, {0, 0}, {0.55f, 0.2f, 0.85f, 1}, kOrder);
    // The ring is 0.08 wider than the orb, 0.04 on each side, the same as its thickness, so it
    // frames the orb instead of covering it. Change the three numbers together.
    ShapeRenderer* ring = Part(world, root, "Ring", ShapeRenderer::Ring, {0.4f, 0.4f}, {0, 0}, {1, 0.8f, 0.2f, 1}, kOrder + 1);
    ring->ringThickness = 0.04f;
    content::Trail(root, {0.7f, 0.35f, 1.0f, 0.8f}, 0.12f, 40.0f);
    Shot<BossProjectile>(root, content::kEnemyShotBurstTemplate);
    return root;
}

// `length` is the shaft alone, centred on the root. The steel point starts at the shaft's front
// end and adds 0.14, so a 0.55 spear reaches from -0.275 to 0.415 along the up axis.
void AddSpear(World& world, GameObject* root, float length) {
    Part(world, root, "Shaft", ShapeRenderer::Rectangle, {0.04f, length}, {0, 0}, {0.6f, 0.42f, 0.22f, 1}, kOrder);
    ShapeRenderer* point = Part(world, root, "Point", ShapeRenderer::Polygon, {1, 1}, {0.0f, length * 0.5f},
                                {0.8f, 0.84f, 0.9f, 1}, kOrder + 1);
    point->points = {{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.0f, 0.14f}};
}

// A spear of `length`, thrown or thrust as T.
template <class T>
GameObject* BuildSpearLike(World& world, const char* name, float length) {
    GameObject* root = world.CreateObject(name);
    AddSpear(world, root, length);
    // Spears show the same hit particle as the bolts and the hero's shots, not one of the bursts
    // built below.
    Shot<T>(root, content::kHitParticleTemplate);
    return root;
}

// The handle reaches from -0.23 up to 0.07 and the flame starts at 0, so they overlap and leave no
// gap. Orders rise from handle to flame to core, to keep the bright core on top.
GameObject* BuildTorch(World& world) {
    GameObject* root = world.CreateObject(content::kTorchTemplate);
    Part(world, root, "Handle", ShapeRenderer::Rectangle, {0.06f, 0.3f}, {0.0f, -0.08f}, {0.45f, 0.28f, 0.12f, 1}, kOrder);
    Part(world, root, "Flame", ShapeRenderer::Circle, {0.18f, 0.22f}, {0.0f, 0.11f}, {1, 0.55f, 0.1f, 1}, kOrder + 1);
    Part(world, root, "Core", ShapeRenderer::Circle, {0.08f, 0.11f}, {0.0f, 0.1f}, {1, 0.92f, 0.4f, 1}, kOrder + 2);
    // The sparks come from the root's origin, near the foot of the flame, and draw behind the
    // torch.
    content::Trail(root, {1.0f, 0.5f, 0.1f, 0.9f}, 0.08f, 45.0f);
    Shot<TorchProjectile>(root, content::kFireBurstTemplate);
    return root;
}

// A hit particle: a burst of `count` dots that fly apart and fade, shown for 1 s.
GameObject* BuildBurst(World& world, const char* name, vec4 color, int count, float speed, float size) {
    // FadingDots gives the look: dots shrink to a fifth of `size` and fade to zero alpha in 0.55
    // s, well within the second the burst is shown. The settings below turn that system into a
    // single puff.
    GameObject* root = world.CreateObject(name);
    engine::ParticleSystem* particles = content::FadingDots(root, color, size, 0.55f, kOrder + 50);
    // Enabling a pooled burst must not set it off by itself; the system is handed to
    // BulletExplosionParticle through expParticle instead.
    particles->playOnEnable = false;
    particles->loop = false;
    // With no steady rate, all dots come from the one burst of `count`.
    particles->rate = 0.0f;
    particles->burstCount = count;
    particles->speed = speed;
    // Drag slows the dots after the start, so they do not keep flying at full `speed`.
    particles->drag = 2.5f;
    root->AddComponent<BulletExplosionParticle>()->expParticle = particles;
    return root;
}

// Builders that take only the world are registered as they are; those with more parameters are
// wrapped in a lambda that fills in name and measures. The name passed to a builder has to be the
// one it is registered under.
const engine::Registration kRegisterUnitProjectiles([] {
    using engine::Templates;
    Templates::Register(content::kStoneTemplate, BuildStone);
    Templates::Register(content::kSlingTemplate, BuildIceShard);
    Templates::Register(content::kBananaTemplate, BuildBanana);
    Templates::Register(content::kBoneTemplate, [](World& world) {
        return BuildBoneLike<BoneProjectile>(world, content::kBoneTemplate, 0.32f, 0.08f);
    });
    Templates::Register(content::kBossProjectileTemplate, BuildBossOrb);
    Templates::Register(content::kSpearTemplate,
                        [](World& world) { return BuildSpearLike<SpearProjectile>(world, content::kSpearTemplate, 0.55f); });
    Templates::Register(content::kTorchTemplate, BuildTorch);
    // The swung bone is bigger than the thrown one: 0.5 x 0.11 with 0.121 knobs, about 0.62 from
    // end to end.
    Templates::Register(content::kBoneMeleeTemplate, [](World& world) {
        return BuildBoneLike<BoneProjectileMelee>(world, content::kBoneMeleeTemplate, 0.5f, 0.11f);
    });
    // The thrusting spear's tip reaches 0.375 + 0.14 = 0.515 ahead of the root, 0.1 further than
    // the thrown one's.
    Templates::Register(content::kSpearMeleeTemplate, [](World& world) {
        return BuildSpearLike<SpearProjectileMelee>(world, content::kSpearMeleeTemplate, 0.75f);
    });
    // Shared by the stone, the banana and both bones, so a change here shows on all of them.
    Templates::Register(content::kStoneDustTemplate, [](World& world) {
        return BuildBurst(world, content::kStoneDustTemplate, {0.7f, 0.66f, 0.6f, 1}, 10, 1.8f, 0.1f);
    });
    // The torch's burst has the most, fastest and largest dots of the four: 22 dots that shrink
    // from 0.16 to 0.032.
    Templates::Register(content::kFireBurstTemplate, [](World& world) {
        return BuildBurst(world, content::kFireBurstTemplate, {1.0f, 0.45f, 0.08f, 1}, 22, 3.2f, 0.16f);
    });
    Templates::Register(content::kIceBurstTemplate, [](World& world) {
        return BuildBurst(world, content::kIceBurstTemplate, {0.75f, 0.92f, 1.0f, 1}, 12, 2.2f, 0.1f);
    });
    // The boss orb's burst, violet to match the orb.
    Templates::Register(content::kEnemyShotBurstTemplate, [](World& world) {
        return BuildBurst(world, content::kEnemyShotBurstTemplate, {0.75f, 0.2f, 0.9f, 1}, 14, 2.4f, 0.12f);
    });
});

}  // namespace
