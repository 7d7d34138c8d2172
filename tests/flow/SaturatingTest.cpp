/*
 * Runs SaturatingAdd and SaturatingMultiply over a table of pairs and expects results outside the
 * int range to stop at the nearer limit.
 */
#include <limits>

#include <gtest/gtest.h>

#include "flow/Saturating.h"

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

TEST(Saturating, AdditionsAndProductsStopAtTheIntLimits) {
    struct Case {
        int a, b, sum, product;
    };
    // For example, 70000 * 70000 is 4900000000, above kMax, so kMax is expected.
    const Case cases[] = {
        {2, 3, 5, 6},
        {kMax, 1, kMax, kMax},
        {kMax - 10, 1000, kMax, kMax},
        {kMin, -1, kMin, kMax},
        {-5, kMin, kMin, kMax},
        {kMax, kMin, -1, kMin},
        {70000, 70000, 140000, kMax},
        {-70000, 70000, 0, kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}
