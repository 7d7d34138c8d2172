/*
 * Checks transform hierarchies through positions, angles and scales worked out by hand, and the
 * random source through repeated sequences and range limits. The hierarchy tests change a parent
 * and then read a child, so they depend on world poses following each write. A turn of 90 degrees
 * about z, which takes x to y and y to -x, keeps the expected numbers simple.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesReadBackNormalisedToAFullTurn) {
    struct Case {
        glm::vec3 set, read;
    };
    World world;
    Transform& t = world.CreateObject("t")->transform();
    // Angles are read back within one turn from 0: -30 becomes 330, 390 becomes 30 and a full 360
    // becomes 0.
    for (const Case& c : {Case{{0, 0, -30}, {0, 0, 330}}, Case{{0, 0, 390}, {0, 0, 30}},
                          Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, -90, 0}, {0, 270, 0}},
                          Case{{0, 0, 360}, {0, 0, 0}}, Case{{-10, 0, 0}, {350, 0, 0}}}) {
        t.SetLocalEulerAngles(c.set);
        ExpectNear(t.localEulerAngles(), c.read);
    }
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    World world;
    Transform& parent = world.CreateObject("p")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = world.CreateObject("c")->transform();
    child.SetPosition({10, 2, 0});
    child.SetParent(&parent);
    ExpectNear(child.position(), {10, 2, 0});
    // The world offset from the parent is (0, 2, 0); undoing the turn gives (2, 0, 0) and undoing
    // the scale of 2 gives (1, 0, 0).
    ExpectNear(child.localPosition(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {1, 1, 1});
    child.SetParent(nullptr);
    ExpectNear(child.position(), {10, 2, 0});
    // With false the local values stay and the world pose changes. Without a parent, local and
    // world are the same, so the local position carried over is (10, 2, 0).
    child.SetParent(&parent, false);
    ExpectNear(child.position(), {10 - 2 * 2, 2 * 10, 0});  // local (10,2) scaled by 2, turned 90 degrees
}

TEST(Transform, AWorldPoseReadAgainAfterAnAncestorsWriteOrReparentShowsTheChange) {
    World world;
    Transform& top = world.CreateObject("top")->transform();
    Transform& middle = world.CreateObject("middle", &top)->transform();
    Transform& leaf = world.CreateObject("leaf", &middle)->transform();
    leaf.SetLocalPosition({1, 0, 0});
    // Reading before the first write matters: a pose remembered from here would show up as a stale
    // value in the checks that follow.
    ExpectNear(leaf.position(), {1, 0, 0});
    ExpectNear(leaf.TransformPoint({1, 0, 0}), {2, 0, 0});
    top.SetPosition({0, 5, 0});  // each read below follows a write two levels up
    ExpectNear(leaf.position(), {1, 5, 0});
    top.SetEulerAngles({0, 0, 90});
    // The leaf's local x offset of 1 now points along y, so it lies at 5 + 1 = 6.
    ExpectNear(leaf.position(), {0, 6, 0});
    ExpectNear(leaf.eulerAngles(), {0, 0, 90});
    middle.SetLocalScale({3, 3, 3});
    // The scale of 3 moves the leaf to y = 5 + 3 = 8, and a point one unit further along its own x
    // axis lies another 3 on, at 11.
    ExpectNear(leaf.TransformPoint({1, 0, 0}), {0, 11, 0});
    ExpectNear(leaf.InverseTransformPoint({0, 11, 0}), {1, 0, 0});
    top.SetPosition({0, 6, 0});
    leaf.SetPosition({0, 9, 0});  // through the inverse of the moved parents
    // The leaf is 3 above the top object at y = 6; turned back and divided by the scale of 3, that
    // is 1 along x.
    ExpectNear(leaf.localPosition(), {1, 0, 0});
    Transform& other = world.CreateObject("other")->transform();
    other.SetPosition({-4, 0, 0});
    middle.SetParent(&other, false);
    // The middle object keeps its local scale of 3 but leaves the turned parent behind: -4 + 3 * 1
    // = -1, with no rotation.
    ExpectNear(leaf.position(), {-1, 0, 0});
    ExpectNear(leaf.eulerAngles(), {0, 0, 0});
}

TEST(Transform, DirectionsAndFindByPath) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* arm = world.CreateObject("arm", &root->transform());
    world.CreateObject("hand", &arm->transform());
    root->transform().SetEulerAngles({0, 0, 90});
    ExpectNear(root->transform().right(), {0, 1, 0});
    ExpectNear(root->transform().up(), {-1, 0, 0});
    // The path starts at the root's children and does not include the root's own name.
    ASSERT_NE(root->transform().Find("arm/hand"), nullptr);
    EXPECT_EQ(root->transform().Find("arm/foot"), nullptr);
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());
    Random r(3);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        // The upper bound of the integer form is exclusive, so 101 allows values up to 100. With
        // 5000 draws over 100 values both ends are practically sure to appear, and the fixed seed
        // makes the outcome repeat.
        const int v = r.Range(1, 101);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        sawLow |= v == 1;
        sawHigh |= v == 100;
        const float f = r.Range(-0.2f, 0.2f);
        ASSERT_GE(f, -0.2f);
        ASSERT_LE(f, 0.2f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound back instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.RangeInclusive(4, 4), 4);
}
