// ColliderOrigin skips the world matrix for a collider at the origin of a parentless object; it
// must give what the matrix gives, zero signs included.

#include <bit>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics3d/ColliderOrigin.h"

using namespace engine;

// Runs ColliderOrigin and Transform::TransformPoint on the same transform and collider centre and
// demands identical bits from both. The table mixes parentless objects with a zero centre, an
// off-centre row and a row under a parent, so the comparison covers inputs where the short way
// applies and inputs where it does not. Rows with extreme scales, infinities and negative zeros
// are there because matrix arithmetic can turn such inputs into NaN or a zero of the other sign.
TEST(ColliderOrigin, GivesTheTransformedPointBitForBit) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 degrees;
        glm::vec3 scale;
        glm::vec3 center;
        bool child;
    };
    const Case cases[] = {
        {"at rest", {1.5f, -2.25f, 3.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"zeros of both signs", {-0.0f, 0.0f, -0.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"negative zero beside a turn", {-0.0f, 4.0f, -0.0f}, {30, 200, -75}, {1, 1, 1}, {-0.0f, 0, -0.0f}, false},
        {"turned and scaled", {-7.125f, 0.1f, 1e-7f}, {12, 45, 300}, {0.3f, -2.0f, 5.0f}, {0, 0, 0}, false},
        {"flattened", {2.0f, -0.0f, 9.0f}, {90, 0, 0}, {0.0f, 0.0f, -0.0f}, {0, 0, 0}, false},
        {"far away and large", {1e20f, -3e25f, 7e18f}, {5, 6, 7}, {1e20f, 1e-20f, 3.0f}, {0, 0, 0}, false},
        {"infinite scale", {1.0f, 2.0f, 3.0f}, {0, 0, 0}, {kInf, 1, 1}, {0, 0, 0}, false},
        {"infinite position", {kInf, 2.0f, 3.0f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, false},
        {"off-centre", {1.0f, 2.0f, 3.0f}, {10, 20, 30}, {2, 2, 2}, {0.5f, 0, 0}, false},
        {"under a parent", {1.0f, -0.0f, 3.0f}, {10, 20, 30}, {2, 2, 2}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameObject* parent = world.CreateObject("parent");
        parent->transform().SetLocalPosition({0.5f, -1.0f, 2.0f});
        parent->transform().SetLocalEulerAngles({0, 40, 0});
        GameObject* object = world.CreateObject("object", c.child ? &parent->transform() : nullptr);
        Transform& transform = object->transform();
        transform.SetLocalPosition(c.position);
        transform.SetLocalEulerAngles(c.degrees);
        transform.SetLocalScale(c.scale);
        const glm::vec3 fast = ColliderOrigin(transform, c.center);
        const glm::vec3 slow = transform.TransformPoint(c.center);
        // Plain float comparison would not do: -0.0f == 0.0f is true and NaN == NaN is false.
        // Comparing bit patterns tells the zeros apart and lets equal NaNs match, such as infinity
        // times zero can give.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::bit_cast<uint32_t>(fast[k]), std::bit_cast<uint32_t>(slow[k])) << k;
    }
}
