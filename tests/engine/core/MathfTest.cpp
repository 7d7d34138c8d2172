/*
 * Checks the free math helpers against values worked out by hand. Results that pass through roots
 * or trigonometry are compared within a tolerance, while a returned target or a zero is compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace engine::mathf;

TEST(Mathf, StepsTowardsNeverOvershoot) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_EQ(MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 10.0f), glm::vec2(3, 4));
    // The distance is 5, so a step of 1 covers one fifth of the way: (0.6, 0.8).
    const glm::vec2 step = MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 1.0f);
    EXPECT_NEAR(step.x, 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 0.8f, 1e-6f);
}

TEST(Mathf, ShortVectorsNormaliseToZero) {
    // 1e-6 counts as too short to have a direction, while 2e-5 in the next check still normalises
    // to length 1.
    EXPECT_EQ(Normalized(glm::vec2(1e-6f, 0)), glm::vec2(0));
    EXPECT_NEAR(glm::length(Normalized(glm::vec3(0, 2e-5f, 0))), 1.0f, 1e-5f);
}

TEST(Mathf, AnglesAreInDegrees) {
    EXPECT_NEAR(Atan2Deg(1, 0), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(glm::vec2(1, 0), glm::vec2(0, -1)), 90.0f, 1e-4f);
    EXPECT_EQ(Angle(glm::vec2(0, 0), glm::vec2(0, 1)), 0.0f);
}

TEST(Mathf, RotateTowardsTurnsByAtMostTheStepAndSnapsWhenClose) {
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = EulerToQuat({0, 0, 90});
    EXPECT_NEAR(QuatToEuler(RotateTowards(from, to, 30)).z, 30.0f, 1e-3f);
    // The angle left is 90 degrees, under the step of 120, so the target itself must come back,
    // equal without a tolerance.
    EXPECT_EQ(RotateTowards(from, to, 120), to);
    const glm::quat look = LookRotation({1, 0, 0});
    const glm::vec3 forward = look * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
}

TEST(Mathf, HalvesRoundToEvenAndFloatsPrintShortest) {
    struct Case {
        double value, rounded;
    };
    for (const Case c : {Case{2.345, 2.34}, Case{2.355, 2.36}, Case{1.005, 1.0}, Case{0.125, 0.12}, Case{-1.5, -1.5}})
        EXPECT_NEAR(RoundHalfEven(c.value, 2), c.rounded, 1e-9) << c.value;
    EXPECT_EQ(ShortestText(0.1f), "0.1");
    EXPECT_EQ(ShortestText(12.0f), "12");
}
