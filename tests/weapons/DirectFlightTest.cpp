// The direct flights of the hero's guns: where bolts and bullets show their numbers, the bullet's
// splash, ice slow and linger, and the side boomerang's sweep, bulge and return to the pool.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "weapons/BoomerangProjectileYedek.h"
#include "weapons/BulletProjectile.h"
#include "weapons/CrossbowProjectile.h"

using weaponstest::kFrame;
using weaponstest::WeaponsTestWorld;

namespace {

/// The spawn service, also noting where each damage number was asked for.
class NumberRecorder : public BulletSpawnManager {
public:
    // The place is noted before the base runs, and the base still spawns the number, so recording
    // leaves the game's own path unchanged.
    void DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy) override {
        numbers.push_back(pos);
        BulletSpawnManager::DamagePointSpawn(pos, damageValue, criticalActive, isEnemy);
    }
    std::vector<glm::vec3> numbers;
};

class DirectFlights : public WeaponsTestWorld {
protected:
    // Swaps the world's spawn service for the recording one. The base goes first because it makes
    // `world` and `spawner`; `spawner` must then point at the recorder, or the shots below would
    // go through the destroyed service and note nothing. The closing frame lets the swap settle
    // before a test fires.
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        world->Destroy(&spawner->gameObject());
        recorder = world->CreateObject("Recorder")->AddComponent<NumberRecorder>();
        content::UseEffectTemplates(*recorder);
        spawner = recorder;
        Frames(1);
    }

    /// A shot of `shot` from `from` at `target` through the single-shot guns' operation.
    template <class P>
    P* Fire(const char* shot, Enemy* target, glm::vec3 from, float damage, float speed = 2.0f, float range = 4.0f) {
        // The shot has no owning gun. Its object is looked up by type right after the spawn, so P
        // must be the component that the template `shot` carries.
        spawner->SpawnCrossBow(nullptr, shot, from, glm::quat(1, 0, 0, 0), &target->transform(), speed, 0.0f, damage,
                               range, 1.0f);
        return LastTaken<P>();
    }
    /// A bullet through the catapult's operation, which writes its splash radius and ice flag.
    BulletProjectile* IceBullet(Enemy* target, float radius, bool ice) {
        // Speed 2, damage 10 and range 4 are fixed here; only the target, the radius and the ice
        // flag vary between cases.
        spawner->SpawnCatapult(nullptr, content::kBulletTemplate, glm::vec3(0.0f), glm::vec3(0.0f),
                               glm::quat(1, 0, 0, 0), &target->transform(), 2.0f, 0.0f, 10.0f, 4.0f, radius, 0.0f,
                               1.0f, ice);
        return LastTaken<BulletProjectile>();
    }
    // A returned shot is switched off, not destroyed, so its pointer can still be read. Ask before
    // firing again, as the pool may hand the same object out anew.
    static bool Returned(const Projectile* p) { return !p->gameObject().activeSelf(); }

    NumberRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(DirectFlights, ABoltShowsItsNumberWhereTheBoltIsAndABulletWhereItsTargetIs) {
    Enemy* enemy = Standing({2.0f, 0.0f, 0.0f}, 100.0f);
    CrossbowProjectile* bolt = Fire<CrossbowProjectile>(content::kCrossbowBoltTemplate, enemy, glm::vec3(0.0f), 5.0f);
    bolt->damageFactor = 3.0f;  // plays no part in a bolt's hit
    while (!Returned(bolt)) Frames(1);
    ASSERT_EQ(recorder->numbers.size(), 1u);
    // The bolt is checked against the enemy's aim transform and the bullet further down against
    // the enemy's own transform: two different points of reference.
    const glm::vec3 aim = enemy->projectileTargetTR->position();
    EXPECT_NEAR(recorder->numbers[0].x, aim.x, 1e-3f);
    EXPECT_NEAR(recorder->numbers[0].y, aim.y, 1e-3f) << "the bolt lands on the aim point, its number with it";
    // 100 - 5 = 95; with the factor of 3 counted in it would be 85.
    EXPECT_FLOAT_EQ(HealthOf(enemy), 95.0f);

    BulletProjectile* bullet = Fire<BulletProjectile>(content::kBulletTemplate, enemy, glm::vec3(0.0f), 5.0f);
    // A fixed second covers the flight and any stay after landing, since a bullet may return later
    // than it hits.
    Run(1.0f);
    EXPECT_TRUE(Returned(bullet));
    // The list is not cleared between the shots, so a size of 2 also proves that the bullet asked
    // for exactly one number.
    ASSERT_EQ(recorder->numbers.size(), 2u);
    EXPECT_EQ(recorder->numbers[1], enemy->transform().position()) << "a bullet's number is at its target";
}

