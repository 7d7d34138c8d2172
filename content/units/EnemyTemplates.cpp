/*
 * Builds each enemy as a scene object made of simple shapes and registers one template per
 * EnemyType. The type's number splits into a species and a rank, which together choose the look,
 * the size, the bar and the weapon. BuildEnemy puts physics and behaviour components on a root,
 * hangs the visible body under a "Sprites" child, links the parts through the Enemy component and
 * lets ArmEnemy add a gun for the higher ranks. Health, damage and walking speed per level are not
 * set here; they come with the records in EnemyRecords.cpp.
 */
#include "content/units/EnemyTemplates.h"

#include <string>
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
#include "units/AIHealthController.h"
#include "units/AIMoving.h"
#include "units/CannonAttackAnimation.h"
#include "units/Enemy.h"
#include "units/Target.h"
#include "weapons/EnemyGun.h"
#include "weapons/GunEnemy.h"
#include "uikit/UiFactory.h"

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Transform;
using engine::World;

// The order matters: a value is cast from the type number divided by three and then indexes
// kLooks. BaseOf in EnemyRecords.cpp indexes its own species table by the same quotient, so both
// tables and EnemyType must keep this order.
enum class Species { Bird, Chicken, Duck, BigDuck, Ghost, Pig, Ram, Rat, BigRat };
// Cast from the type number modulo three, so each species lists its types as standard, elite,
// boss. EnemyRecords.cpp reads the same remainders, 1 for elite and 2 for boss.
enum class Rank { Standard, Elite, Boss };

// What sets one species apart before rank is applied; the outline itself is chosen in
// AddSilhouette.
struct SpeciesLook {
    const char* label;
    glm::vec4 color;
    float size;  // body diameter of the standard kind, world units
    bool roundBody;
};

// The rows follow the order of Species. The table is static, so the returned reference stays valid
// after the call.
const SpeciesLook& LookOf(Species species) {
    static const SpeciesLook kLooks[] = {
        {"Bird", {0.40f, 0.70f, 1.00f, 1.0f}, 0.44f, true},
        {"Chicken", {0.97f, 0.95f, 0.88f, 1.0f}, 0.48f, true},
        {"Duck", {1.00f, 0.85f, 0.22f, 1.0f}, 0.48f, true},
        {"Big Duck", {0.93f, 0.62f, 0.12f, 1.0f}, 0.66f, true},
        {"Ghost", {0.82f, 0.84f, 1.00f, 0.85f}, 0.52f, false},
        {"Pig", {1.00f, 0.60f, 0.72f, 1.0f}, 0.58f, true},
        {"Ram", {0.80f, 0.76f, 0.66f, 1.0f}, 0.58f, false},
        {"Rat", {0.62f, 0.62f, 0.68f, 1.0f}, 0.42f, false},
        {"Big Rat", {0.40f, 0.40f, 0.47f, 1.0f}, 0.64f, false},
    };
    return kLooks[int(species)];
}

float RankScale(Rank rank) { return rank == Rank::Standard ? 1.0f : rank == Rank::Elite ? 1.22f : 1.85f; }

GameObject* Child(World& world, Transform* parent, const char* name, glm::vec3 local) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(local);
    return object;
}

// The size stays {1, 1} because the callers have already multiplied the points by the body's size.
ShapeRenderer* AddPolygon(World& world, Transform* parent, const char* name, std::vector<glm::vec2> points,
                          glm::vec4 color, int order) {
    ShapeRenderer* renderer = ui::RoundedShape(world, name, parent, ShapeRenderer::Polygon, {1, 1}, {}, color, order);
    renderer->points = std::move(points);
    return renderer;
}

