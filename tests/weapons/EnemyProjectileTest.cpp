// The enemy shot: range-scaled flight to a soldier or the wall, what it does when its soldier
// dies or goes or the wall falls, the player's critical roll on its hits, and degenerate ranges.

#include <gtest/gtest.h>

#include <cmath>

#include "content/weapons/WeaponTemplates.h"
#include "flow/Globals.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "units/PlayerStates.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/EnemyProjectile.h"

using unitguntest::UnitGunTestWorld;

namespace {

// Fires enemy shots straight through the spawner, without a gun, so that range, speed and target
// can be chosen freely.
class EnemyShots : public UnitGunTestWorld {
protected:
    /// An enemy shot from `from` at `target` through the enemy gun's operation.
    EnemyProjectile* Shoot(engine::Transform* target, bool wallShot, glm::vec3 from = glm::vec3(0.0f),
                           float range = 4.0f, float speed = 2.0f, float damage = 10.0f) {
        // `from` fills both position arguments, and `wallShot` at the end decides whether the shot
        // looks for a wall or a soldier at `target`.
        spawner->SpawnEnemyGun(nullptr, content::kEnemyShotTemplate, from, from, glm::quat(1, 0, 0, 0), target, speed,
                               90.0f, damage, range, 0.0f, 0.0f, 1.0f, wallShot);
        return LastTaken<EnemyProjectile>();
    }
};

}  // namespace

TEST_F(EnemyShots, AWallShotAcrossTheFullRangeArrivesInOneOverSpeedAndHitsTheWall) {
    const struct {
        const char* what;
        float distance, range, speed;
        // Flight time is distance / range / speed, and one more frame sends the shot back: 4 / 4 /
        // 2 = 0.5 s is 30 frames, so 31; half the distance gives 15 + 1 = 16. With range or
        // distance 0 it lands in the first frame and returns in the second.
        int frames;
    } cases[] = {
        {"full range at speed 2", 4.0f, 4.0f, 2.0f, 31},
        {"half the range", 2.0f, 4.0f, 2.0f, 16},
        {"range 0: at once", 2.0f, 0.0f, 2.0f, 2},
        {"distance 0: at once", 0.0f, 4.0f, 2.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerController* wallBase = WallAt({0.0f, -c.distance, 0.0f}, {0.0f, -c.distance, 0.0f});
        EnemyProjectile* shot = Shoot(&wallBase->transform(), true, glm::vec3(0.0f), c.range, c.speed);
        EXPECT_EQ(FramesUntilBack(shot), c.frames);
        // The single hit of 10 counts in the degenerate cases too: arriving at once must not skip
        // the damage.
        EXPECT_FLOAT_EQ(wall->currentHealth, 90.0f);
        world->Destroy(&wallBase->gameObject());
        Run(1.2f);
    }
}

TEST_F(EnemyShots, ASoldierShotWhoseSoldierDiesLandsWhereItWasAndStillHitsItsObject) {
    Soldier* soldier = ListedSoldier({0.0f, -4.0f, 0.0f});
    EnemyProjectile* shot = Shoot(&soldier->transform(), false);
    // Half of the 0.5 s flight, so the shot has been following a living soldier before he dies.
    Run(0.25f);
    soldier->soldierAlive = false;
    soldier->transform().SetPosition({2.0f, -4.0f, 0.0f});  // not followed once dead
    glm::vec3 landing;
    FramesUntilBack(shot, &landing);
    // x stays 0, although the body was moved to x = 2 after the death.
    EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
    EXPECT_NEAR(landing.y, -4.0f, 1e-4f);
    // The damage goes to the soldier's object, not to whatever is at the landing point: he is 2
    // units away and still loses 10.
    EXPECT_FLOAT_EQ(HealthOf(soldier), 90.0f);
    EXPECT_EQ(LiveCount<BulletExplosionParticle>(), 1) << "its particle at the soldier";
}

TEST_F(EnemyShots, AShotAtASoldierAlreadyFallenFliesToWhereItLiesAndHitsItsObject) {
    Soldier* soldier = ListedSoldier({0.0f, -4.0f, 0.0f});
    // Fallen before the shot exists, so the landing point cannot come from an earlier frame in
    // which he was alive.
    soldier->soldierAlive = false;
    glm::vec3 landing;
    FramesUntilBack(Shoot(&soldier->transform(), false), &landing);
    EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
    EXPECT_NEAR(landing.y, -4.0f, 1e-4f) << "not where the shot started";
    EXPECT_FLOAT_EQ(HealthOf(soldier), 90.0f);
}

TEST_F(EnemyShots, AShotWhoseTargetIsGoneFliesOnWithoutAHitAndReturns) {
    // Once before the shot has taken a step, and once half way through its flight.
    for (float goneAfter : {0.0f, 0.25f}) {
        SCOPED_TRACE(goneAfter);
        Soldier* soldier = ListedSoldier({0.0f, -4.0f, 0.0f});
        // Stands on the very same spot, so a shot that looked for a new victim where it lands
        // would hurt him.
        Soldier* bystander = ListedSoldier({0.0f, -4.0f, 0.0f});
        EnemyProjectile* shot = Shoot(&soldier->transform(), false);
        Run(goneAfter);
        // Unlike a dead soldier, whose object remains and is still hit, a destroyed one leaves
        // nothing to damage.
        world->Destroy(&soldier->gameObject());
        FramesUntilBack(shot);
        EXPECT_TRUE(Returned(shot));
        EXPECT_FLOAT_EQ(HealthOf(bystander), 100.0f);
        EXPECT_EQ(LiveCount<BulletExplosionParticle>(), 0);
        world->Destroy(&bystander->gameObject());
        // Emptied by hand so that the next round does not start with entries for destroyed
        // soldiers.
        registry->soldierList.clear();
        Run(1.2f);
    }
}

TEST_F(EnemyShots, AWallShotInFlightWhenTheWallFallsStillHitsTheWallAtItsLastAimPoint) {
    PlayerController* wallBase = WallAt({0.0f, -4.0f, 0.0f}, {0.0f, -4.0f, 0.0f});
    EnemyProjectile* shot = Shoot(&wallBase->transform(), true);
    Run(0.25f);
    wallBase->currentBehaviour = PlayerStates::dead;
    // Moved after the fall: a shot still following the aim point would land at x = 3.
    wallBase->projectileTargetTR->SetPosition({3.0f, -4.0f, 0.0f});
    glm::vec3 landing;
    FramesUntilBack(shot, &landing);
    EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 90.0f);
}

TEST_F(EnemyShots, ThePlayersCriticalCardMakesEnemyShotsCriticalToo) {
    Globals::criticalChanceLevel = 1;
    // A chance of 100 takes the luck out of the roll, so the result is the same on each run.
    Globals::criticalChanceUpgradeValue = 100.0f;
    Globals::criticalDamageUpgradeValue = 50.0f;
    Soldier* soldier = ListedSoldier({0.0f, -2.0f, 0.0f});
    FramesUntilBack(Shoot(&soldier->transform(), false));
    // 10 raised by 50 percent is 15, and 100 - 15 = 85.
    EXPECT_FLOAT_EQ(HealthOf(soldier), 85.0f);
    ASSERT_EQ(recorder->numbers.size(), 1u);
    EXPECT_TRUE(recorder->numbers[0].critical);
    EXPECT_EQ(recorder->numbers[0].value, 15);
}