TEST_F(DirectFlights, ABoltAtAnEnemyAlreadyDeadFliesToItsAimPoint) {
    Enemy* enemy = Standing({3.0f, 0.0f, 0.0f}, 100.0f);
    // Cleared before the shot is fired, so the bolt has no frame in which it could have followed a
    // living target.
    enemy->enemyAlive = false;
    CrossbowProjectile* bolt = Fire<CrossbowProjectile>(content::kCrossbowBoltTemplate, enemy, glm::vec3(0.0f), 5.0f);
    glm::vec3 last(0.0f);
    // `last` is read before each step, so it ends as the place the bolt held just before it went
    // back. The limit of 120 frames, 2 s, turns a bolt that never returns into a failed check
    // instead of an endless loop.
    for (int frame = 0; frame < 120 && !Returned(bolt); ++frame) {
        last = bolt->transform().position();
        Frames(1);
    }
    EXPECT_TRUE(Returned(bolt));
    const glm::vec3 aim = enemy->projectileTargetTR->position();
    EXPECT_NEAR(last.x, aim.x, 1e-3f) << "not where the bolt started";
    EXPECT_NEAR(last.y, aim.y, 1e-3f);
}

TEST_F(DirectFlights, ABulletSplashesOnlyWithARadiusSlowsOnlyItsOwnTargetWhenIcedAndLingersBeforeReturning) {
    const struct {
        float radius;
        bool ice;
        bool neighbourHit, targetSlowed;
    } cases[] = {
        {0.0f, true, false, false},  // no radius: its target alone, not slowed
        {1.5f, true, true, true},    // splash: both hit, only the target slowed
        {1.5f, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " ice " << c.ice);
        Enemy* target = Standing({3.0f, 0.0f, 0.0f}, 100.0f);
        // One unit from the target: inside the splash radius of 1.5, and out of it when the radius
        // is 0.
        Enemy* neighbour = Standing({3.0f, 1.0f, 0.0f}, 100.0f);
        BulletProjectile* bullet = IceBullet(target, c.radius, c.ice);
        // Written while the bullet is still in flight, so that the wait after landing uses this
        // value.
        bullet->despawnDelay = 0.5f;
        while (HealthOf(target) == 100.0f) Frames(1);
        const glm::vec3 landed = bullet->transform().position();
        EXPECT_EQ(HealthOf(neighbour) < 100.0f, c.neighbourHit);
        EXPECT_EQ(target->currentMoveSpeed < target->normalMoveSpeed, c.targetSlowed);
        EXPECT_EQ(neighbour->currentMoveSpeed, neighbour->normalMoveSpeed);
        // 0.45 s is just short of the 0.5 s stay, and the 0.1 s that follows takes it just past.
        Run(0.45f);
        EXPECT_FALSE(Returned(bullet)) << "it stays 0.5 s where it landed";
        EXPECT_EQ(bullet->transform().position(), landed);
        Run(0.1f);
        EXPECT_TRUE(Returned(bullet));
        // Brings the time since the hit to 0.45 + 0.1 + 0.6 = 1.15 s, beyond the slow's one
        // second.
        Run(0.6f);
        EXPECT_EQ(target->currentMoveSpeed, target->normalMoveSpeed) << "the slow lasts 1 s";
        // The next case puts its enemies at the same two places; leftovers there would be caught
        // in its splash.
        world->Destroy(&target->gameObject());
        world->Destroy(&neighbour->gameObject());
        Frames(1);
    }
}

