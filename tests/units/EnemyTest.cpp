/*
 * Checks single enemies in a small built world: the walk to the wall, arrival, death and its
 * rewards, hit effects, drawing order, freezes and slows, and fights and pushes. The fixture
 * builds a registry and a base whose wall has 1000 health, and the tests add enemies that either
 * walk a lane or stand still. They then step time and read the enemy, the wall, the registry and
 * the counters in `Globals`. Many tests step a frame or two before changing an enemy, because its
 * start sets some of the same fields. Enemies that may be destroyed are watched through handles,
 * since a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "content/weapons/WeaponTemplates.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/core/Random.h"
#include "flow/LevelManager.h"
#include "flow/MoneyManager.h"
#include "flow/UIManager.h"
#include "tests/units/UnitsTestWorld.h"
#include "units/Soldier.h"
#include "units/SoldierHealthController.h"
#include "weapons/BulletSpawnManager.h"

using unitstest::UnitsTestWorld;

namespace {

class EnemyUnit : public UnitsTestWorld {
protected:
    // The base SetUp has to run first, as it provides the world the other helpers build in. A wall
    // of 1000 makes damage easy to read: one ordinary hit leaves 999, a boss hit 800.
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        MakeBase(1000.0f);
        OpenGate();
    }
    // Gives the enemy a follow position, which is what makes it walk. `lane` indexes the base's
    // list unchecked, so it must name an existing lane. The enemy count is raised by hand next to
    // the list, so that an arrival can be seen to bring both back to zero.
    Enemy* Walker(float x, float y = 0.0f, int lane = 0) {
        Enemy* enemy = MakeEnemy({x, y, 0.0f}, 50.0f, EnemyType::Duck_Standard, base->followPosParentList[size_t(lane)]);
        registry->AddEnemyList(enemy);
        registry->currentEnemyCount += 1;
        return enemy;
    }
    // Has no follow position. Setting `byBoss` before the first frame lets the enemy stand without
    // one; with the flag unset, the same enemy logs the error expected in the lost-enemy test. The
    // registry's enemy count is left alone here.
    Enemy* Standing(float x, float y = 0.0f) {
        Enemy* enemy = MakeEnemy({x, y, 0.0f}, 50.0f);
        enemy->byBoss = true;
        registry->AddEnemyList(enemy);
        return enemy;
    }
    /// A soldier with health `health` standing at (x, y).
    Soldier* MakeSoldier(float x, float y, float health = 1000.0f) {
        engine::GameObject* object = world->CreateObject("Soldier");
        object->transform().SetPosition({x, y, 0.0f});
        Soldier* soldier = object->AddComponent<Soldier>();
        auto* soldierHealth = object->AddComponent<SoldierHealthController>();
        soldierHealth->HealthInit(health);
        return soldier;
    }
    static float HealthOf(Soldier* soldier) { return soldier->GetComponent<SoldierHealthController>()->currentHealth; }
    // Reads the first sprite as a sample of the enemy's tint, so the sprite list must not be
    // empty.
    static glm::vec4 BodyColor(Enemy* enemy) { return enemy->enemySpriteList.front()->color; }

    PlayerManager* registry = nullptr;
};

}  // namespace

TEST_F(EnemyUnit, AnEnemyReachingItsFollowPositionHitsTheWallOnceAndLeavesAtOnceWithoutReward) {
    Enemy* enemy = Walker(2.0f);
    const engine::Handle<Enemy> handle(enemy);
    // At 1.5 units per second, two seconds allow 3 units of walking, enough to arrive from x = 2.
    Run(2.0f);
    EXPECT_FALSE(handle) << "gone the frame it arrived";
    EXPECT_FLOAT_EQ(wall->currentHealth, 999.0f);
    EXPECT_TRUE(registry->enemyList.empty());
    EXPECT_EQ(registry->currentEnemyCount, 0);
    // An arrival is not a kill, so the counter that deaths raise stays at zero.
    EXPECT_EQ(Globals::killCounter, 0);
}

TEST_F(EnemyUnit, ABossAtTheWallDealsTwoHundredAndLeavesTheFieldAtOnce) {
    Enemy* boss = Walker(2.0f);
    // The flag alone turns the hit of 1 into one of 200; the enemy is otherwise built like the
    // walker above, so 1000 falls to 800.
    boss->isBoss = true;
    const engine::Handle<Enemy> handle(boss);
    Run(2.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 800.0f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(registry->enemyList.empty());
    EXPECT_EQ(Globals::killCounter, 0);
}

TEST_F(EnemyUnit, AnEnemyWithoutAFollowPositionStandsWhereItIsInsteadOfHittingTheWall) {
    // Announced before any frame runs, because the error comes from the enemy's own stepping.
    ExpectError("no follow position (followPosTR)");
    // Built directly instead of through `Standing`, so `byBoss` stays unset and the missing follow
    // position counts as an error.
    Enemy* lost = MakeEnemy({5.0f, 0.0f, 0.0f}, 50.0f);
    registry->AddEnemyList(lost);
    const engine::Handle<Enemy> handle(lost);
    Run(3.0f);
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(lost->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 1000.0f);
    EXPECT_EQ(registry->enemyList.size(), 1u) << "it is still in the battle, to be fought";
    // Three seconds are many frames, so a count of one shows the message is not repeated on each
    // update.
    EXPECT_EQ(LoggedErrors().size(), 1u) << "logged once";
}

TEST_F(EnemyUnit, TheWalkStopsHalfAUnitShortOfTheFollowPositionAlongXAtItsSpeed) {
    Enemy* enemy = Walker(3.0f);
    Frames(2);  // start, then the first step at the written speed
    const float before = enemy->transform().position().x;
    Run(1.0f);
    EXPECT_NEAR(before - enemy->transform().position().x, 1.5f, 0.05f) << "1.5 x speed 1 per second";
    // `attackActive` is the flag that holds the walk; the position must then stay exactly equal,
    // not merely close.
    enemy->attackActive = true;
    const float held = enemy->transform().position().x;
    Run(0.5f);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, held);
}

TEST_F(EnemyUnit, AFallenWallMakesWalkingEnemiesLeaveWithoutAHit) {
    Enemy* enemy = Walker(5.0f);
    const engine::Handle<Enemy> handle(enemy);
    Frames(2);
    // Puts the base by hand into the state of a fallen wall, without touching its health. The 1000
    // checked at the end therefore proves that the leaving enemy did not strike.
    base->playerAlive = false;
    base->currentBehaviour = PlayerStates::dead;
    Frames(2);
    EXPECT_FALSE(handle);
    EXPECT_FLOAT_EQ(wall->currentHealth, 1000.0f);
}

TEST_F(EnemyUnit, DeathCountsTheKillTintsFadesAndDestroysTheEnemyLater) {
    Enemy* enemy = Standing(5.0f);
    Frames(1);
    // Set together with `Globals::bossActive`, so that this death has a flag to clear.
    enemy->isBoss = true;
    Globals::bossActive = true;
    const engine::Handle<Enemy> handle(enemy);
    enemy->GetComponent<AIHealthController>()->GetDamage(500.0f, nullptr, 0, 0);
    EXPECT_FALSE(enemy->enemyAlive);
    EXPECT_EQ(enemy->enemyBehaviour, EnemyStates::dead);
    EXPECT_EQ(Globals::killCounter, 1);
    EXPECT_FALSE(Globals::bossActive);
    EXPECT_EQ(BodyColor(enemy), enemy->deadColor);
    for (auto* collider : enemy->gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        EXPECT_FALSE(collider->enabled());
    engine::Transform* shadow = enemy->shadowTR.Get();
    ASSERT_NE(shadow, nullptr);
    // Detached from the enemy, the shadow does not move with the body afterwards.
    EXPECT_EQ(shadow->parent(), nullptr) << "the shadow stays where it was";
    // The three runs sample the end of an enemy: partly faded at 0.75 s, invisible but still
    // existing at 1.15 s, destroyed by 1.55 s.
    Run(0.75f);
    EXPECT_GT(BodyColor(enemy).a, 0.0f);
    EXPECT_LT(BodyColor(enemy).a, 1.0f);
    Run(0.4f);
    EXPECT_NEAR(BodyColor(enemy).a, 0.0f, 1e-4f);
    ASSERT_TRUE(handle);
    Run(0.4f);
    EXPECT_FALSE(handle);
    // The object is gone by now, so the pointer is cleared to keep later lines from using it.
    enemy = nullptr;
    // A second death (a level-end sweep over a dying enemy) pays nothing more.
    Enemy* other = Standing(5.0f);
    Frames(1);
    other->EnemyDeath(false);
    other->EnemyDeath(false);
    // One kill from the first enemy plus one from this one; the repeated call added nothing.
    EXPECT_EQ(Globals::killCounter, 2);
}

TEST_F(EnemyUnit, ADeathPaysOneSoulMoneyOnlyFromAMoneyCarrierAndTheEnergyCardsWholePickups) {
    world->CreateObject("HUD")->AddComponent<UIManager>();
    world->CreateObject("Spawner")->AddComponent<BulletSpawnManager>();
    content::UsePickupTemplates(*world->CreateObject("Money")->AddComponent<MoneyManager>());
    // The rows vary one input at a time: a non-carrier pays no money, a carrier pays
    // `killPerMoney`, zero per kill pays nothing even from a carrier, and the last two add the
    // energy card without and with money.
    const struct {
        bool carrier;
        int killPerMoney;
        float energyEarn;
        int money;
        float energy;
    } cases[] = {
        {false, 3, 0.0f, 0, 0.0f},
        {true, 3, 0.0f, 3, 0.0f},
        {true, 0, 0.0f, 0, 0.0f},
        {false, 3, 2.7f, 0, 2.0f},  // the card's value, truncated to whole pickups
        {true, 2, 1.0f, 2, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "carrier " << c.carrier << ", killPerMoney " << c.killPerMoney
                                        << ", energy card " << c.energyEarn);
        tuning.killPerMoney = c.killPerMoney;
        Globals::energyEarnUpgradeValue = c.energyEarn;
        Enemy* enemy = Standing(5.0f);
        Frames(1);
        // Written after the first frame because the enemy's start rolls this flag and would
        // overwrite an earlier value.
        enemy->moneyActive = c.carrier;
        // The counters run on from case to case, so each case compares differences, not totals.
        const int souls = Globals::soulCount;
        const int money = Globals::moneyAmount;
        const float energy = Globals::currentEnergy;
        enemy->GetComponent<AIHealthController>()->GetDamage(500.0f, nullptr, 0, 0);
        Run(3.0f);  // time for any pickup to reach its counter
        EXPECT_EQ(Globals::soulCount - souls, 1);
        EXPECT_EQ(Globals::moneyAmount - money, c.money);
        EXPECT_FLOAT_EQ(Globals::currentEnergy - energy, c.energy);
    }
}

TEST_F(EnemyUnit, TwentyOneEnemiesInAHundredAreChosenToCarryMoney) {
    // The roll is a whole number from 0 to 99; 0 to 20 make a carrier.
    const auto seedDrawing = [](int value) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, 100) == value) return seed;
        }
        return uint64_t(0);
    };
    const std::pair<int, bool> boundaries[] = {{0, true}, {20, true}, {21, false}, {99, false}};
    for (const auto& [draw, carrier] : boundaries) {
        // Seeded right before the enemy is made, because its roll has to be the first draw.
        // Another draw taken from the world's generator in between would shift the result.
        world->random().Seed(seedDrawing(draw));
        Enemy* enemy = Standing(5.0f);
        Frames(1);
        EXPECT_EQ(enemy->moneyActive, carrier) << "draw " << draw;
        // An enemy without a marker object counts as one whose marker is hidden.
        EXPECT_EQ(enemy->moneyGO && enemy->moneyGO->activeSelf(), carrier) << "the marker shows on a carrier";
        world->Destroy(&enemy->gameObject());
    }
    int carriers = 0;
    const int enemies = 2000;
    for (int seed = 1; seed <= enemies; ++seed) {
        world->random().Seed(uint64_t(seed));
        Enemy* enemy = Standing(5.0f);
        Frames(1);
        // A second generator with the same seed predicts the roll, so each enemy is checked
        // exactly and not just the overall share.
        engine::Random probe{uint64_t(seed)};
        EXPECT_EQ(enemy->moneyActive, probe.Range(0, 100) <= 20) << "seed " << seed;
        carriers += enemy->moneyActive ? 1 : 0;
        world->Destroy(&enemy->gameObject());
    }
    // 21 of the 100 possible rolls are 0 to 20, hence 0.21. The tolerance accepts 360 to 480
    // carriers out of 2000.
    EXPECT_NEAR(double(carriers) / enemies, 0.21, 0.03);
}

TEST_F(EnemyUnit, AHitFlashesTheSpritesForAFifthOfASecond) {
    Enemy* enemy = Standing(5.0f);
    Frames(1);
    const glm::vec4 normal = BodyColor(enemy);
    // Five damage out of 50 health keeps the enemy alive, so the flash is not replaced by the tint
    // of death.
    enemy->GetComponent<AIHealthController>()->GetDamage(5.0f, nullptr, 0, 0);
    EXPECT_EQ(BodyColor(enemy), enemy->damageColor);
    Run(0.25f);
    EXPECT_EQ(BodyColor(enemy), normal);
}

TEST_F(EnemyUnit, SortingOrdersFollowThePositionEveryQuarterSecond) {
    // At (1, 2) the position takes 350 off the fixed 1000 that is added to the sprite's own order.
    // At x = -0.5 it adds 25 instead, giving 1025.
    EXPECT_EQ(Enemy::SortingOrderAt(10, {1.0f, 2.0f, 0.0f}), 10 - 350 + 1000);
    EXPECT_EQ(Enemy::SortingOrderAt(0, {-0.5f, 0.0f, 0.0f}), 1025) << "truncation toward zero";
    Enemy* enemy = Standing(1.0f, 2.0f);
    Frames(1);
    const int start = enemy->orderList.front();
    // Slightly over a quarter second, so at least one refresh has happened.
    Run(0.3f);
    EXPECT_EQ(enemy->enemySpriteList.front()->sortingOrder, start - 350 + 1000);
}

TEST_F(EnemyUnit, AFreezeHoldsTheWalkAndTwoSlowsEndWithTheFirst) {
    Enemy* enemy = Walker(5.0f);
    Frames(2);
    // The freeze uses the same `attackActive` hold as a fight. It is checked just before and just
    // after its one second, at 0.9 s and 1.1 s.
    enemy->IcedEnemy(1.0f);
    EXPECT_TRUE(enemy->attackActive);
    const float x = enemy->transform().position().x;
    Run(0.9f);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, x);
    Run(0.2f);
    EXPECT_FALSE(enemy->attackActive);
    EXPECT_TRUE(enemy->animator->GetBool("walk"));

    enemy->SlowedEnemy(1.0f);
    Run(0.5f);
    // The second slow starts at 0.5 s, so on its own it would last until 1.5 s. The speed reads
    // 0.5 and not 0.25, so slows do not multiply, and at 1.1 s the end of the first has already
    // restored it.
    enemy->SlowedEnemy(1.0f);
    EXPECT_FLOAT_EQ(enemy->currentMoveSpeed, 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(enemy->currentMoveSpeed, 1.0f) << "the first slow to end restores the speed";
}

TEST_F(EnemyUnit, AMetSoldierIsAttackedOncePerCooldownByOneLoop) {
    Enemy* enemy = Walker(5.0f);
    Frames(2);
    enemy->enemyDamage = 10.0f;
    enemy->attackCooldown = 1.0f;
    Soldier* soldier = MakeSoldier(4.8f, 0.0f);
    enemy->GoToSoldier(soldier);
    EXPECT_TRUE(enemy->attackActive);
    // Gives the approach time to finish and the attack loop to be replaced before the damage is
    // measured.
    Run(1.5f);
    // The loop started at the meeting is ended by the one the approach starts, not doubled.
    const float before = HealthOf(soldier);
    Run(2.0f);
    // At 10 damage and a cooldown of 1 s, one loop takes 20 in two seconds; two loops running
    // together would take 40.
    EXPECT_FLOAT_EQ(before - HealthOf(soldier), 20.0f) << "two strikes in two seconds";
}

TEST_F(EnemyUnit, ASpikeEnemyClosesInBeforeItStartsItsAttackLoop) {
    Enemy* enemy = Walker(5.0f);
    Frames(2);
    enemy->spikeEnemy = true;
    enemy->attackCooldown = 1.0f;
    enemy->enemyDamage = 10.0f;
    Soldier* soldier = MakeSoldier(4.0f, 0.0f);
    enemy->GoToSoldier(soldier);
    Run(0.5f);
    EXPECT_FLOAT_EQ(HealthOf(soldier), 1000.0f) << "no attack while closing in";
    Run(2.5f);
    // The distance ignores z. The extra 0.01 is slack over a closing distance of half a unit.
    EXPECT_LT(glm::length(glm::vec2(enemy->transform().position() - soldier->transform().position())), 0.51f);
    EXPECT_LT(HealthOf(soldier), 1000.0f);
}

TEST_F(EnemyUnit, CrusherAndHammerPushesMoveTheEnemyAndReleaseItsHold) {
    Enemy* enemy = Standing(5.0f);
    Frames(1);
    engine::GameObject* stone = world->CreateObject("Stone");
    stone->transform().SetPosition({4.0f, 0.0f, 0.0f});
    // The second argument is the damage, 50 - 5 = 45. The stone stands at x = 4, to the left, so
    // the enemy is pushed right, from 5 to 6.
    enemy->CrusherPushEnemy(&stone->transform(), 5);
    EXPECT_FALSE(enemy->hitCrusherActive);
    EXPECT_FLOAT_EQ(enemy->GetComponent<AIHealthController>()->currentHealth, 45.0f);
    Run(0.3f);
    EXPECT_NEAR(enemy->transform().position().x, 6.0f, 1e-4f);
    EXPECT_FALSE(enemy->attackActive);
    Run(0.6f);
    // The flag is off right after the push and back on by 0.9 s, well after the movement itself
    // has ended.
    EXPECT_TRUE(enemy->hitCrusherActive);

    // Set by hand, so that the final check shows the push itself releasing the hold.
    enemy->attackActive = true;
    enemy->PushEnemy();
    Run(0.6f);
    // This push moves the enemy a quarter unit on from where the crusher left it: 6 + 0.25.
    EXPECT_NEAR(enemy->transform().position().x, 6.25f, 1e-4f);
    EXPECT_FALSE(enemy->attackActive);
}
