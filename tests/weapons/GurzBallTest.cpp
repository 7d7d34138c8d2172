// The gurz ball: its roll up the field at depth 0 and back to the pool, and its hits on what it
// meets, once per meeting, in the critical style.

#include <gtest/gtest.h>

#include "content/weapons/WeaponTemplates.h"
#include "tests/weapons/UnitGunTestWorld.h"
#include "weapons/GurzBall.h"

using unitguntest::UnitGunTestWorld;

namespace {
class GurzBalls : public UnitGunTestWorld {
protected:
    // Spawns through the service, as the game does, and finds the ball as the one taken last, so
    // no other ball may be spawned in between.
    GurzBall* Roll(glm::vec3 from, float damage) {
        spawner->GurzBallSpawn(content::kGurzBallTemplate, from, glm::quat(1, 0, 0, 0), damage);
        return LastTaken<GurzBall>();
    }
};
}  // namespace

TEST_F(GurzBalls, ItRollsItsRangeUpTheFieldAtDepthZeroInAboutSixAndTwoThirdSecondsThenReturns) {
    // Both rows roll 4 units, from (1, 2) to (1, 6) or to (5, 2). The turned row stands last
    // because the camera is not turned back.
    const struct {
        const char* what;
        bool turnedCamera;
        glm::vec3 end;
    } cases[] = {
        {"without a field camera: up is +y", false, {1.0f, 6.0f, 0.0f}},
        {"the field camera turned a quarter: up the screen is +x", true, {5.0f, 2.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.turnedCamera) TurnFieldCamera();
        GurzBall* ball = Roll({1.0f, 2.0f, 5.0f}, 10.0f);
        EXPECT_FLOAT_EQ(ball->transform().position().z, 0.0f) << "at depth 0 from its first frame";
        // 4 units in 6.67 s is 0.6 units a second, so after 6.6 s the ball is still out, about
        // 0.04 short of its end; 0.2 s later the roll is over.
        Run(6.6f);
        EXPECT_TRUE(ball->gameObject().activeSelf());
        const glm::vec3 nearEnd = ball->transform().position();
        EXPECT_LT(glm::distance(nearEnd, c.end), 0.05f);
        Run(0.2f);
        EXPECT_FALSE(ball->gameObject().activeSelf()) << "back in the pool";
    }
}

TEST_F(GurzBalls, EachEnemyItMeetsIsHitOncePerMeetingWithItsDamageInTheCriticalStyle) {
    // Two enemies stand on the ball's line x = 0 within its 4 units; the third is 3 units to the
    // side and must keep its health.
    Enemy* first = Standing({0.0f, 1.0f, 0.0f}, 100.0f);
    Enemy* second = Standing({0.0f, 2.5f, 0.0f}, 100.0f);
    Enemy* aside = Standing({3.0f, 2.0f, 0.0f}, 100.0f);
    Roll({0.0f, 0.0f, 0.0f}, 12.7f);
    Run(7.0f);
    EXPECT_FLOAT_EQ(HealthOf(first), 100.0f - 12.7f);
    EXPECT_FLOAT_EQ(HealthOf(second), 100.0f - 12.7f);
    EXPECT_FLOAT_EQ(HealthOf(aside), 100.0f);
    ASSERT_EQ(recorder->numbers.size(), 2u);
    for (const auto& number : recorder->numbers) {
        EXPECT_TRUE(number.critical);
        // The number shown drops the fraction of 12.7, while the health above loses all of it.
        EXPECT_EQ(number.value, 12);
    }
}
