/*
 * Launches single balls through the spawner and steps the world to check their path, their damage
 * and what they leave behind. A flight is a short first leg to the attack position, one frame at
 * rest there, then a second leg to the target, after which the ball's object goes inactive. Checks
 * made in flight rely on exact frame counts: with the attack position one unit away, 7 frames
 * after the launch end the first leg and the 8th launches the second. Table tests reuse one world,
 * so each case removes its enemies before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "tests/weapons/VolleyTestWorld.h"
#include "weapons/BallFlightProjectile.h"

using namespace volleytest;

namespace {

class BallFlights : public VolleyTestWorld {
protected:
    /// A ball of `projectile` taken at `from`, first leg to `attackPos`, then at `target`.
    BallFlightProjectile* Launch(const char* projectile, engine::Transform* target, glm::vec3 from,
                                 glm::vec3 attackPos, float damage = 10.0f, float range = 4.0f, float speed = 2.0f,
                                 float radius = 0.0f, float curve = 0.0f, float factor = 1.0f) {
        // SpawnCannon takes speed before damage and range, while Launch takes damage, range,
        // speed; all are floats, so a swap would still compile. The defaults give no splash
        // (radius 0), no dip (curve 0) and unscaled damage (factor 1).
        spawner->SpawnCannon(nullptr, projectile, from, attackPos, glm::quat(1, 0, 0, 0), target, speed, 0.0f, damage,
                             range, radius, curve, factor);
        return dynamic_cast<BallFlightProjectile*>(recorder->LastProjectile());
    }
    // A returned ball is switched off, not destroyed, which is why its pointer can still be read
    // after the flight.
    static bool Returned(const Projectile* p) { return !p->gameObject().activeSelf(); }
    /// Frames until `ball` is back in the pool (at most 10 s).
    int FramesUntilReturned(const Projectile* ball) {
        int frames = 0;
        // The cap is 10 s at 60 frames a second; a ball that never comes back yields 600 instead
        // of hanging the test.
        while (!Returned(ball) && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(BallFlights, AFirstLegOfAnEighthOfASecondThenAFrameAtRestThenARangeScaledDipToTheTarget) {
    Enemy* enemy = Standing({5.0f, 0.0f, 0.0f}, 1000.0f);
    const glm::vec3 attackPos{1.0f, 0.0f, 0.0f};
    // The second leg is 4 long: at a range of 4 and speed 2 it takes 0.5 s (30 frames).
    BallFlightProjectile* ball = Launch(kCannonBall, &enemy->transform(), glm::vec3(0.0f), attackPos, 10.0f, 4.0f,
                                        2.0f, 0.0f, 0.8f);
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->transform().position().x, 8.0f * weaponstest::kFrame, 1e-4f) << "the first step is taken in the spawn";
    Frames(7);  // 8 steps of 8 x dt reach the attack position
    EXPECT_EQ(ball->transform().position(), attackPos);
    Frames(1);
    EXPECT_FALSE(ball->_isUpdating) << "the launch frame";
    EXPECT_EQ(ball->transform().position(), attackPos);
    float lowestZ = 0.0f;
    int frames = 0;
    // Counting starts after the launch frame, so frame 15 is half of the 30-frame flight and x is
    // 1 + 4 x 0.5 = 3. The lowest z has to be gathered on the way, as the dip is deepest in
    // mid-flight.
    while (!Returned(ball) && frames < 120) {
        Frames(1);
        ++frames;
        lowestZ = std::min(lowestZ, ball->transform().position().z);
        if (frames == 15) {
            EXPECT_NEAR(ball->transform().position().x, 3.0f, 1e-3f) << "halfway at t = 0.5";
        }
    }
    EXPECT_EQ(frames, 31) << "30 frames of flight, then the arrival";
    EXPECT_NEAR(lowestZ, -0.8f, 1e-3f) << "the dip is curveFactor deep at t = 0.5";
    EXPECT_FLOAT_EQ(HealthOf(enemy), 990.0f);
}

TEST_F(BallFlights, EveryBallHitIsTheCriticalRollTimesTheDamageFactor) {
    const struct {
        const char* projectile;
        bool critical;
        float dealt;
    } cases[] = {
        {kCannonBall, false, 20.0f},
        {kCannonBall, true, 30.0f},
        {kBomb, false, 20.0f},
        {kAxeBall, true, 30.0f},
    };
    // The critical bonus is a percentage: with a damage of 10 and a factor of 2, a normal hit
    // deals 10 x 2 = 20 and a critical one 10 x 1.5 x 2 = 30.
    Globals::criticalDamageUpgradeValue = 50.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.projectile << (c.critical ? " critical" : ""));
        // Level 0 rules a critical hit out and level 1 with a value of 100 makes it certain, so no
        // case depends on chance.
        Globals::criticalChanceLevel = c.critical ? 1 : 0;
        Globals::criticalChanceUpgradeValue = 100.0f;
        Enemy* enemy = Standing({3.0f, 0.0f, 0.0f}, 1000.0f);
        Projectile* ball = Launch(c.projectile, &enemy->transform(),
                                  glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 10.0f, 4.0f, 2.0f, 0.0f, 0.0f, 2.0f);
        FramesUntilReturned(ball);
        EXPECT_FLOAT_EQ(1000.0f - HealthOf(enemy), c.dealt);
        world->Destroy(&enemy->gameObject());
        Run(1.5f);
    }
}

TEST_F(BallFlights, EachClassArrivesWithItsOwnSplashParticlesAndFireAreas) {
    const struct {
        const char* projectile;
        float radius;
        int hurt, hitParticles, blastParticles, fireAreas;
    } cases[] = {
        {kBomb, 0.0f, 1, 0, 0, 0},               // the family alone on its target: no particle
        {kBomb, 1.0f, 3, 1, 1, 0},               // a splash with both particles
        {kBombWithoutBlast, 1.0f, 3, 1, 0, 0},   // no explosion particle named: the hit's alone
        {kCannonBall, 0.0f, 1, 1, 0, 0},         // the cannon ball's particle in both cases
        {kCannonBall, 1.0f, 3, 1, 0, 0},
        {kFireBall, 0.0f, 0, 0, 0, 1},           // no damage of its own: a fire area
        {kFireBall, 1.0f, 0, 1, 0, 3},           // one fire area per enemy splashed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.projectile << " radius " << c.radius);
        // With a radius of 1 the splash takes in the target and the two enemies 0.5 away from it,
        // which gives the 3 in the table; the fourth enemy is 3 units off and must stay unhurt.
        Enemy* target = Standing({3.0f, 0.0f, 0.0f}, 1000.0f);
        Enemy* beside = Standing({3.0f, 0.5f, 0.0f}, 1000.0f);
        Enemy* behind = Standing({3.5f, 0.0f, 0.0f}, 1000.0f);
        Enemy* away = Standing({3.0f, 3.0f, 0.0f}, 1000.0f);
        Projectile* ball = Launch(c.projectile, &target->transform(), glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 10.0f,
                                  4.0f, 2.0f, c.radius);
        FramesUntilReturned(ball);
        int hurt = 0;
        for (const Enemy* enemy : {target, beside, behind, away}) hurt += HealthOf(enemy) < 1000.0f ? 1 : 0;
        EXPECT_EQ(hurt, c.hurt);
        EXPECT_FLOAT_EQ(HealthOf(away), 1000.0f);
        EXPECT_EQ(LiveNamed(kHitParticle), c.hitParticles);
        EXPECT_EQ(LiveNamed(kBlastParticle), c.blastParticles);
        EXPECT_EQ(LiveNamed(kFireArea), c.fireAreas);
        // Enemies left standing would be inside the next case's splash and could add to its fire
        // areas.
        for (Enemy* enemy : {target, beside, behind, away}) world->Destroy(&enemy->gameObject());
        Run(5.0f);  // particles and fire areas go back to the pool
    }
}

TEST_F(BallFlights, AFlightWhoseTargetIsGoneFliesToTheLastKnownPointAndReturnsWithoutAHit) {
    const struct {
        const char* what;
        bool destroyInFirstLeg, noTarget, diesInSecondLeg, deadAtSpawn;
        float range;
        bool hit;
    } cases[] = {
        {"target gone before the second leg", true, false, false, false, 4.0f, false},
        {"no target at the spawn", false, true, false, false, 4.0f, false},
        {"enemy dead in flight, its object still there", false, false, true, false, 4.0f, true},
        {"enemy already dead at the spawn, its object gone before the second leg", true, false, false, true, 4.0f,
         false},
        {"a gun of range 0", false, false, false, false, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 1000.0f);
        // The bystander shares the enemy's spot but is never the target, so its health tells
        // whether the splash of radius 2 went off: 1000 - 10 = 990 on a hit, 1000 without one.
        Enemy* bystander = Standing({4.0f, 0.0f, 0.0f}, 1000.0f);
        if (c.deadAtSpawn) enemy->enemyAlive = false;
        Projectile* ball = Launch(kCannonBall, c.noTarget ? nullptr : &enemy->transform(), glm::vec3(0.0f),
                                  {1.0f, 0.0f, 0.0f}, 10.0f, c.range, 2.0f, 2.0f);
        Frames(3);
        if (c.destroyInFirstLeg) world->Destroy(&enemy->gameObject());
        // The 3 frames before this are still in the first leg. After all 18 the ball is 10 frames
        // past its launch frame, so a death set next comes in the second leg.
        Frames(15);
        if (c.diesInSecondLeg) {
            enemy->enemyAlive = false;
            enemy->transform().SetPosition({4.0f, 2.0f, 0.0f});  // no longer followed
        }
        glm::vec3 landed{0.0f};
        int frames = 0;
        while (!Returned(ball) && frames < 600) {
            // Read before each frame, so that landed keeps the ball's place from its last active
            // frame and not what it holds once returned.
            landed = ball->transform().position();
            Frames(1);
            ++frames;
        }
        EXPECT_LT(frames, 600) << "the flight ends";
        // A range of 0 used as a divisor would show up here as infinity or NaN.
        EXPECT_TRUE(std::isfinite(landed.x) && std::isfinite(landed.y) && std::isfinite(landed.z));
        if (c.diesInSecondLeg) {
            EXPECT_NEAR(landed.y, 0.0f, 1e-4f) << "to where the enemy was";
        }
        if (c.deadAtSpawn) {
            EXPECT_NEAR(landed.x, 4.0f, 1e-3f) << "to where the dead enemy lay, not the attack position";
        }
        EXPECT_FLOAT_EQ(HealthOf(bystander), c.hit ? 990.0f : 1000.0f) << "the splash only on a hit";
        // An enemy removed during the first leg must not be destroyed a second time.
        if (!c.destroyInFirstLeg) world->Destroy(&enemy->gameObject());
        world->Destroy(&bystander->gameObject());
        Run(1.5f);
    }
}

TEST_F(BallFlights, TheBombLeavesUntiltedWhileTheOtherBallsLeaveAtTheLaunchTilt) {
    const struct {
        const char* projectile;
        float launchX;
    } cases[] = {{kBomb, 0.0f}, {kCannonBall, Projectile::kLaunchTiltX}, {kAxeBall, Projectile::kLaunchTiltX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectile);
        Enemy* enemy = Standing({4.0f, 1.0f, 0.0f}, 1000.0f);
        Projectile* ball = Launch(c.projectile, &enemy->transform(), glm::vec3(0.0f), {1.0f, 0.0f, 0.0f});
        Frames(8);  // the launch frame of the second leg
        // The difference is folded into -180 to 180 before it is compared, so an angle read back
        // as 359.9995 matches a tilt of 0 with only -0.0005 left over.
        EXPECT_NEAR(std::remainder(ball->transform().eulerAngles().x - c.launchX, 360.0f), 0.0f, 1e-3f);
        FramesUntilReturned(ball);
        world->Destroy(&enemy->gameObject());
        Run(1.5f);
    }
}
