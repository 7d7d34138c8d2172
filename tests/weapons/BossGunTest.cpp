// The boss weapon (its shots all at the healthiest enemy of its circle, in one frame) and the
// turning enemy cannon the boss templates carry (a random soldier of its circle, fired at half a
// second after the trigger if that soldier is still there).

#include <gtest/gtest.h>

#include "content/units/EnemyTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "flow/Globals.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "weapons/BossProjectile.h"
#include "weapons/GunBoss.h"
#include "weapons/GunEnemy.h"

using unitguntest::UnitGunTestWorld;

namespace {
class BossGuns : public UnitGunTestWorld {};
}  // namespace

TEST_F(BossGuns, TheBossWeaponThrowsEveryShotAtTheHealthiestEnemyOfItsCircleInOneFrame) {
    // The two bonuses are added before they scale the damage: 10 x (1 + 0.10 + 0.30) = 14. Applied
    // one after the other they would give 10 x 1.1 x 1.3 = 14.3.
    Globals::damageUpgradeValue = 10.0f;
    Globals::damageAbility = 30.0f;
    Enemy* first = Standing({1.0f, 0.0f, 0.0f}, 80.0f);
    Enemy* twin = Standing({-1.0f, 0.0f, 0.0f}, 80.0f);  // as healthy, later in the list
    Enemy* weak = Standing({0.0f, 1.0f, 0.0f}, 20.0f);
    weak->isTargetable = false;  // flags are not looked at
    // Its 500 health would win the choice if it were let into the circle, so the shots at the
    // first enemy also show that distance is checked.
    Enemy* strong = Standing({0.0f, 5.0f, 0.0f}, 500.0f);  // outside the circle (5 with the factor)
    GunBoss* gun = Gun<GunBoss>();
    gun->projectileTR = content::kBossProjectileTemplate;
    gun->attackRange = 4.0f;
    gun->bulletCount = 3;
    gun->prjectileDamage = 10.0f;
    gun->projectileSpeed = 2.0f;
    gun->ManuelAttack();
    ASSERT_EQ(recorder->launches.size(), 3u);
    for (const auto& shot : recorder->launches) {
        EXPECT_EQ(shot.target, &first->transform()) << "the first of equal health";
        EXPECT_EQ(shot.frame, recorder->launches[0].frame);
        EXPECT_FLOAT_EQ(shot.damage, 14.0f) << "card and damage skill";
    }
    EXPECT_TRUE(gun->isThereTarget);
    // The three are first, twin and weak; weak is listed in spite of its flag.
    EXPECT_EQ(gun->inRangeTargetList.size(), 3u);
    Run(1.0f);
    EXPECT_FLOAT_EQ(HealthOf(first), 80.0f - 3 * 14.0f);
    EXPECT_EQ(LiveCount<BossProjectile>(), 0) << "all three landed and went back";
    (void)twin;
    (void)strong;
}

TEST_F(BossGuns, TheCannonTurnsTowardASoldierOfItsCircleAndFiresHalfASecondAfterTheTrigger) {
    // The cannon picks at random, so just one soldier stands within its range of 4; with two in
    // the circle the target checked below could change from run to run.
    Soldier* soldier = ListedSoldier({0.0f, -2.0f, 0.0f});
    ListedSoldier({0.0f, -6.0f, 0.0f});  // outside its circle
    GunEnemy* gun = Gun<GunEnemy>();
    engine::GameObject* barrel = world->CreateObject("Barrel");
    gun->gunBaseTR = &barrel->transform();
    gun->projectileTR = content::kEnemyShotTemplate;
    gun->attackRange = 4.0f;
    gun->prjectileDamage = 5.0f;
    gun->projectileSpeed = 4.0f;
    gun->ManuelAttack();
    EXPECT_EQ(gun->inRangeTargetList.size(), 1u);
    // 0.2 s lies after the turn of 1/8 s and before the shot at 0.5 s; the later 0.35 s bring the
    // time to 0.55 s, just past the shot.
    Run(0.2f);
    EXPECT_TRUE(recorder->launches.empty()) << "not fired yet";
    // A turn of 90 degrees about z carries the barrel's -x axis to -y, the side on which the
    // soldier stands.
    EXPECT_NEAR(barrel->transform().eulerAngles().z, 90.0f, 0.5f) << "turned within 1/8 s";
    Run(0.35f);
    ASSERT_EQ(recorder->launches.size(), 1u);
    EXPECT_EQ(recorder->launches[0].target, &soldier->transform());
    Run(1.5f);
    EXPECT_FLOAT_EQ(HealthOf(soldier), 95.0f) << "the shot hit its soldier";
}

TEST_F(BossGuns, TheCannonHoldsItsShotWhenItsSoldierOrItsOwnEnemyFallsDuringTheWait) {
    enum What { SoldierFallen, SoldierGone, OwnerDead, Nothing };
    // The Nothing case is the control: the same set-up without a loss has to fire once, or the
    // zero counts of the other three would prove little.
    for (What what : {SoldierFallen, SoldierGone, OwnerDead, Nothing}) {
        SCOPED_TRACE(what);
        Soldier* soldier = ListedSoldier({0.0f, -2.0f, 0.0f});
        Enemy* owner = Standing({0.0f, 0.5f, 0.0f});
        GunEnemy* gun = Gun<GunEnemy>();
        gun->_enemy = owner;
        gun->projectileTR = content::kEnemyShotTemplate;
        gun->attackRange = 4.0f;
        gun->ManuelAttack();
        Run(0.2f);
        // The loss comes 0.2 s into the half-second wait, and the run after it reaches 0.7 s, by
        // which time an unhindered shot has been launched.
        if (what == SoldierFallen) soldier->soldierAlive = false;
        if (what == SoldierGone) world->Destroy(&soldier->gameObject());
        if (what == OwnerDead) owner->enemyAlive = false;
        Run(0.5f);
        EXPECT_EQ(recorder->launches.size(), what == Nothing ? 1u : 0u);
        recorder->launches.clear();
        // The cases share one world, so a soldier left in the list could be picked by the next
        // gun.
        registry->soldierList.clear();
        world->Destroy(&gun->gameObject());
        world->Destroy(&owner->gameObject());
        if (what != SoldierGone) world->Destroy(&soldier->gameObject());
        Run(2.0f);
    }
}

TEST_F(BossGuns, ABossFromItsTemplateShootsTheSoldiersNearIt) {
    engine::GameObject* made = world->Instantiate(EnemyTemplateName(EnemyType::Duck_Boss), glm::vec3(0.0f, 3.0f, 0.0f));
    Enemy* boss = made->GetComponent<Enemy>();
    boss->byBoss = true;
    boss->GetComponent<AIHealthController>()->maxHealth = 1000.0f;
    registry->AddEnemyList(boss);
    ASSERT_TRUE(dynamic_cast<GunEnemy*>(boss->_gunSystem.Get()));
    Soldier* soldier = ListedSoldier({0.0f, 1.0f, 0.0f});
    // Any damage within 8 s passes; the number of shots or hits is not fixed here.
    Run(8.0f);
    EXPECT_LT(HealthOf(soldier), 100.0f);
}
