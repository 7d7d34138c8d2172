// The ball arena's pieces, drawn from shapes. A gun block is a rounded square in its kind's
// colour with a barrel on top (its weapon sprite) and one dot per level, a level label shown
// while the shop is open, a glow ring while held and a small gun icon that pops at every shot;
// each of its two levels carries one of the game's volley guns (cannons for the cannon block,
// catapults for the catapult block) reaching the whole field. A ball is a shiny disc with a solid
// collider and a pulse collider (a trigger between pulses) for getting unstuck. Every piece is
// also a shop offer with a price ticket.

#include "content/arena/ArenaTemplates.h"

#include <string>

#include <glm/glm.hpp>

#include "arena/Ball.h"
#include "arena/ItemGun.h"
#include "arena/SelectableItem.h"
#include "arena/YellowBallProjectile.h"
#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "flow/OpenElasticManuel.h"
#include "flow/ScaleAnimation.h"
#include "flow/SelfClose.h"
#include "uikit/UiFactory.h"
#include "weapons/GunCannonBall.h"
#include "weapons/GunCatapult.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
using glm::vec4;

constexpr int kPieceOrder = 510;  // a block's body at rest (520 while held), its barrel one above
constexpr int kTicketOrder = 540;

/// The numbers of one level of a block's gun.
struct ArenaGunDef {
    float damage;          ///< points per shot
    int bulletCount;       ///< shots per ball hit
    float explosionRadius; ///< splash, world units; 0: one target
};

// The volley guns measure their rectangle from the gun to the field, which lies far off the
// arena (at world x = 60): the reach covers all of it, so a block fires at the enemy nearest it.
constexpr float kReachX = 80.0f;     // world units along the field's walk
constexpr float kReachY = 3.0f;      // across the three lanes
constexpr float kShotRange = 12.0f;  // with the speed: about half a second from the arena to the field
constexpr float kShotSpeed = 3.0f;
constexpr float kShotSpin = 360.0f;  // degrees per second

/// A piece's object is named after its template without the folder ("CannonBlock"), so a state
/// dump's paths read plainly.
std::string PieceName(const std::string& templateName) { return templateName.substr(templateName.rfind('/') + 1); }

GameObject* Child(World& world, const std::string& name, GameObject* parent, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject* object = world.CreateObject(name, &parent->transform());
    object->transform().SetLocalPosition(at);
    return object;
}

/// The price ticket under an offer: hidden until the offer shows it.
void PriceTicket(World& world, GameObject* root, SelectableItem* offer, float below) {
    GameObject* ticket = Child(world, "CostTicket", root, {0.0f, -below, 0.0f});
    ui::RoundedShape(world, "Back", &ticket->transform(), ShapeRenderer::RoundedRectangle, {0.72f, 0.3f}, {0, 0, 0},
                     {0.2f, 0.16f, 0.1f, 0.95f}, kTicketOrder);
    offer->costText = ui::WorldLabel(world, "CostText", &ticket->transform(), {0.0f, 0.0f, 0.0f}, "10", 0.22f,
                                     {1.0f, 1.0f, 1.0f, 1.0f}, kTicketOrder + 1);
    offer->costTicketGO = ticket;
    ticket->SetActive(false);
}

/// The piece's root, whose collider the pointer picks, on "Draggable"; its looks on "Board", which
/// only the main camera draws (the field's camera leaves it out).
void DraggableLayers(GameObject* root) {
    root->SetLayerRecursively(engine::Layers::NameToLayer("Board"));
    root->SetLayer(engine::Layers::NameToLayer("Draggable"));
}

template <class Gun>
Gun* BlockGun(World& world, GameObject* root, ItemGun* block, int level, const ArenaGunDef& def) {
    GameObject* object = Child(world, "Gun" + std::to_string(level), root);
    GameObject* passBy = Child(world, "PassBy", object, {0.0f, 0.7f, 0.0f});
    auto* gun = object->AddComponent<Gun>();
    gun->itemGun = block;
    gun->projectileSpawnPosTR = &object->transform();
    gun->projectileSpawnPosListTR.emplace_back(&passBy->transform());
    gun->projectileTR = content::kCannonBallTemplate;  // a ball hit hands over its own template
    gun->prjectileDamage = def.damage;
    gun->bulletCount = def.bulletCount;
    gun->explosionRadius = def.explosionRadius;
    gun->attackRange = kShotRange;
    gun->projectileSpeed = kShotSpeed;
    gun->projectileRotationSpeed = kShotSpin;
    gun->attackRange_X = kReachX;
    gun->attackRange_Y = kReachY;
    return gun;
}

