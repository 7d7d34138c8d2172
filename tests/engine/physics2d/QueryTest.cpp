/*
 * Checks point, circle and ray queries of Physics2D against small hand-placed scenes. Colliders
 * come from the shared fixture helpers, gravity is off, and the expected answers are collider
 * pointers or distances worked out from the shapes. Several tests move, relayer, disable or
 * destroy an object and query again with no Step between, which pins down that a query answers for
 * the scene as it is now, not as the last fixed step left it.
 */
#include "Physics2DFixture.h"

using namespace physics2dtest;

namespace {

struct QueryTest : Physics2DTest {
    // The base constructor runs first and calls Layers::Reset, so the names are declared after it,
    // once per test, and exist before Box looks them up.
    QueryTest() {
        physics().SetGravity({0.0f, 0.0f});
        Layers::Declare("Draggable");
        Layers::Declare("Item");
    }

    // The size is left at its default, and the ray tests rely on that being 1 x 1: a box at x = 3
    // has its left face at 2.5.
    BoxCollider2D* Box(const std::string& name, glm::vec2 position, const char* layer = "Default") {
        GameObject* object = Object(name, position);
        object->SetLayer(Layers::NameToLayer(layer));
        return object->AddComponent<BoxCollider2D>();
    }
};

}  // namespace

TEST_F(QueryTest, PointQueryPicksTheLowestZThenTheNewestCollider) {
    CircleCollider2D* back = StaticCircle("back", {0.0f, 0.0f}, 1.0f, false);
    CircleCollider2D* older = StaticCircle("older", {0.2f, 0.0f}, 1.0f, true);
    CircleCollider2D* newer = StaticCircle("newer", {-0.2f, 0.0f}, 1.0f, false);
    // With z = 1 this circle loses to the two at z = 0 whatever its age; those tie on z, so
    // creation order decides between them.
    back->transform().SetPosition({0.0f, 0.0f, 1.0f});
    Step(1);
    // Asked three times because the pick among overlapping colliders has to be stable, not just
    // right once.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), newer);
    EXPECT_EQ(physics().OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{newer, older, back}));

    older->transform().SetPosition({0.2f, 0.0f, -1.0f});  // nearer the camera now
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), older);
    EXPECT_EQ(physics().Raycast({0.0f, 0.0f}, {0.0f, 0.0f}).collider, older);
}

TEST_F(QueryTest, QueriesOnlySeeLayersInTheMask) {
    BoxCollider2D* item = Box("item", {0.0f, 0.0f}, "Item");
    BoxCollider2D* plain = Box("plain", {0.0f, 0.0f});
    Step(1);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, Layers::Mask({"Item"})), item);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, Layers::Mask({"Default"})), plain);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, Layers::Mask({"Draggable"})), nullptr);
    EXPECT_EQ(physics().Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, INFINITY, Layers::Mask({"Item"})).collider, item);

    // The layer is read from the object at query time.
    item->gameObject().SetLayer(Layers::NameToLayer("Draggable"));
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, Layers::Mask({"Draggable"})), item);
}

