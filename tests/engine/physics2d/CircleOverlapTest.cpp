// The circle pair test of the trigger pass must give Box2D's general overlap test's answer to the
// bit, in either order of the two circles: on the edge cases by name, and on many pairs placed
// within a few float steps of touching.

#include <cmath>
#include <limits>
#include <random>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics2d/CircleOverlap.h"

namespace {

using engine::CirclesOverlap;

// The world centre is position plus centre turned by angle (in radians), so only a centre away
// from {0, 0} makes the body's rotation matter.
struct Circle {
    b2Vec2 centre;  // in the body
    float radius;
    b2Vec2 position;  // of the body
    float angle;
};

// Box2D is asked once, in the order a, b, and both orders of CirclesOverlap must match that one
// answer. EXPECT lets the swapped check run even after the first one has failed.
void ExpectLikeBox2D(const Circle& a, const Circle& b, const char* name) {
    b2CircleShape shapeA, shapeB;
    shapeA.m_p = a.centre;
    shapeA.m_radius = a.radius;
    shapeB.m_p = b.centre;
    shapeB.m_radius = b.radius;
    b2Transform transformA, transformB;
    transformA.Set(a.position, a.angle);
    transformB.Set(b.position, b.angle);
    const bool box2d = b2TestOverlap(&shapeA, 0, &shapeB, 0, transformA, transformB);
    EXPECT_EQ(CirclesOverlap(shapeA, transformA, shapeB, transformB), box2d) << name;
    EXPECT_EQ(CirclesOverlap(shapeB, transformB, shapeA, transformA), box2d) << name << " (swapped)";
}

TEST(CircleOverlapTest, AgreesWithBox2DOnTheEdgeCases) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // b2_epsilon is FLT_EPSILON, so this is about 1.2e-6. b2TestOverlap reports an overlap while
    // the distance left after taking off the radii is below it, so circles slightly apart still
    // count: past is 1 + 1.2e-7, a gap of a tenth of the allowance.
    const float gap = 10.0f * b2_epsilon;  // Box2D's overlap allowance
    const float past = std::nextafter(1.0f, 2.0f);
    struct Case {
        const char* name;
        Circle a, b;
    };
    const Case cases[] = {
        {"touching", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.5f, {1, 0}, 0}},
        {"one float step apart", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.5f, {past, 0}, 0}},
        {"apart by the allowance", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.5f, {1.0f + gap, 0}, 0}},
        {"apart by twice the allowance", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.5f, {1.0f + 2 * gap, 0}, 0}},
        {"far apart", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.5f, {3, 4}, 0}},
        {"deep", {{0, 0}, 0.5f, {0, 0}, 0}, {{0, 0}, 0.3f, {0.1f, 0.2f}, 0}},
        {"concentric", {{0, 0}, 0.5f, {2, 2}, 0}, {{0, 0}, 0.1f, {2, 2}, 0}},
        {"points at one place", {{0, 0}, 0, {1, 1}, 0}, {{0, 0}, 0, {1, 1}, 0}},
        {"points closer than epsilon", {{0, 0}, 0, {0, 0}, 0}, {{0, 0}, 0, {b2_epsilon / 2, 0}, 0}},
        {"points just past the allowance", {{0, 0}, 0, {0, 0}, 0}, {{0, 0}, 0, {2 * gap, 0}, 0}},
        {"offset centres on turned bodies",
         {{0.3f, -0.2f}, 0.25f, {1, 2}, 0.7f},
         {{-0.1f, 0.4f}, 0.2f, {1.5f, 2.2f}, -2.1f}},
        {"far from the origin", {{0, 0}, 0.5f, {1000.0f, -700.0f}, 0}, {{0, 0}, 0.5f, {1001.0f, -700.0f}, 0}},
        {"NaN position", {{0, 0}, 0.5f, {nan, 0}, 0}, {{0, 0}, 0.5f, {1, 0}, 0}},
        {"NaN radius", {{0, 0}, nan, {0, 0}, 0}, {{0, 0}, 0.5f, {5, 0}, 0}},
        {"infinite position", {{0, 0}, 0.5f, {inf, 0}, 0}, {{0, 0}, 0.5f, {1, 0}, 0}},
    };
    for (const Case& c : cases) ExpectLikeBox2D(c.a, c.b, c.name);
}

TEST(CircleOverlapTest, AgreesWithBox2DNearTouching) {
    // The fixed seed makes a failing pair come up again at the same iteration when the test is
    // rerun with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> radius(0.01f, 3.0f), angle(-3.2f, 3.2f), place(-50.0f, 50.0f),
        offset(-0.5f, 0.5f), slack(-4e-6f, 4e-6f);
    for (int i = 0; i < 200000; ++i) {
        // Braced lists are evaluated left to right, so the draws are taken in a fixed order.
        // Between parenthesised arguments the compiler could choose the order.
        const Circle a{{offset(random), offset(random)}, radius(random), {place(random), place(random)}, angle(random)};
        Circle b{{offset(random), offset(random)}, radius(random), {0, 0}, angle(random)};
        // Put b's centre at the distance of touching (give or take a few float steps) from a's.
        b2Transform transformA;
        transformA.Set(a.position, a.angle);
        const b2Vec2 centreA = b2Mul(transformA, a.centre);
        // A slack of up to 4e-6 either way reaches past the allowance of about 1.2e-6 on both
        // sides of touching, so the pairs fall on both sides of the boundary.
        const float towards = angle(random), reach = a.radius + b.radius + slack(random);
        const b2Vec2 centreB = centreA + reach * b2Vec2(std::cos(towards), std::sin(towards));
        const b2Rot turn(b.angle);
        // A transform turns the local centre and then adds the position, so the position is
        // centreB less the turned centre. Rounding here, and again when the transform is applied,
        // moves the centre by a few more float steps.
        b.position = centreB - b2Mul(turn, b.centre);
        ExpectLikeBox2D(a, b, "near touching");
        // Stops at the first bad pair, as a systematic error could otherwise print up to 200000
        // reports.
        if (HasFailure()) break;
    }
}

}  // namespace