/// One level's look: body (pulsing, animated), barrel, level dots, level label and gun icon.
void BlockLevel(World& world, GameObject* root, ItemGun* block, int level, const vec4& color, glm::vec2 barrel) {
    const float h = content::kArenaBlockHalf;
    GameObject* sprite = Child(world, "Level" + std::to_string(level), root);
    block->itemSpriteList.emplace_back(sprite);

    ShapeRenderer* body = ui::RoundedShape(world, "Body", &sprite->transform(), ShapeRenderer::RoundedRectangle,
                                           {2 * h, 2 * h}, {0, 0, 0}, color * (level == 0 ? 1.0f : 0.8f), kPieceOrder);
    body->color.a = 1.0f;
    auto* pulse = body->gameObject().AddComponent<ScaleAnimation>();
    pulse->SetEnabled(false);
    block->itemScaleAnimList.emplace_back(&body->gameObject());
    block->itemAnimList.emplace_back(body->gameObject().AddComponent<engine::Animator>());

    ShapeRenderer* weapon = ui::WorldShape(world, "Barrel", &sprite->transform(), ShapeRenderer::Rectangle, barrel,
                                           {0.0f, 0.12f, 0.0f}, {0.16f, 0.16f, 0.19f, 1.0f}, kPieceOrder + 1);
    block->itemWeaponList.emplace_back(&weapon->gameObject());
    for (int dot = 0; dot <= level; ++dot)
        ui::WorldShape(world, "Dot", &sprite->transform(), ShapeRenderer::Circle, {0.1f, 0.1f},
                       {-0.08f * float(level) + 0.16f * float(dot), -0.24f, 0.0f}, {1.0f, 0.95f, 0.7f, 1.0f},
                       kPieceOrder + 1);

    GameObject* label = &ui::WorldLabel(world, "LevelText", &sprite->transform(), {0.0f, h + 0.16f, 0.0f},
                                        "LV " + std::to_string(level + 1), 0.2f, {1.0f, 1.0f, 1.0f, 1.0f},
                                        kPieceOrder + 3)
                             ->gameObject();
    label->SetActive(false);
    block->canvasListGO.emplace_back(label);

    ShapeRenderer* icon = ui::WorldShape(world, "GunIcon", &sprite->transform(), ShapeRenderer::Circle, {0.2f, 0.2f},
                                         {h - 0.06f, h - 0.06f, 0.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, kPieceOrder + 2);
    icon->gameObject().AddComponent<OpenElasticManuel>();
    block->gunIconList.emplace_back(&icon->gameObject());
}

template <class Gun>
GameObject* BuildBlock(World& world, const char* name, int id, const vec4& color, glm::vec2 barrel,
                       const ArenaGunDef (&levels)[2]) {
    GameObject* root = world.CreateObject(PieceName(name));
    const float h = content::kArenaBlockHalf;
    root->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    auto* block = root->AddComponent<ItemGun>();
    block->itemId = id;

    ShapeRenderer* glow = ui::WorldShape(world, "Glow", &root->transform(), ShapeRenderer::Ring, {2.7f * h, 2.7f * h},
                                         {0, 0, 0}, {1.0f, 0.95f, 0.5f, 0.9f}, kPieceOrder - 1);
    glow->ringThickness = 0.06f;
    glow->gameObject().SetActive(false);
    block->glowGO = &glow->gameObject();

    for (int level = 0; level < 2; ++level) {
        BlockLevel(world, root, block, level, color, barrel);
        block->gunList.emplace_back(BlockGun<Gun>(world, root, block, level, levels[level]));
    }
    ShapeRenderer* merge = ui::WorldShape(world, "MergeEffect", &root->transform(), ShapeRenderer::Ring,
                                          {3.2f * h, 3.2f * h}, {0, 0, 0}, {1.0f, 1.0f, 1.0f, 0.8f}, kPieceOrder + 4);
    merge->ringThickness = 0.05f;
    merge->gameObject().AddComponent<SelfClose>()->closeDelay = 0.4f;
    merge->gameObject().SetActive(false);
    block->mergeParticleList.emplace_back(&merge->gameObject());

    PriceTicket(world, root, root->AddComponent<SelectableItem>(), h + 0.08f);  // a tag over its lower edge
    DraggableLayers(root);
    return root;
}

GameObject* BuildBall(World& world, const char* name, const vec4& color, const char* projectile, int weight) {
    constexpr float kRadius = 0.2f;
    GameObject* root = world.CreateObject(PieceName(name));
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetAngularDrag(0.0f);
    auto* solid = root->AddComponent<engine::CircleCollider2D>();
    solid->SetRadius(kRadius);
    // No rebound of its own: the ball's direction changes only by its bounce rule. A springy disc
    // pressed into a corner would shake there between two points, too fast for the stuck check.
    solid->SetBounciness(0.0f);
    solid->SetFriction(0.0f);
    GameObject* pulseObject = Child(world, "Pulse", root);
    auto* pulse = pulseObject->AddComponent<engine::CircleCollider2D>();
    pulse->SetRadius(kRadius);
    pulse->SetIsTrigger(true);

    ui::WorldShape(world, "Disc", &root->transform(), ShapeRenderer::Circle, {2 * kRadius, 2 * kRadius}, {0, 0, 0},
                   color, kPieceOrder + 5);
    ui::WorldShape(world, "Shine", &root->transform(), ShapeRenderer::Circle, {0.12f, 0.12f}, {-0.06f, 0.06f, 0.0f},
                   {1.0f, 1.0f, 1.0f, 0.8f}, kPieceOrder + 6);

    auto* ball = root->AddComponent<Ball>();
    ball->projectileTR = projectile;
    ball->triggerCollider = pulse;
    ball->selectionProbability = weight;
    root->AddComponent<OpenElasticManuel>();
    PriceTicket(world, root, root->AddComponent<SelectableItem>(), kRadius + 0.25f);
    DraggableLayers(root);
    return root;
}

GameObject* BuildYellowShot(World& world) {
    GameObject* root = world.CreateObject(content::kYellowShotTemplate);
    content::Part(world, root, "Ball", ShapeRenderer::Circle, {0.3f, 0.3f}, {0.0f, 0.0f}, {1.0f, 0.86f, 0.15f, 1.0f},
                  content::kProjectileOrder);
    content::Part(world, root, "Core", ShapeRenderer::Circle, {0.14f, 0.14f}, {0.0f, 0.0f}, {1.0f, 1.0f, 0.7f, 1.0f},
                  content::kProjectileOrder + 1);
    auto* shot = content::ProjectileRoot<YellowBallProjectile>(world, root, 0.18f);
    shot->hitParticleTR = content::kShockWaveTemplate;
    shot->bulletCollisionDetect = true;
    return root;
}

constexpr ArenaGunDef kCannonLevels[2] = {{25.0f, 1, 0.0f}, {60.0f, 2, 0.0f}};
constexpr ArenaGunDef kCatapultLevels[2] = {{18.0f, 1, 0.8f}, {45.0f, 1, 1.2f}};

const engine::Registration kRegisterArena([] {
    using engine::Templates;
    Templates::Register(content::kCannonBlockTemplate, [](World& world) {
        return BuildBlock<GunCannonBall>(world, content::kCannonBlockTemplate, 0, {0.35f, 0.55f, 0.85f, 1.0f},
                                         {0.16f, 0.5f}, kCannonLevels);
    });
    Templates::Register(content::kCatapultBlockTemplate, [](World& world) {
        return BuildBlock<GunCatapult>(world, content::kCatapultBlockTemplate, 1, {0.85f, 0.45f, 0.3f, 1.0f},
                                       {0.4f, 0.14f}, kCatapultLevels);
    });
    Templates::Register(content::kIronBallTemplate, [](World& world) {
        return BuildBall(world, content::kIronBallTemplate, {0.3f, 0.32f, 0.38f, 1.0f}, content::kCannonBallTemplate, 3);
    });
    Templates::Register(content::kYellowBallTemplate, [](World& world) {
        return BuildBall(world, content::kYellowBallTemplate, {1.0f, 0.82f, 0.15f, 1.0f}, content::kYellowShotTemplate, 1);
    });
    Templates::Register(content::kYellowShotTemplate, BuildYellowShot);
});

}  // namespace

namespace content {

const ItemGunPoolSettings& ArenaPools() {
    static const ItemGunPoolSettings pools{
        {kCannonBlockTemplate, kCatapultBlockTemplate},
        {kIronBallTemplate, kYellowBallTemplate},
        {kCannonBlockTemplate, kCatapultBlockTemplate, kIronBallTemplate, kYellowBallTemplate}};
    return pools;
}

}  // namespace content