TEST_F(QueryTest, ZeroDirectionRaycastIsAPointQuery) {
    BoxCollider2D* box = Box("box", {3.0f, 0.0f});
    Step(1);
    const RaycastHit2D hit = physics().Raycast({3.2f, 0.1f}, {0.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, glm::vec2(3.2f, 0.1f));
    // The box spans x from 2.5 to 3.5, so a point at x = 1 misses, and a miss converts to false.
    EXPECT_FALSE(physics().Raycast({1.0f, 0.0f}, {0.0f, 0.0f}));
}

TEST_F(QueryTest, RaycastReturnsTheNearestHitAlongTheRay) {
    BoxCollider2D* near = Box("near", {3.0f, 0.0f});
    BoxCollider2D* far = Box("far", {6.0f, 0.0f}, "Item");
    Step(1);
    // The direction has length 2, yet the distance expected is 2.5 rather than 1.25: it counts
    // world units, not multiples of the direction.
    RaycastHit2D hit = physics().Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    hit = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, INFINITY, Layers::Mask({"Item"}));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // The limit of 2 ends short of the near face at 2.5.
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

    // Starting inside a collider hits it at once.
    hit = physics().Raycast({3.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0.0f);
    // No surface is crossed from inside, so the normal expected is the reversed ray direction.
    EXPECT_EQ(hit.normal, glm::vec2(-1.0f, 0.0f));
}

TEST_F(QueryTest, QueriesSeeTransformsWrittenSinceTheLastStep) {
    BoxCollider2D* box = Box("box", {0.0f, 0.0f});
    Step(1);
    box->transform().SetPosition({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({4.0f, 0.0f}), box);
    // Also before the first step.
    BoxCollider2D* fresh = Box("fresh", {-4.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({-4.0f, 0.0f}), fresh);
}

TEST_F(QueryTest, OverlapCircleFindsWhatTouchesTheCircle) {
    CircleCollider2D* a = StaticCircle("a", {1.0f, 0.0f}, 0.25f, false);
    CircleCollider2D* b = StaticCircle("b", {2.0f, 0.0f}, 0.25f, true);
    StaticCircle("c", {3.0f, 0.0f}, 0.25f, false);
    // The near edges lie at 0.75, 1.75 and 2.75, so a radius of 1.9 reaches a and b but not c. The
    // list starts with b although a is closer: at equal z the newer collider goes first, and
    // distance plays no part.
    EXPECT_EQ(physics().OverlapCircleAll({0.0f, 0.0f}, 1.9f), (std::vector<Collider2D*>{b, a}));
    EXPECT_EQ(physics().OverlapCircle({0.0f, 0.0f}, 1.0f), a);
    EXPECT_EQ(physics().OverlapCircle({0.0f, 0.0f}, 0.5f), nullptr);

    // Only b is a trigger, so it drops out of circle and point queries alike.
    physics().SetQueriesHitTriggers(false);
    EXPECT_EQ(physics().OverlapCircleAll({0.0f, 0.0f}, 1.9f), (std::vector<Collider2D*>{a}));
    EXPECT_EQ(physics().OverlapPoint({2.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersAreNotFound) {
    BoxCollider2D* box = Box("box", {0.0f, 0.0f});
    Step(1);
    box->SetEnabled(false);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), box);
    world.Destroy(&box->gameObject());
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, PolygonsMayBeConcaveOrLarge) {
    // An L: the notch at the top right is outside.
    GameObject* object = Object("ell", {0.0f, 0.0f});
    PolygonCollider2D* ell = object->AddComponent<PolygonCollider2D>();
    ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // A twelve-sided disc, clockwise.
    GameObject* other = Object("disc", {10.0f, 0.0f});
    PolygonCollider2D* disc = other->AddComponent<PolygonCollider2D>();
    std::vector<glm::vec2> ring;
    for (int i = 0; i < 12; ++i) {
        // The negative angle makes the ring run clockwise, while the L above runs
        // counter-clockwise, so both windings are covered.
        const float angle = -float(i) * glm::radians(30.0f);
        ring.push_back({std::cos(angle), std::sin(angle)});
    }
    disc->SetPoints(ring);
    EXPECT_EQ(physics().OverlapPoint({0.5f, 1.5f}), ell);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0.5f}), ell);
    // Inside the bounding square of the L but in its notch; filling the shape out to its convex
    // hull would still leave this point outside only if the notch were kept.
    EXPECT_EQ(physics().OverlapPoint({1.5f, 1.5f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({10.9f, 0.0f}), disc);
    EXPECT_EQ(physics().OverlapPoint({10.0f, 0.95f}), disc);
    EXPECT_EQ(physics().OverlapPoint({10.0f, 0.0f}), disc);
}