// The species outline: a body and the features that stick out of it, all in the body colour,
// since a hit flash and the death fade recolour every sprite of the enemy alike. The face
// points down the screen, toward the wall.
void AddSilhouette(World& world, Transform* parent, Species species, float s, glm::vec4 c, int order,
                   std::vector<ShapeRenderer*>& sprites) {
    // Sizes below are mostly fractions of the diameter s and offsets fractions of s or of the
    // radius r, so the outline keeps its proportions at every rank.
    const float r = s * 0.5f;
    // Adds each shape to the caller's list, which BuildEnemy later hands to the Enemy for
    // recolouring. The renderer is returned so that a caller can adjust it further, as the ram
    // does for its horns.
    auto shape = [&](const char* name, ShapeRenderer::Shape kind, glm::vec2 size, glm::vec2 at) {
        ShapeRenderer* made = ui::RoundedShape(world, name, parent, kind, size, {at, 0.0f}, c, order);
        sprites.push_back(made);
        return made;
    };
    auto poly = [&](const char* name, std::vector<glm::vec2> points) {
        sprites.push_back(AddPolygon(world, parent, name, std::move(points), c, order));
    };
    switch (species) {
        case Species::Bird:
            shape("Body", ShapeRenderer::Circle, {s, s}, {0, 0});
            shape("WingLeft", ShapeRenderer::Circle, {0.3f * s, 0.6f * s}, {-0.95f * r, 0.1f * r});
            shape("WingRight", ShapeRenderer::Circle, {0.3f * s, 0.6f * s}, {0.95f * r, 0.1f * r});
            // The tip reaches 1.4 radii down: for a standard bird, r is 0.22 and the tip is at
            // -0.308, so 0.088 sticks out below the body.
            poly("Beak", {{-0.22f * r, -0.75f * r}, {0.22f * r, -0.75f * r}, {0.0f, -1.4f * r}});
            break;
        case Species::Chicken:
            shape("Body", ShapeRenderer::Circle, {s, s}, {0, 0});
            shape("CombLeft", ShapeRenderer::Circle, {0.3f * s, 0.3f * s}, {-0.28f * r, 0.95f * r});
            shape("CombMiddle", ShapeRenderer::Circle, {0.34f * s, 0.34f * s}, {0.0f, 1.08f * r});
            shape("CombRight", ShapeRenderer::Circle, {0.3f * s, 0.3f * s}, {0.28f * r, 0.95f * r});
            poly("Beak", {{-0.18f * r, -0.8f * r}, {0.18f * r, -0.8f * r}, {0.0f, -1.3f * r}});
            break;
        case Species::Duck:
        case Species::BigDuck:
            shape("Body", ShapeRenderer::Circle, {s, s}, {0, 0});
            shape("Bill", ShapeRenderer::RoundedRectangle, {0.62f * s, 0.26f * s}, {0.0f, -0.95f * r});
            // Both ducks share the body and bill; the big one gains a tuft and two tail feathers,
            // so size is not the only difference.
            if (species == Species::BigDuck) {
                shape("Tuft", ShapeRenderer::Circle, {0.26f * s, 0.26f * s}, {0.0f, 1.05f * r});
                shape("TailLeft", ShapeRenderer::Circle, {0.22f * s, 0.22f * s}, {-0.85f * r, 0.6f * r});
                shape("TailRight", ShapeRenderer::Circle, {0.22f * s, 0.22f * s}, {0.85f * r, 0.6f * r});
            }
            break;
        case Species::Ghost:
            shape("Body", ShapeRenderer::RoundedRectangle, {s, 1.1f * s}, {0.0f, 0.05f * s});
            // Three circles at x = -0.33 s, 0 and 0.33 s. Their centres are just under the body's
            // lower edge, which is at 0.05 s - 0.55 s = -0.5 s, so their lower halves form the
            // wavy hem.
            for (int i = -1; i <= 1; ++i)
                shape("Hem", ShapeRenderer::Circle, {0.34f * s, 0.34f * s}, {0.33f * s * float(i), -0.52f * s});
            break;
        case Species::Pig:
            shape("Body", ShapeRenderer::Circle, {s, s}, {0, 0});
            poly("EarLeft", {{-0.75f * r, 0.45f * r}, {-0.2f * r, 0.85f * r}, {-0.85f * r, 1.2f * r}});
            poly("EarRight", {{0.75f * r, 0.45f * r}, {0.2f * r, 0.85f * r}, {0.85f * r, 1.2f * r}});
            shape("Snout", ShapeRenderer::RoundedRectangle, {0.46f * s, 0.3f * s}, {0.0f, -0.8f * r});
            break;
        case Species::Ram:
            shape("Body", ShapeRenderer::RoundedRectangle, {s, 0.92f * s}, {0, 0});
            // The step of two skips zero, giving one pass for the left horn and one for the right.
            for (int side = -1; side <= 1; side += 2) {
                ShapeRenderer* horn = shape(side < 0 ? "HornLeft" : "HornRight", ShapeRenderer::Ring,
                                            {0.42f * s, 0.42f * s}, {0.58f * s * float(side), 0.22f * s});
                horn->ringThickness = 0.11f * s;
            }
            break;
        case Species::Rat:
        case Species::BigRat:
            shape("Body", ShapeRenderer::RoundedRectangle, {0.8f * s, s}, {0, 0});
            shape("EarLeft", ShapeRenderer::Circle, {0.36f * s, 0.36f * s}, {-0.32f * s, 0.48f * s});
            shape("EarRight", ShapeRenderer::Circle, {0.36f * s, 0.36f * s}, {0.32f * s, 0.48f * s});
            shape("Tail", ShapeRenderer::Rectangle, {0.07f * s, 0.55f * s}, {0.0f, 0.75f * s});
            poly("Snout", {{-0.2f * s, -0.45f * s}, {0.2f * s, -0.45f * s}, {0.0f, -0.72f * s}});
            break;
    }
}

