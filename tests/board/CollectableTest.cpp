/*
 * Checks how pickups take effect: an ability shoots at enemies in range, food and weapons slide
 * onto a soldier's carry point, and a soldier pickup becomes a soldier on the field. The fixture
 * places the anchors that ranges and targets are measured from and swaps the spawn service for one
 * that records shots. Tests set a pickup's fields first, then trigger it with AttackAbility or
 * MoveToSoldier and step frames. Handles show whether a pickup was removed, as its raw pointer
 * cannot be used after that. A last test covers the pendulum swing.
 */
#include <gtest/gtest.h>

#include "board/CollectableAbility.h"
#include "board/CollectableFood.h"
#include "board/CollectableSoldier.h"
#include "board/CollectableWeapon.h"
#include "board/Oscillation.h"
#include "content/board/CollectableTemplates.h"
#include "engine/core/Layers.h"
#include "tests/units/SoldierTestWorld.h"
#include "units/SoldierHealthController.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/GunArmor.h"

namespace {

// The spawn service, recording the ability shots instead of launching them.
class ShotLog : public BulletSpawnManager {
public:
    struct Shot {
        engine::Transform* target;
        glm::vec3 from;
        float damage, range;
    };
    std::vector<Shot> shots;
    // Stores the shot and launches nothing, so no bullet reaches an enemy and the list keeps its
    // order. The rotation and the two unnamed floats are dropped.
    void SpawnAbility(const engine::Template&, glm::vec3 pos, glm::quat, engine::Transform* targetTr, float, float,
                      float dmg, float attackRange) override {
        shots.push_back({targetTr, pos, dmg, attackRange});
    }
};

// The base's gun range origin at the world origin.
class Collectables : public unitstest::SoldierTestWorld {
protected:
    void SetUp() override {
        SoldierTestWorld::SetUp();
        // With the range origin at zero, an enemy's distance is simply the length of its position.
        base->gunRangeStartPosTR = Anchor("GunRangeStart", {0.0f, 0.0f, 0.0f});
        // The soldier pickup test measures which enemy is nearest from this point, not from the
        // pickup.
        base->soldierFirstTargetTR = Anchor("SoldierFirstTarget", {0.0f, 1.0f, 0.0f});
        spawn = world->CreateObject("Spawn")->AddComponent<ShotLog>();
    }
    CollectableAbility* Pickup(int bulletCount) {
        auto* pickup = world->Instantiate(content::kAbilityPickupTemplate, {0.0f, 0.0f, 0.0f})
                           ->GetComponent<CollectableAbility>();
        // Must be set before AttackAbility, as it decides how many shots follow. The attack is
        // left to the caller, who can take a handle first.
        pickup->bulletCount = bulletCount;
        return pickup;
    }
    /// Carried pickups slide from (1, 1) beside the soldier onto its carry point.
    template <class Kind>
    Kind* Beside(Soldier* soldier) {
        // A bare object with no template behind it, so a test fills in the fields its pickup needs
        // before MoveToSoldier.
        engine::GameObject* object = world->CreateObject("Pickup");
        object->transform().SetPosition(soldier->transform().position() + glm::vec3(1.0f, 1.0f, 0.0f));
        return object->AddComponent<Kind>();
    }
    ShotLog* spawn = nullptr;
};

}  // namespace

TEST_F(Collectables, TheAbilityPickupShootsOnlyEnemiesStrictlyInRangeAndUndoesTheirSlows) {
    Globals::damageUpgradeValue = 20.0f;
    Globals::crossbowExtraDamage = 5;
    Enemy* near = StandingEnemy({3.0f, 0.0f, 0.0f});
    // The distance counts z as well: sqrt(4 * 4 + 3 * 3) = 5, exactly the range, and the strict
    // comparison leaves this enemy out. By x and y alone it would be 4 and in range.
    Enemy* edge = StandingEnemy({0.0f, 4.0f, 3.0f});  // exactly 5 away
    Enemy* far = StandingEnemy({7.0f, 0.0f, 0.0f});
    Frames(1);  // their speeds set at start
    for (Enemy* enemy : {near, edge, far}) enemy->SlowedEnemy(30.0f);
    CollectableAbility* pickup = Pickup(3);
    const engine::Handle<CollectableAbility> handle(pickup);
    pickup->AttackAbility();
    Run(1.05f);
    ASSERT_EQ(spawn->shots.size(), 3u) << "all three shots, within a second";
    // One enemy is in range, so the three shots share it as target. The damage of 12.5 equals half
    // of the upgrade value 20 plus the crossbow extra 5.
    for (const ShotLog::Shot& shot : spawn->shots) {
        EXPECT_EQ(shot.target, &near->transform());
        EXPECT_FLOAT_EQ(shot.damage, 12.5f);
        EXPECT_FLOAT_EQ(shot.range, Globals::defaultRangeFactor * 5.0f);
        EXPECT_EQ(shot.from, glm::vec3(0.0f));
    }
    EXPECT_FLOAT_EQ(near->currentMoveSpeed, near->normalMoveSpeed) << "its slow undone";
    EXPECT_LT(edge->currentMoveSpeed, edge->normalMoveSpeed) << "out of range, still slowed";
    EXPECT_LT(far->currentMoveSpeed, far->normalMoveSpeed);
    EXPECT_TRUE(pickup->isThereTarget);
    Run(1.05f);
    EXPECT_FALSE(handle) << "gone a second after its attack";
}

