/*
 * Runs soldiers made from their real templates through boosts, cloning, target choice and the
 * attack of each kind. A typical test lists enemies at fixed places, sets the soldier's stats,
 * sends it out with Fielded and steps frames until the first effect appears. Timing is then
 * measured from that effect, so the length of the walk does not matter. Damage and healing are
 * read from the health controllers, and the registry's two soldier lists show whether a soldier is
 * on the board or in the field.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "tests/units/SoldierTestWorld.h"
#include "units/HealthBar.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/GunRange.h"

using unitstest::SoldierTestWorld;

namespace {

// A ranged gun that records its triggers.
class SpyGun : public GunRange {
public:
    // Stores the damage the gun carries at the moment of the trigger, which proves that the
    // soldier passed its own damage on before firing. Nothing is shot, so the enemy loses no
    // health to this gun.
    void AttackSpesific(float, glm::vec3) override { damages.push_back(prjectileDamage); }
    std::vector<float> damages;
};

class SoldierUnit : public SoldierTestWorld {};

}  // namespace

TEST_F(SoldierUnit, BoostsMultiplyUpToThreeTimesPerKindAndOnlyFromTheFrameAfterStart) {
    tables.healthBooster = {{1.5f, 1.0f}, {2.0f, 1.0f}};
    tables.damageBooster = {{1.5f, 1.0f}, {2.0f, 1.0f}};
    tables.attackSpeedBooster = {{1.5f, 1.0f}, {2.0f, 1.0f}};
    // Member pointers let one loop body drive all three boosts, each with its own stat and
    // counter.
    struct Case {
        const char* kind;
        void (Soldier::*boost)(int);
        float Soldier::*stat;
        int Soldier::*count;
    };
    const Case cases[] = {
        {"health", &Soldier::HealthBooster, &Soldier::maxHealth, &Soldier::healthBoosterLevel},
        {"damage", &Soldier::DamageBooster, &Soldier::baseDamage, &Soldier::damageBoosterLevel},
        {"attack speed", &Soldier::AttackSpeedBooster, &Soldier::_attackSpeed, &Soldier::attackSpeedBoosterLevel},
    };
    for (const Case& c : cases) {
        Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {0, 0, 0}, 0, false);
        soldier->*c.stat = 10.0f;
        Frames(1);
        (soldier->*c.boost)(1);
        EXPECT_FLOAT_EQ(soldier->*c.stat, 10.0f) << c.kind << ": refused in the first frame";
        Frames(1);
        // The calls use table rows 0, 1, 1 and 1, so the stat goes 10, 15, 30, 60 and the last
        // call is refused. A final count of 3 shows that neither this refusal nor the one in the
        // first frame was counted.
        for (int i = 0; i < 4; ++i) (soldier->*c.boost)(i == 0 ? 0 : 1);
        EXPECT_FLOAT_EQ(soldier->*c.stat, 10.0f * 1.5f * 2.0f * 2.0f) << c.kind << ": the fourth does nothing";
        EXPECT_EQ(soldier->*c.count, 3) << c.kind;
    }
}

TEST_F(SoldierUnit, AClonerMakesCopiesWithTheBoostsOneTenthOfASecondApartOnTheBoardList) {
    tables.damageBooster = {{2.0f, 1.0f}};
    tables.cloner = {{3, 1.0f}};
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierAxe, {0, 3, 0}, 0, false);
    registry->soldierFurnList.emplace_back(soldier);
    soldier->baseDamage = 4.0f;
    // Boosts are refused in the first frame, so two have to pass before the soldier can be boosted
    // and cloned.
    Frames(2);
    soldier->DamageBooster(0);
    soldier->CloneSoldier(0);
    EXPECT_EQ(registry->soldierFurnList.size(), 2u) << "the first copy comes at once";
    Run(0.12f);
    EXPECT_EQ(registry->soldierFurnList.size(), 3u);
    Run(0.12f);
    ASSERT_EQ(registry->soldierFurnList.size(), 4u);
    // The original and its three copies must all show 4 * 2 = 8 with one boost counted. A copy
    // that applied the boost again to the copied damage would show 16.
    for (const auto& entry : registry->soldierFurnList) {
        ASSERT_TRUE(entry);
        EXPECT_FLOAT_EQ(entry->baseDamage, 8.0f);
        EXPECT_EQ(entry->damageBoosterLevel, 1);
    }
}

TEST_F(SoldierUnit, TakingTheFieldOpensSpawningListsTheSoldierAndWalksToTheAnchorThenToTheFallback) {
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {-2, 0, 0});
    registry->soldierFurnList.emplace_back(soldier);
    engine::Transform* anchor = Anchor("First", {-1.0f, 0.5f, 0.0f});
    Frames(1);
    soldier->GoStart(anchor, false);
    EXPECT_TRUE(Globals::enemySpawnActive);
    ASSERT_EQ(registry->soldierList.size(), 1u);
    EXPECT_TRUE(registry->soldierFurnList.empty());
    EXPECT_FALSE(soldier->conveyorHitActive);
    // The anchor is about 1.12 units away and arrival counts from 0.25, so at one unit a second
    // the walk takes nearly 0.9 s and cannot be over after half a second.
    Run(0.5f);
    EXPECT_FALSE(soldier->actionActive) << "the first walk goes at one unit a second";
    ASSERT_TRUE(RunUntil([&] { return soldier->actionActive; }, 2.0f));
    EXPECT_LE(glm::length(glm::vec2(soldier->transform().position() - anchor->position())), 0.25f);
    EXPECT_EQ(soldier->targetEnemyTR.Get(), lastTarget) << "no enemy ahead: the fallback target";

    // On arrival at the fallback the nearest enemy, even one behind, becomes the target.
    Enemy* behind = StandingEnemy({-4.0f, 0.0f, 0.0f});
    // While the soldier walks, an enemy behind it is passed over; the search that ignores
    // direction comes with the arrival at the fallback, so the wait has to cover that whole walk.
    ASSERT_TRUE(RunUntil([&] { return soldier->targetEnemyTR.Get() == &behind->transform(); }, 5.0f));
    EXPECT_TRUE(behind->selected);
}

TEST_F(SoldierUnit, TheEnemyChoiceTakesTheClosestFreeEnemyAheadAndDefaultsToTheFirstOneAhead) {
    struct Case {
        const char* what;
        std::vector<float> xs;          // enemies along the soldier's line, list order
        std::vector<bool> selected;     // already chosen by another soldier
        int expected;                   // index chosen; -1 keeps the fallback
    };
    // The soldier stands at 0 and ahead means a larger x. In the first row 3 beats 6 and 4
    // although 6 is listed first; in the third both enemies are taken, so the first one ahead, at
    // 3, is chosen anyway.
    const Case cases[] = {
        {"closest free ahead", {6.0f, 3.0f, 4.0f}, {false, false, false}, 1},
        {"behind is ignored", {-1.0f, 5.0f}, {false, false}, 1},
        {"a taken first enemy is still the default", {3.0f, 5.0f}, {true, true}, 0},
        {"nothing ahead", {-1.0f, -2.0f}, {false, false}, -1},
        {"beyond ten units", {-1.0f, 10.5f}, {false, false}, -1},
    };
    for (const Case& c : cases) {
        // Each case needs an empty enemy list, so the world is torn down and built again by hand.
        // The calls stay paired with the framework's own SetUp and TearDown, and lastTarget is
        // renewed, so it must be read after this point.
        TearDown();
        SetUp();
        std::vector<Enemy*> enemies;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            enemies.push_back(StandingEnemy({c.xs[i], 0.0f, 0.0f}));
            enemies.back()->selected = c.selected[i];
        }
        Soldier* soldier = Fielded(MakeSoldier(SpawnerType::SoldierSword, {0, 0, 0}));
        Frames(2);
        engine::Transform* expected = c.expected < 0 ? lastTarget : &enemies[size_t(c.expected)]->transform();
        EXPECT_EQ(soldier->targetEnemyTR.Get(), expected) << c.what;
    }
}

TEST_F(SoldierUnit, AMeleeSoldierHitsItsEnemyOncePerIntervalHoldsItAndFreesItWhenItDies) {
    Enemy* enemy = StandingEnemy({3.0f, 0.0f, 0.0f});
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {0, 0, 0});
    soldier->baseDamage = 7.0f;
    soldier->_attackSpeed = 2.0f;
    Fielded(soldier);
    ASSERT_TRUE(RunUntil([&] { return HealthOf(enemy) < 1000.0f; }, 4.0f));
    EXPECT_FLOAT_EQ(HealthOf(enemy), 993.0f);
    EXPECT_TRUE(enemy->attackActive) << "a hit stops its walk";
    // At a speed of 2 the interval is 1 / 2 = 0.5 s. Counted from the first hit, two more fall
    // within 1.1 s, which makes 1000 - 21 = 979; a second attack loop would take off more.
    Run(1.1f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 1000.0f - 3 * 7.0f) << "one hit every half second, from one loop";

    const engine::Handle<Soldier> handle(soldier);
    soldier->soldierHealthController->GetDamage(1e6f, nullptr, 0, 0);
    EXPECT_FALSE(enemy->attackActive) << "the enemy walks again once its attacker is gone";
    EXPECT_FALSE(enemy->selected);
    EXPECT_TRUE(registry->soldierList.empty());
    Run(1.0f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 1000.0f - 3 * 7.0f) << "a dead soldier's loop takes no new swing";
    // Together with the second before it this makes 1.6 s, just past the 1.5 s after which the
    // soldier is destroyed. The handle can be asked even then, the raw pointer cannot.
    Run(0.6f);
    EXPECT_FALSE(handle) << "destroyed 1.5 s after its death";
}

TEST_F(SoldierUnit, ARangedSoldierFiresItsGunWithItsDamageAndRetargetsFromFourUnits) {
    Enemy* first = StandingEnemy({6.0f, 0.0f, 0.0f}, 10.0f);
    StandingEnemy({12.0f, 0.0f, 0.0f});
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierArrow, {0, 0, 0});
    auto* gun = soldier->gameObject().AddComponent<SpyGun>();
    gun->projectileSpawnPosTR = &soldier->transform();
    soldier->_gunRange = gun;
    soldier->baseDamage = 6.0f;
    soldier->_attackSpeed = 1.0f;
    soldier->rangeDistance = 3.0f;
    Fielded(soldier);
    EXPECT_FLOAT_EQ(soldier->aiMoving->arrivedDistance_Offset, 3.0f) << "first approach: its range";
    ASSERT_TRUE(RunUntil([&] { return !gun->damages.empty(); }, 5.0f));
    // The enemy stands at 6 and the range is 3, so the soldier halts at 6 - 3 = 3.
    EXPECT_NEAR(soldier->transform().position().x, 3.0f, 0.05f);
    EXPECT_EQ(gun->damages.front(), 6.0f);
    Run(1.0f);
    EXPECT_EQ(gun->damages.size(), 2u);

    // The recorded shots did no harm, so the first enemy dies here. The one at 12 is left as the
    // next target, which makes the soldier set a new approach distance.
    first->GetComponent<AIHealthController>()->GetDamage(100.0f, nullptr, 0, 0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(soldier->aiMoving->arrivedDistance_Offset, 4.0f) << "retargeting uses 4, not the range";
}

TEST_F(SoldierUnit, AHammerBlowHitsEveryoneInRangePushesTheFirstTwoAndFreesAllWhenTheHammerDies) {
    std::vector<Enemy*> enemies;
    for (float x : {3.0f, 3.4f, 3.8f}) enemies.push_back(StandingEnemy({x, 0.0f, 0.0f}));
    Enemy* far = StandingEnemy({9.0f, 0.0f, 0.0f});
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierHammer, {0, 0, 0});
    soldier->baseDamage = 10.0f;
    soldier->expRadius = 3.0f;
    Fielded(soldier);
    ASSERT_TRUE(RunUntil([&] { return HealthOf(enemies[0]) < 1000.0f; }, 5.0f));
    for (Enemy* enemy : enemies) EXPECT_FLOAT_EQ(HealthOf(enemy), 990.0f);
    EXPECT_FLOAT_EQ(HealthOf(far), 1000.0f);
    // Gives the push time to finish before positions are read. Each pushed enemy moves 0.25 away
    // from the hammer: 3.0 becomes 3.25 and 3.4 becomes 3.65.
    Run(0.6f);
    EXPECT_NEAR(enemies[0]->transform().position().x, 3.25f, 1e-4f);
    EXPECT_NEAR(enemies[1]->transform().position().x, 3.65f, 1e-4f);
    EXPECT_FLOAT_EQ(enemies[2]->transform().position().x, 3.8f) << "only the first two are pushed";
    EXPECT_TRUE(enemies[2]->attackActive) << "the third stays held";

    soldier->soldierHealthController->GetDamage(1e6f, nullptr, 0, 0);
    // Covers the held third enemy as well as the two pushed ones: if one were left out, it would
    // stay stopped after the hammer's death.
    for (Enemy* enemy : enemies) EXPECT_FALSE(enemy->attackActive);
}

TEST_F(SoldierUnit, ABomberBlowsUpAtItsEnemyDamagingAllWithinTwoAndDiesThroughItsHealthOnce) {
    Enemy* target = StandingEnemy({3.0f, 0.0f, 0.0f});
    Enemy* near = StandingEnemy({4.0f, 0.0f, 0.0f});
    Enemy* far = StandingEnemy({5.0f, 0.0f, 0.0f});
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierBomb, {0, 0, 0});
    soldier->baseDamage = 30.0f;
    SoldierHealthController* health = soldier->soldierHealthController.Get();
    Fielded(soldier);
    // The bomber stops 0.75 short of its target, at about x = 2.25. The enemy at 4 is then 1.75
    // away and is hit, while the one at 5 is 2.75 away, outside the radius of 2.
    ASSERT_TRUE(RunUntil([&] { return !soldier->soldierAlive; }, 5.0f));
    EXPECT_FLOAT_EQ(HealthOf(target), 970.0f);
    EXPECT_FLOAT_EQ(HealthOf(near), 970.0f) << "1.75 from the bomber";
    EXPECT_FLOAT_EQ(HealthOf(far), 1000.0f) << "2.75 from the bomber";
    EXPECT_FALSE(health->alive) << "the blast ends the health too";
    EXPECT_TRUE(registry->soldierList.empty());
    EXPECT_FALSE(soldier->_collider->enabled());
}

TEST_F(SoldierUnit, ABomberArrivingAtAnEmptyAnchorWaitsInsteadOfBlowingUp) {
    Soldier* soldier = Fielded(MakeSoldier(SpawnerType::SoldierBomb, {0, 0, 0}));
    // Long enough to reach the fallback at x = 2. Arriving there is no reason to explode, because
    // the fallback is a plain anchor without an enemy.
    Run(3.0f);
    EXPECT_TRUE(soldier->soldierAlive);
    EXPECT_EQ(soldier->targetEnemyTR.Get(), lastTarget);
}

TEST_F(SoldierUnit, AShamanWalksToTheNearestSoldierAheadAndHealsEveryoneWithinTwoItselfIncluded) {
    // The fallback is moved under the patient's feet, so the patient has nowhere to walk and stays
    // where the shaman will look for it.
    lastTarget->SetPosition({1.5f, 0.0f, 0.0f});
    Soldier* patient = Fielded(MakeSoldier(SpawnerType::SoldierSword, {1.5f, 0.0f, 0.0f}));
    Soldier* shaman = MakeSoldier(SpawnerType::SoldierShaman, {0, 0, 0});
    shaman->baseDamage = 20.0f;
    shaman->_attackSpeed = 1.0f;
    Frames(2);
    Fielded(shaman);
    auto* patientHealth = patient->soldierHealthController.Get();
    auto* shamanHealth = shaman->soldierHealthController.Get();
    // Both start from 1 health, which leaves room for two heals before the maximum could cut them
    // short.
    patientHealth->currentHealth = 1.0f;
    shamanHealth->currentHealth = 1.0f;
    ASSERT_TRUE(RunUntil([&] { return patientHealth->currentHealth > 1.0f; }, 3.0f));
    // For a shaman the base damage acts as a percentage: 20 restores 0.2 of each soldier's own
    // maximum. The second heal, one second later, brings the sum to 0.4.
    EXPECT_FLOAT_EQ(patientHealth->currentHealth, 1.0f + 0.2f * patientHealth->maxHealth);
    EXPECT_FLOAT_EQ(shamanHealth->currentHealth, 1.0f + 0.2f * shamanHealth->maxHealth);
    EXPECT_EQ(shaman->targetSoldierTR.Get(), &patient->transform());
    Run(1.05f);
    EXPECT_FLOAT_EQ(patientHealth->currentHealth, 1.0f + 0.4f * patientHealth->maxHealth) << "again after 1 / speed";
}

TEST_F(SoldierUnit, SpritesSortByPositionEveryQuarterSecond) {
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {1.0f, 2.0f, 0.0f});
    const int start = soldier->orderList.front();
    Run(0.3f);
    // At (1, 2) the position term is 1 * 50 + 2 * 150 = 350, so the sprite gets start - 350 +
    // 1000. A greater y lowers the order and puts the sprite behind those further down. The 0.3 s
    // run covers one quarter-second update.
    EXPECT_EQ(soldier->spriteList.front()->sortingOrder, start - int(1.0f * 50 + 2.0f * 150) + 1000);
    EXPECT_EQ(soldier->iconParentCanvas->sortingOrder, 11 - 350 + 1000);
}

TEST_F(SoldierUnit, AMeleeSoldierWithNoAttackSpeedStillAttacksOnceASecond) {
    Enemy* enemy = StandingEnemy({3.0f, 0.0f, 0.0f});
    Soldier* soldier = MakeSoldier(SpawnerType::SoldierSword, {0, 0, 0});
    soldier->baseDamage = 5.0f;
    soldier->_attackSpeed = 0.0f;
    Fielded(soldier);
    ASSERT_TRUE(RunUntil([&] { return HealthOf(enemy) < 1000.0f; }, 4.0f));
    // Dividing by a speed of 0 would give an infinite wait, so one second is used instead. After
    // the first hit two more fit into 2.1 s, which leaves 1000 - 15 = 985.
    Run(2.1f);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 1000.0f - 3 * 5.0f) << "no endless wait between swings";
}