// The bar above the body: a boss's is larger and shows its health number.
UnitBarsLook BarsLook(Rank rank) {
    // Everything but the bar's size and the number's visibility follows from the height h. For the
    // boss's 150 by 20 bar the armour place is at x = -75 - 28 = -103 and is 48 wide, so a box
    // centred there ends at -79, four units short of the bar's left edge.
    UnitBarsLook look;
    const bool boss = rank == Rank::Boss;
    look.size = boss ? glm::vec2(150.0f, 20.0f) : glm::vec2(96.0f, 13.0f);
    const float h = look.size.y;
    look.numberSize = h * 0.9f;
    look.numberShown = boss;
    look.armourPlace = ui::At({0.5f, 0.5f}, {-look.size.x * 0.5f - h * 1.4f, 0.0f}, {h * 2.4f, h * 1.4f});
    look.armourCornerRadius = h * 0.4f;
    look.armourTextSize = h;
    return look;
}

// The numbers of an enemy's gun, which shoots the enemy shot from `launch`: seconds between
// triggers, damage per shot, flight rate (a shot across 3 units takes 1 / speed s) and spin.
void Load(UnitGun& gun, Enemy& enemy, Transform* launch, float cooldown, float damage, float speed, float spin) {
    gun.projectileTR = content::kEnemyShotTemplate;
    gun.projectileSpawnPosTR = launch;
    gun.attackCooldown = cooldown;
    gun.prjectileDamage = damage;
    // Elites and bosses share this range; the elite's narrower X and Y limits are set in ArmEnemy.
    gun.attackRange = 3.0f;
    gun.projectileSpeed = speed;
    gun.projectileRotationSpeed = spin;
    // Made only for armed ranks, since a standard enemy never gets to Load.
    enemy._gunSystem = &gun;
}

// Elites carry a gun that shoots at the nearest soldier in front of them, or at the wall once they
// are near it; bosses a cannon that turns toward a soldier near them before it fires twice.
void ArmEnemy(World& world, GameObject* root, Enemy& enemy, Rank rank, float s) {
    // A standard enemy matches neither branch and gets no gun object.
    if (rank == Rank::Elite) {
        // The gun sits at the body's centre and its own transform is also the launch point.
        GameObject* launch = Child(world, &root->transform(), "Gun", {0, 0, 0});
        auto* gun = launch->AddComponent<EnemyGun>();
        gun->attackRange_Y = 2.4f;
        gun->attackRange_X = 1.2f;
        Load(*gun, enemy, &launch->transform(), 2.2f, 3.0f, 1.3f, 360.0f);
    } else if (rank == Rank::Boss) {
        GameObject* cannon = Child(world, &root->transform(), "Cannon", {0, 0, 0});
        cannon->transform().SetLocalRotation(engine::EulerToQuat({0.0f, 0.0f, 90.0f}));  // at rest: down the field
        ui::RoundedShape(world, "Barrel", &cannon->transform(), ShapeRenderer::RoundedRectangle, {0.14f * s, 0.5f * s},
                         {0.0f, 0.28f * s, 0.0f}, {0.22f, 0.2f, 0.24f, 1.0f}, 1190);
        // The barrel runs from 0.03 s to 0.53 s along the cannon's y axis, so the muzzle lies just
        // inside its end. As a child of the cannon it turns with it, and shots keep leaving from
        // the barrel.
        GameObject* muzzle = Child(world, &cannon->transform(), "Muzzle", {0.0f, 0.5f * s, 0.0f});
        auto* gun = cannon->AddComponent<GunEnemy>();
        gun->gunBaseTR = &cannon->transform();
        gun->cannonAttackAnimation = cannon->AddComponent<CannonAttackAnimation>();
        gun->_enemy = &enemy;
        gun->bulletCount = 2;
        Load(*gun, enemy, &muzzle->transform(), 3.0f, 6.0f, 1.0f, 480.0f);
    }
}

