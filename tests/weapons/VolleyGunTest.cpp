/*
 * Fires the volley guns through AttackSpesific or ManuelAttack and checks which enemy each shot
 * picks, what it carries and what happens when it lands. A shot makes its own search, takes the
 * next pass-by point and asks the spawn service for a ball; the recorder notes that request, and
 * the ball then really flies. Checks on launches can therefore be made in the same frame, while
 * health and pool checks need time to run first. The recorder keeps its list for the whole test,
 * so cases that share a test clear it before they fire.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "arena/ItemGun.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/Globals.h"
#include "tests/weapons/VolleyTestWorld.h"
#include "units/AIHealthController.h"
#include "weapons/GunCannonBall.h"
#include "weapons/GunCatapult.h"
#include "weapons/GunSapan.h"
#include "weapons/GunTripleCannon.h"
#include "weapons/Projectile.h"

using namespace volleytest;

namespace {

class VolleyGuns : public VolleyTestWorld {};

/// A gun block that counts its attack animations.
class CountingBlock : public ItemGun {
public:
    // Does not call the base version, so the block needs no animation set up and only counts.
    void AttackAnimation() override { ++plays; }
    int plays = 0;
};

}  // namespace

// Five shots over three points show the wrap: the points are taken as 0, 1, 2, 0, 1.
TEST_F(VolleyGuns, AVolleyFiresOneShotAFrameEachWithItsOwnSearchPassingThePointsInTurn) {
    auto* gun = MakeVolleyGun<GunCannonBall>(glm::vec3(0.0f), 3);
    gun->bulletCount = 5;
    // With 1000 health no shot comes near to killing, so the overkill guard never hides a target
    // and only the change made below moves the aim.
    Enemy* near = Standing({2.0f, 0.0f, 0.0f}, 1000.0f);
    Enemy* far = Standing({3.0f, 1.0f, 0.0f}, 1000.0f);
    const glm::vec3 from{0.0f, -0.5f, 0.0f};  // an arena trigger's hit point
    gun->AttackSpesific(0.0f, from);
    ASSERT_EQ(recorder->launches.size(), 1u) << "the first shot leaves in the trigger's frame";
    Frames(1);
    EXPECT_EQ(recorder->launches.size(), 2u);
    // Two shots have left by now, so shots 0 and 1 went to the near enemy and the last three must
    // find the far one. A target chosen once for the volley would fail here.
    near->enemyAlive = false;  // the next searches no longer see it
    Frames(3);
    ASSERT_EQ(recorder->launches.size(), 5u);
    // Frames beyond the fifth shot, to show that no sixth follows.
    Frames(3);
    EXPECT_EQ(recorder->launches.size(), 5u) << "the volley is over";
    const int passedPoint[5] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const BallLaunch& shot = recorder->launches[size_t(i)];
        EXPECT_EQ(shot.placedAt, from);
        // The pass-by points stand at x 1 with their index as y, so y tells which one was used.
        EXPECT_EQ(shot.attackPos, glm::vec3(1.0f, float(passedPoint[i]), 0.0f));
        EXPECT_EQ(shot.target, i < 2 ? &near->transform() : &far->transform());
    }
}

// The two axes start from different places. The enemy at (6.9, 4.9) is 6.9 - 2 = 4.9 along x from
// the gun and 4.9 across from the anchor, both under 5. The one at y 5.5 is only 2.5 from the gun
// but 5.5 from the anchor, so it is out.
TEST_F(VolleyGuns, TheRectangleIsStrictMeasuredAcrossFromTheAnchorAndAlongFromTheGunAndNeedsALiveTargetableEnemy) {
    Globals::defaultRangeFactor = 1.25f;  // reach 5 on each axis
    // The gun stands at x 2, y 3; the anchor at the origin.
    const struct {
        const char* what;
        glm::vec3 at;
        bool targetable, alive, found;
    } cases[] = {
        {"inside", {6.9f, 4.9f, 0.0f}, true, true, true},
        {"x measured from the gun, not the anchor", {-2.9f, 0.0f, 0.0f}, true, true, true},
        {"exactly the reach along x", {7.0f, 0.0f, 0.0f}, true, true, false},
        {"y measured from the anchor, not the gun", {2.0f, 5.5f, 0.0f}, true, true, false},
        {"exactly the reach across y", {2.0f, -5.0f, 0.0f}, true, true, false},
        {"doomed by another shot", {2.0f, 0.0f, 0.0f}, false, true, false},
        {"dead", {2.0f, 0.0f, 0.0f}, true, false, false},
    };
    // One gun serves all cases, so a search that finds nothing must also clear isThereTarget and
    // not leave it from the case before.
    auto* gun = MakeVolleyGun<GunCannonBall>({2.0f, 3.0f, 0.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = Standing(c.at, 1000.0f);
        enemy->isTargetable = c.targetable;
        enemy->enemyAlive = c.alive;
        enemy->currentMoveSpeed = 0.5f;  // slowed
        recorder->launches.clear();
        gun->AttackSpesific(0.0f, glm::vec3(0.0f));
        EXPECT_EQ(recorder->launches.size(), c.found ? 1u : 0u);
        EXPECT_EQ(gun->isThereTarget, c.found);
        // Only an enemy the search accepts gets its normal speed back; one that is doomed, dead or
        // out of reach stays slowed.
        EXPECT_FLOAT_EQ(enemy->currentMoveSpeed, c.found ? 1.0f : 0.5f) << "an enemy found walks at its normal speed";
        world->Destroy(&enemy->gameObject());
        Frames(2);
    }
}

// Each setting has a value of its own, so two numbers handed over in the wrong order would show.
// The range is 4 x 1.5 = 6.
TEST_F(VolleyGuns, EachGunLaunchesThroughItsOwnOperationWithTheUpgradedDamageAndItsNumbersInTheirPlaces) {
    Globals::defaultRangeFactor = 1.5f;
    Globals::damageUpgradeValue = 20.0f;  // the damage card
    Globals::cannonExtraDamage = 5;       // the cannonball weapon level
    struct Row {
        const char* operation;
        VolleyGun* gun;
        bool ice;
    };
    const Row rows[] = {
        {"SpawnCannon", MakeVolleyGun<GunCannonBall>(), false},
        {"SpawnCatapult", MakeVolleyGun<GunCatapult>(), true},
        {"SpawnSapan", MakeVolleyGun<GunSapan>(), false},
        {"SpawnCannonTriple", MakeVolleyGun<GunTripleCannon>(), false},
    };
    // The four guns share this enemy, and its 1000 health keeps it targetable: each shot deals at
    // most 12.5 x 2 = 25.
    Enemy* enemy = Standing({3.0f, 0.0f, 0.0f}, 1000.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        row.gun->explosionRadius = 0.7f;
        row.gun->curveFactor = 0.3f;
        row.gun->damageFactor = 2.0f;
        row.gun->projectileRotationSpeed = 90.0f;
        recorder->launches.clear();
        row.gun->AttackSpesific(0.0f, glm::vec3(0.0f));
        ASSERT_EQ(recorder->launches.size(), 1u);
        const BallLaunch& shot = recorder->launches[0];
        EXPECT_EQ(shot.operation, row.operation);
        EXPECT_FLOAT_EQ(shot.dmg, 12.5f) << "10 + 10 x (20 + 5) / 100";
        EXPECT_FLOAT_EQ(shot.attackRange, 6.0f);
        EXPECT_FLOAT_EQ(shot.speed, 2.0f);
        EXPECT_FLOAT_EQ(shot.rotSpeed, 90.0f);
        EXPECT_EQ(shot.ice, row.ice);
        EXPECT_EQ(shot.target, &enemy->transform());
        // The angles come in radians and the tilt constant is in degrees, hence the conversion.
        EXPECT_NEAR(glm::degrees(glm::eulerAngles(shot.rot).x), Projectile::kLaunchTiltX, 1e-3f);
        const Projectile* ball = recorder->LastProjectile();
        ASSERT_NE(ball, nullptr);
        // The factor of 2 travels beside the damage and is not multiplied in at launch, so the
        // ball holds 12.5 and 2 and not 25.
        EXPECT_FLOAT_EQ(ball->damage, 12.5f);
        EXPECT_FLOAT_EQ(ball->explosionRadius, 0.7f);
        EXPECT_FLOAT_EQ(ball->curveFactor, 0.3f);
        EXPECT_FLOAT_EQ(ball->damageFactor, 2.0f);
        EXPECT_EQ(ball->iceActive, row.ice);
    }
}

// Random picks do not exclude an enemy already chosen, so a lone enemy takes all three shots and
// none is dropped.
TEST_F(VolleyGuns, TheTripleCannonPicksAtRandomAndFiresAWholeVolleyAtALoneEnemy) {
    auto* gun = MakeVolleyGun<GunTripleCannon>();
    gun->bulletCount = 3;
    Enemy* lone = Standing({2.0f, 0.0f, 0.0f}, 1000.0f);
    gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    Frames(3);
    ASSERT_EQ(recorder->launches.size(), 3u);
    for (const BallLaunch& shot : recorder->launches) EXPECT_EQ(shot.target, &lone->transform());

    Standing({1.0f, 1.0f, 0.0f}, 1000.0f);
    Standing({3.0f, -1.0f, 0.0f}, 1000.0f);
    recorder->launches.clear();
    gun->bulletCount = 1;
    // All sixty searches run in one frame, so no ball lands in between and the three enemies stay
    // the same. If the picks are even, the chance that one of them is never chosen is about 3 x
    // (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) gun->AttackSpesific(0.0f, glm::vec3(0.0f));
    std::set<engine::Transform*> chosen;
    for (const BallLaunch& shot : recorder->launches) chosen.insert(shot.target);
    EXPECT_EQ(chosen.size(), 3u) << "not only the nearest";
}

// The damage compared is the ball's own damage times its factor, and it must be greater than the
// health. With 10 damage a health of 9 is doomed and 10 is not; with factor 2 the shot deals 20,
// so 19 is doomed.
TEST_F(VolleyGuns, TheOverkillGuardComparesTheDamageTheShotWillDealWithTheTargetsHealth) {
    const struct {
        const char* what;
        const char* projectile;
        float damageFactor, health;
        bool doomed;
    } cases[] = {
        {"the shot deals exactly the health", kCannonBall, 1.0f, 10.0f, false},
        {"one point more than the shot", kCannonBall, 1.0f, 9.0f, true},
        {"the damage factor counts", kCannonBall, 2.0f, 19.0f, true},
        {"the template's own damage (1) does not", kCannonBall, 1.0f, 5.0f, true},
        {"a fire ball deals nothing itself", kFireBall, 1.0f, 0.5f, false},
        {"nothing launched", weaponstest::kNotAProjectile, 1.0f, 0.5f, false},
    };
    // Allowed and not expected, because only the row whose template is not a projectile should
    // cause it.
    AllowError("lacks the component its operation fills");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* gun = MakeVolleyGun<GunCannonBall>(glm::vec3(0.0f), 1, c.projectile);
        gun->damageFactor = c.damageFactor;
        Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, c.health);
        gun->AttackSpesific(0.0f, glm::vec3(0.0f));
        // Checked before any frame runs, as the mark belongs to the launch and not to the landing.
        EXPECT_EQ(!enemy->isTargetable, c.doomed);
        world->Destroy(&enemy->gameObject());
        world->Destroy(&gun->gameObject());
        Run(2.0f);
    }
}

// Without points there is nothing to take in turn, so the shot's own starting point stands in and
// the ball goes on to its target from there.
TEST_F(VolleyGuns, AGunWithoutPassByPointsStillLandsItsShotsAndAGunBlockPlaysOncePerShotFired) {
    auto* gun = MakeVolleyGun<GunCannonBall>(glm::vec3(0.0f), 0);
    gun->bulletCount = 3;
    auto* block = world->CreateObject("Block")->AddComponent<CountingBlock>();
    gun->itemGun = block;
    Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, 1000.0f);
    const glm::vec3 from{0.5f, 0.0f, 0.0f};
    gun->AttackSpesific(0.0f, from);
    Frames(1);
    // The third search finds no enemy, so it launches nothing and the block must not play for it:
    // two launches, two plays.
    enemy->enemyAlive = false;  // the third shot finds nothing
    Run(2.0f);
    ASSERT_EQ(recorder->launches.size(), 2u);
    for (const BallLaunch& shot : recorder->launches) EXPECT_EQ(shot.attackPos, from) << "the first leg ends where it starts";
    EXPECT_EQ(block->plays, 2);
    // The enemy counts as dead while the balls fly, but its object is still there and takes both
    // hits: 1000 - 2 x 10 = 980.
    EXPECT_FLOAT_EQ(HealthOf(enemy), 980.0f) << "both shots landed";
    EXPECT_EQ(LiveCount<Projectile>(), 0);
}

// Uses the guns as the content templates set them up, so bullet counts are read from each gun and
// not assumed.
TEST_F(VolleyGuns, TheGamesVolleyGunsFireTheirOwnBallsAtTheNearestEnemyAndHurtIt) {
    const struct {
        const char* gun;
        const char* ball;
    } cases[] = {
        {content::kCannonGunTemplate, content::kCannonBallTemplate},
        {content::kCatapultGunTemplate, content::kFireBallTemplate},  // it burns through its fire area
        {content::kSlingshotGunTemplate, content::kAxeBallTemplate},
        {content::kTripleCannonGunTemplate, content::kBombTemplate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        engine::GameObject* object = world->Instantiate(c.gun, glm::vec3(0.0f));
        ASSERT_NE(object, nullptr);
        // Asked for by the common base class, which lets one loop handle all four kinds.
        auto* gun = object->GetComponent<VolleyGun>();
        ASSERT_NE(gun, nullptr);
        Enemy* enemy = Standing({3.0f, 0.5f, 0.0f}, 1000.0f);
        recorder->launches.clear();
        gun->ManuelAttack();
        // The first shot leaves at once and the rest one a frame, so this many frames cover the
        // whole volley while its balls are still in the air to be counted.
        Frames(gun->bulletCount);
        ASSERT_EQ(recorder->launches.size(), size_t(gun->bulletCount));
        EXPECT_EQ(LiveNamed(c.ball), gun->bulletCount);
        for (const BallLaunch& shot : recorder->launches) EXPECT_NE(shot.attackPos, shot.placedAt) << "a pass-by point";
        Run(3.0f);
        EXPECT_EQ(LiveNamed(c.ball), 0) << "back in the pool";
        // Only a loss is checked, because the amount differs by gun and the catapult's harm comes
        // from the fire it leaves and not from its ball.
        EXPECT_LT(HealthOf(enemy), 1000.0f);
        world->Destroy(&enemy->gameObject());
        world->Destroy(object);
        Run(3.0f);
    }
}