TEST_F(DirectFlights, ASideBoomerangHitsWhatItPassesOnceASecondWhicheverBoomerangPassesAndNothingOnArrival) {
    // At distance 4 with range 4 and speed 2 the flight takes the 0.5 s that the timing below
    // counts on.
    Enemy* enemy = Standing({4.0f, 0.0f, 0.0f}, 100.0f);
    auto* first = Fire<BoomerangProjectileYedek>(content::kSideBoomerangTemplate, enemy, glm::vec3(0.0f), 10.0f);
    while (!Returned(first)) Frames(1);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f) << "in reach for several frames, hit once";
    auto* second = Fire<BoomerangProjectileYedek>(content::kSideBoomerangTemplate, enemy, glm::vec3(0.0f), 10.0f);
    // The first hit came in the last frames of a 0.5 s flight: the second arrives within its second.
    while (!Returned(second)) Frames(1);
    EXPECT_FLOAT_EQ(HealthOf(enemy), 90.0f) << "the immunity holds for every boomerang, and arrival hits nothing";
    Run(1.0f);
    auto* third = Fire<BoomerangProjectileYedek>(content::kSideBoomerangTemplate, enemy, glm::vec3(0.0f), 10.0f);
    while (!Returned(third)) Frames(1);
    // 90 - 10 = 80, so the third flight hit once; an extra hit on arrival would have left 70.
    EXPECT_FLOAT_EQ(HealthOf(enemy), 80.0f) << "a second later it hits again";
}

TEST_F(DirectFlights, ASideBoomerangBulgesAsideByItsRangeShareAndReturnsToThePoolFromItsAimPoint) {
    const struct {
        const char* what;
        glm::vec2 offset;  // aim point from the start, x and y (y never 0)
        float range;
        // With range 4 the expected width equals the distance flown: the third case gives
        // sqrt(0.6² + 3²) = 3.06. The side depends on x: a target at lower x sends the bulge
        // toward +x, the others with a range toward -x.
        float widest;      // signed x of the bulge at its widest
    } cases[] = {
        {"straight across at full range: 4 toward -x", {0.0f, 4.0f}, 4.0f, -4.0f},
        {"across at half range: 2 toward -x", {0.0f, -2.0f}, 4.0f, -2.0f},
        {"target at lower x: toward +x", {-0.6f, 3.0f}, 4.0f, 3.06f},
        {"no range: straight, at once", {0.0f, 3.0f}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = Standing({c.offset, 0.0f}, 1000.0f);
        const glm::vec3 aim = enemy->projectileTargetTR->position();
        // Worked back from the aim point, not from the enemy's position, so that `offset` is
        // exactly the line the boomerang flies.
        const glm::vec3 from = aim - glm::vec3(c.offset, 0.0f);
        auto* boomerang =
            Fire<BoomerangProjectileYedek>(content::kSideBoomerangTemplate, enemy, from, 1.0f, 2.0f, c.range);
        float widest = 0.0f;
        glm::vec3 last = from;
        int frames = 0;
        while (!Returned(boomerang) && frames < 600) {
            last = boomerang->transform().position();
            // Guards the case with range 0, where a division by the range would give no finite
            // number. A NaN would also slip through the comparison that finds the widest point,
            // because comparing with it is false.
            ASSERT_TRUE(std::isfinite(last.x) && std::isfinite(last.y) && std::isfinite(last.z));
            // The flight's progress shows in y, which the bulge leaves alone.
            const float t = (last.y - from.y) / c.offset.y;
            // Takes away the x of the straight line at the same progress, leaving only the bulge.
            // In the third case, half way along, the line is at from.x - 0.3.
            const float aside = last.x - (from.x + c.offset.x * t);
            // Compares sizes but keeps the sign, so a bulge to the wrong side fails.
            if (std::abs(aside) > std::abs(widest)) widest = aside;
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(Returned(boomerang)) << "it always goes back to the pool";
        // The path is sampled once a frame and its peak can fall between two samples, hence the
        // wide tolerance.
        EXPECT_NEAR(widest, c.widest, 0.15f);
        EXPECT_NEAR(glm::distance(last, aim), 0.0f, 1e-3f) << "from its aim point";
        world->Destroy(&enemy->gameObject());
        Run(1.1f);
    }
}