// Integer division groups the types in threes: type 16 gives 16 / 3 = 5, Pig, and RankOf gives 16
// % 3 = 1, Elite.
Species SpeciesOf(EnemyType type) { return Species(int(type) / 3); }
Rank RankOf(EnemyType type) { return Rank(int(type) % 3); }

}  // namespace

// Used both to register the templates and to fill enemyPrefab in EnemyRecords.cpp, so the two
// names cannot drift apart.
std::string EnemyTemplateName(EnemyType type) { return std::string("Enemy/") + EnemyTypeName(type); }

GameObject* BuildEnemy(World& world, EnemyType type) {
    const Species species = SpeciesOf(type);
    const Rank rank = RankOf(type);
    const SpeciesLook& look = LookOf(species);
    // All body measures derive from this diameter. A big duck boss gets 0.66 x 1.85 = 1.221, and
    // so a contact radius of about 0.61.
    const float s = look.size * RankScale(rank);
    const float r = s * 0.5f;

    GameObject* root = world.CreateObject(EnemyTemplateName(type));
    root->SetLayer(engine::Layers::NameToLayer("Enemy"));  // declared with its matrix in content/GameLayers
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Without these two settings the body could fall under gravity or be spun by physics, which
    // would tilt the bar and label with it.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    auto* contact = root->AddComponent<engine::CircleCollider2D>();
    contact->SetIsTrigger(true);
    contact->SetRadius(r);
    // The 3D collider repeats the 2D circle's radius, so both physics systems see an enemy of the
    // same size. Change them together.
    auto* hitBox = root->AddComponent<engine::SphereCollider>();
    hitBox->radius = r;
    // The health component answers the damage interface: it comes before the target marker.
    auto* health = root->AddComponent<AIHealthController>();
    auto* target = root->AddComponent<Target>();
    target->isEnemy = true;
    auto* enemy = root->AddComponent<Enemy>();
    auto* mover = root->AddComponent<AIMoving>();
    target->_enemy = enemy;
    mover->enemy = enemy;

    // Hangs on the root and stays out of the sprite list, so a hit flash does not tint it; the
    // Enemy reaches it through shadowTR.
    GameObject* shadow = &ui::WorldShape(world, "Shadow", &root->transform(), ShapeRenderer::Circle, {0.45f * s, 0.95f * s},
                                         {-0.42f * s, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.28f}, -3000)
                              ->gameObject();

    // The animator sits on this child, so moving it shifts the body, label and bar while the
    // colliders, aim point and gun stay with the root.
    GameObject* sprites = Child(world, &root->transform(), "Sprites", {0, 0, 0});
    auto* animator = sprites->AddComponent<engine::Animator>();
    // Collects only the renderers that take the body's colour changes.
    std::vector<ShapeRenderer*> list;
    AddSilhouette(world, &sprites->transform(), species, s, look.color, 10, list);
    if (rank == Rank::Elite) {
        // Order 9 is one below the body's 10, so the body covers the ring where they overlap. The
        // halo has the body's colour and joins the list, so it flashes and fades too.
        ShapeRenderer* halo = ui::RoundedShape(world, "EliteHalo", &sprites->transform(), ShapeRenderer::Ring,
                                               {1.3f * s, 1.3f * s}, {}, look.color, 9);
        halo->ringThickness = 0.06f * s;
        list.push_back(halo);
    }
    // The boss's halo and crown are gold and are not added to the list, so recolouring through
    // enemySpriteList leaves them alone.
    if (rank == Rank::Boss) {
        ShapeRenderer* halo = ui::RoundedShape(world, "BossHalo", &sprites->transform(), ShapeRenderer::Ring,
                                               {1.35f * s, 1.35f * s}, {}, {1.0f, 0.78f, 0.1f, 0.9f}, 1200);
        halo->ringThickness = 0.05f * s;
        AddPolygon(world, &sprites->transform(), "Crown",
                   {{-0.32f * s, 0.56f * s}, {0.32f * s, 0.56f * s}, {0.36f * s, 0.86f * s}, {0.17f * s, 0.7f * s},
                    {0.0f, 0.92f * s}, {-0.17f * s, 0.7f * s}, {-0.36f * s, 0.86f * s}},
                   {1.0f, 0.8f, 0.1f, 1.0f}, 1201);
    }

    std::string text = rank == Rank::Standard ? "" : rank == Rank::Elite ? "Elite " : "BOSS ";
    text.append(look.label);
    ui::WorldLabel(world, "Label", &sprites->transform(), {0.0f, -r - 0.13f, 0.0f}, text,
                   rank == Rank::Boss ? 0.24f : 0.17f,
                   rank == Rank::Boss ? glm::vec4(1.0f, 0.85f, 0.2f, 1.0f) : glm::vec4(1.0f), 1400, rank != Rank::Standard);

    // The coin and its sign share one object, so a single SetActive shows or hides both. It starts
    // hidden and is handed to the Enemy as moneyGO.
    GameObject* money = &ui::WorldShape(world, "MoneyMarker", &sprites->transform(), ShapeRenderer::Circle, {0.2f, 0.2f},
                                        {0.55f * s, 0.4f * s, 0.0f}, {1.0f, 0.82f, 0.15f, 1.0f}, 1300)
                             ->gameObject();
    auto* dollar = money->AddComponent<engine::TextRenderer>();
    dollar->text.assign(1, '$');
    dollar->fontSize = 0.16f;
    dollar->bold = true;
    dollar->color = {0.45f, 0.3f, 0.0f, 1.0f};
    dollar->sortingOrder = 1301;
    money->SetActive(false);

    // Projectiles get this point as their target. It is a child of the root, not of the sprites,
    // so body animation does not shift it.
    GameObject* aim = Child(world, &root->transform(), "AimPoint", {0, 0, 0});

    // A boss's bar is raised to clear the crown. For a duck boss, s is 0.888, barTop is 0.444 +
    // 0.311 = 0.755 and the bar sits at about 0.875, above the crown's middle peak at 0.92 s,
    // about 0.817.
    const float barTop = r + (rank == Rank::Boss ? 0.35f * s : 0.0f);
    BuildUnitBars(world, "HealthBar", &sprites->transform(), {0.0f, barTop + 0.12f, 0.0f}, BarsLook(rank), *health);

    enemy->enemyType = type;
    enemy->enemySpriteParentTR = &sprites->transform();
    for (ShapeRenderer* sprite : list) enemy->enemySpriteList.emplace_back(sprite);
    enemy->shadowTR = &shadow->transform();
    enemy->moneyGO = money;
    enemy->aiMoving = mover;
    enemy->animator = animator;
    enemy->projectileTargetTR = &aim->transform();
    enemy->damageColor = {1.0f, 0.32f, 0.32f, 1.0f};
    enemy->deadColor = {0.32f, 0.32f, 0.34f, 1.0f};
    // Same grey as deadColor with zero alpha, so a blend between the two changes only the opacity.
    enemy->transparentColor = {0.32f, 0.32f, 0.34f, 0.0f};
    enemy->fastMoveSpeed = 1.6f;
    enemy->stopDistance = 0.4f;
    mover->animator = animator;
    ArmEnemy(world, root, *enemy, rank, s);
    return root;
}

namespace {
// Runs during static initialisation and only stores builders; an enemy is made when its template
// is used. The loop needs the EnemyType values to run without gaps from 0 to kEnemyTypeCount - 1.
const engine::Registration kRegisterEnemies([] {
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const EnemyType type = EnemyType(i);
        // The type is captured by value because the builder runs after this loop has ended.
        engine::Templates::Register(EnemyTemplateName(type), [type](World& world) { return BuildEnemy(world, type); });
    }
});
}  // namespace