TEST_F(Collectables, AnAbilityPickupWithNoEnemyInRangeFiresNothingAndIsStillRemoved) {
    StandingEnemy({9.0f, 0.0f, 0.0f});
    CollectableAbility* pickup = Pickup(2);
    const engine::Handle<CollectableAbility> handle(pickup);
    pickup->AttackAbility();
    // Covers the second of the attack and the second until removal, so the pickup goes away on the
    // same schedule as one that fired.
    Run(2.05f);
    EXPECT_TRUE(spawn->shots.empty());
    EXPECT_FALSE(handle);
}

TEST_F(Collectables, FoodSlidesOntoTheCarryPointInAQuarterSecondThenHealsAndIsEaten) {
    Soldier* soldier = Fielded(MakeSoldier(SpawnerType::SoldierStandard, {0.0f, -2.0f, 0.0f}));
    Frames(2);
    auto* health = soldier->GetComponent<SoldierHealthController>();
    // Food raises maxHealth itself, so that is the value to compare, taken before the meal.
    const float before = health->maxHealth;
    auto* food = Beside<CollectableFood>(soldier);
    const engine::Handle<CollectableFood> handle(food);
    food->MoveToSoldier(soldier);
    // The food becomes a child of the carry point at once and slides in local space, so the slide
    // ends on the point even if the soldier moves.
    EXPECT_EQ(food->transform().parent(), soldier->weaponPosTR.Get());
    EXPECT_EQ(food->gameObject().layer(), engine::Layers::NameToLayer("Soldier"));
    float distance = glm::length(glm::vec2(food->transform().localPosition()));
    // The slide lasts 15 frames, 15 / 60 = 0.25 s. The first 14 must each bring the food closer;
    // the 15th, run after the loop, puts it on the point.
    for (int frame = 1; frame < 15; ++frame) {
        Frames(1);
        const float now = glm::length(glm::vec2(food->transform().localPosition()));
        EXPECT_LT(now, distance) << "frame " << frame << ": always closer to the carry point";
        distance = now;
    }
    Frames(1);
    EXPECT_NEAR(glm::length(food->transform().localPosition()), 0.0f, 1e-5f) << "on the point when the slide ends";
    Frames(1);
    EXPECT_GT(health->maxHealth, before) << "fed";
    Run(0.15f);
    EXPECT_FALSE(handle);
}

