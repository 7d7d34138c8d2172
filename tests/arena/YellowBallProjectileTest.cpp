/*
 * Fires a lobbed ball through the spawn service and follows it from the gun to its landing and
 * back into the pool. Two templates are registered for it, one that detects contacts on the way
 * and one that does not. Time is stepped by frames, and the pool is asked whether the ball is
 * still out, because a pooled object outlives its flight.
 */
#include <gtest/gtest.h>

#include "arena/YellowBallProjectile.h"
#include "content/weapons/ProjectileLook.h"
#include "content/weapons/WeaponTemplates.h"
#include "tests/weapons/WeaponsTestWorld.h"

namespace {

constexpr const char* kYellow = "test.arena.YellowBall";
constexpr const char* kYellowContact = "test.arena.YellowBallContact";

const engine::Registration kYellowTemplates([] {
    for (const char* name : {kYellow, kYellowContact})
        engine::Templates::Register(name, [name](engine::World& world) {
            engine::GameObject* root = world.CreateObject(name);
            auto* ball = content::ProjectileRoot<YellowBallProjectile>(world, root, 0.3f);
            ball->hitParticleTR = content::kShockWaveTemplate;
            // This compares addresses, not text. It works because the loop takes its names from
            // these same constants.
            ball->bulletCollisionDetect = name == kYellowContact;
            return root;
        });
});

class YellowBallTest : public weaponstest::WeaponsTestWorld {
protected:
    /// A yellow ball fired by `gun` from `from` at speed 2 (the flight takes 0.5 s) with damage 30.
    YellowBallProjectile* Fire(GunSystem* gun, glm::vec3 from, const char* kind, engine::Transform* target) {
        spawner->SpawnCannon(gun, kind, from, from, glm::quat(1, 0, 0, 0), target, 2.0f, 90.0f, 30.0f, 4.0f, 0.0f,
                             0.0f, 1.0f);
        return LastTaken<YellowBallProjectile>();
    }
};

}  // namespace

TEST_F(YellowBallTest, AYellowBallLobsToItsLandingPointAndIsBackInThePoolAThirdOfASecondLater) {
    weaponstest::RecordingGun* gun = MakeGun({-3.0f, -2.0f, 0.0f});
    const engine::Handle<GunSystem> firing(gun);
    Enemy* elsewhere = Standing({5.0f, 5.0f, 0.0f});
    // The start lies about 4.6 units from the landing point, yet speed 2 takes 0.5 s, so the speed
    // is no distance per second here; the time matches 1 / 2.
    YellowBallProjectile* ball = Fire(gun, {-3.0f, -2.0f, 0.0f}, kYellow, &elsewhere->transform());
    ASSERT_TRUE(ball);
    float highest = -100.0f;
    for (int frame = 0; frame < 33; ++frame) {  // one frame's wait, then 0.5 s of flight
        Frames(1);
        highest = std::max(highest, ball->transform().position().y);
    }
    const glm::vec3 landed = ball->transform().position();
    EXPECT_NEAR(landed.x, 0.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 1.5f, 1e-4f);
    EXPECT_GT(highest, 1.5f) << "an arc above the straight line";
    EXPECT_TRUE(engine::Pool::Get().IsSpawned(&ball->gameObject()));
    // Still out 0.3 s after landing and back by 0.4 s, which brackets the third of a second.
    Run(0.3f);
    EXPECT_TRUE(engine::Pool::Get().IsSpawned(&ball->gameObject()));
    Run(0.1f);
    EXPECT_FALSE(engine::Pool::Get().IsSpawned(&ball->gameObject()));
    EXPECT_EQ(HealthOf(elsewhere), 100.0f) << "it never flies at the gun's target";
    EXPECT_TRUE(firing) << "the gun that fired it is kept for the block's next hit";
}

TEST_F(YellowBallTest, AYellowBallThatDetectsContactsHitsATargetOnItsWayAndFliesOn) {
    weaponstest::RecordingGun* gun = MakeGun({-3.0f, 1.5f, 0.0f});
    Enemy* onTheWay = Standing({0.0f, 1.5f, 0.0f});
    YellowBallProjectile* ball = Fire(gun, {-3.0f, 1.5f, 0.0f}, kYellowContact, nullptr);
    ASSERT_TRUE(ball);
    Run(0.6f);
    EXPECT_FLOAT_EQ(HealthOf(onTheWay), 70.0f) << "one hit of 30";
    // The ball stays out for a while after landing; the second health check makes sure that this
    // brings no further hit: 100 - 30 = 70 remains.
    Run(0.4f);
    EXPECT_FALSE(engine::Pool::Get().IsSpawned(&ball->gameObject())) << "it landed and went back as usual";
    EXPECT_FLOAT_EQ(HealthOf(onTheWay), 70.0f);
}