TEST_F(Collectables, AWeaponArmsItsSoldierAndStaysOnItAndASpeedOfZeroLeavesThePaceAlone) {
    struct Case {
        float attackSpeed;
        float soldierSpeed;  ///< 0: the soldier's own, unchanged
    };
    // A weapon speed of 2 attacks a second becomes an interval of 1 / 2 = 0.5 s for both soldier
    // and gun. A speed of 0 has no such inverse, so the soldier keeps its own interval and the gun
    // its 3 s.
    for (const Case& c : {Case{2.0f, 0.5f}, Case{0.0f, 0.0f}}) {
        TearDown();
        SetUp();
        Soldier* soldier = Fielded(MakeSoldier(SpawnerType::SoldierSword, {0.0f, -2.0f, 0.0f}));
        // Read before MoveToSoldier, which may overwrite it.
        const float own = soldier->_attackSpeed;
        auto* weapon = Beside<CollectableWeapon>(soldier);
        weapon->attackSpeed = c.attackSpeed;
        weapon->attackDamage = 33.0f;
        auto* gun = weapon->gameObject().AddComponent<GunArmor>();  // any gun will do
        gun->attackCooldown = 3.0f;
        weapon->rangeGun = gun;
        weapon->MoveToSoldier(soldier);
        // Damage and pace are handed over by the call itself, with no frame run, so the soldier is
        // armed before the slide ends.
        EXPECT_FLOAT_EQ(soldier->baseDamage, 33.0f);
        EXPECT_FLOAT_EQ(gun->prjectileDamage, 33.0f);
        EXPECT_FLOAT_EQ(gun->attackCooldown, c.soldierSpeed > 0.0f ? c.soldierSpeed : 3.0f);
        EXPECT_TRUE(gun->OnUpdate) << "its gun started";
        gun->GunStop();  // this one has nothing to fire
        EXPECT_FLOAT_EQ(soldier->_attackSpeed, c.soldierSpeed > 0.0f ? c.soldierSpeed : own) << c.attackSpeed;
        EXPECT_TRUE(std::isfinite(soldier->AttackInterval()));
        // Twice the quarter second of the slide; unlike food, the weapon must still be there
        // afterwards.
        Run(0.5f);
        EXPECT_EQ(weapon->transform().parent(), soldier->weaponPosTR.Get());
        EXPECT_EQ(weapon->transform().localPosition(), glm::vec3(0.0f));
    }
}

TEST_F(Collectables, ASoldierPickupTurnsIntoASoldierHeadingForTheEnemyNearestTheFirstTarget) {
    StandingEnemy({4.0f, 1.0f, 0.0f});
    // From the first target at (0, 1) this enemy is sqrt(2) = 1.41 away and the other one 4.
    Enemy* nearest = StandingEnemy({-1.0f, 2.0f, 0.0f});
    engine::GameObject* object = world->CreateObject("SoldierPickup");
    object->transform().SetPosition({0.0f, -3.0f, 0.0f});
    auto* pickup = object->AddComponent<CollectableSoldier>();
    pickup->_soldierPrefab = SoldierTemplateName(SpawnerType::SoldierAxe, 0, true);
    const engine::Handle<CollectableSoldier> handle(pickup);
    pickup->MoveToSoldier();
    // The soldier is registered within the call, before a frame has run.
    ASSERT_EQ(registry->soldierList.size(), 1u);
    Soldier* soldier = registry->soldierList.front().Get();
    EXPECT_EQ(soldier->transform().position(), glm::vec3(0.0f, -3.0f, 0.0f));
    Run(1.0f);
    // About 5.1 at the start, so after one second the soldier must be within 4.6 of its enemy.
    const float start = glm::distance(glm::vec3(0.0f, -3.0f, 0.0f), nearest->transform().position());
    EXPECT_LT(glm::distance(soldier->transform().position(), nearest->transform().position()), start - 0.5f)
        << "on its way to the nearer enemy";
    EXPECT_FALSE(handle);
}

TEST_F(Collectables, APendulumSwingsAgainstSidewaysMotionHarderWhenTheMotionAlsoClimbsAndSettlesBack) {
    auto pendulum = [&](const char* name) {
        engine::GameObject* object = world->CreateObject(name);
        auto* swing = object->AddComponent<Oscillation>();
        swing->swingTR = &object->transform();
        return swing;
    };
    Oscillation* flat = pendulum("Flat");
    Oscillation* climbing = pendulum("Climbing");
    // Gives both pendulums a frame at their first position, so the jump that follows counts as
    // motion.
    Frames(1);
    flat->transform().SetPosition({0.2f, 0.0f, 0.0f});
    // Same sideways step as the flat one, but the climb of 0.5 scales the push by 0.5 + 1 = 1.5.
    climbing->transform().SetPosition({0.2f, 0.5f, 0.0f});
    Frames(1);
    EXPECT_LT(flat->currentAngle, 0.0f) << "moving right swings it clockwise";
    EXPECT_LT(climbing->currentAngle, flat->currentAngle) << "(|dy| + 1) times harder";
    EXPECT_GE(climbing->currentAngle, -climbing->maxSwingAngle);
    Run(3.0f);
    EXPECT_NEAR(flat->currentAngle, 0.0f, 0.5f) << "the spring brings it back";
    // currentAngle is in degrees and the Euler angle in radians, hence the conversion.
    EXPECT_NEAR(glm::eulerAngles(flat->transform().rotation()).z, glm::radians(flat->currentAngle), 1e-3f);
}
