/*
 * Checks that Transform and the simulated body stay in agreement in both directions. A transform
 * written by a test or a component has to move the body or collider, and a step has to write the
 * simulated pose back without spoiling depth, tilt or the poses of children. The tests build
 * parent and child objects, scaled shapes, clones and bodies that come and go, then compare
 * transforms, body poses and point queries. Gravity is off unless a test turns it on.
 */
#include "Physics2DFixture.h"

using namespace physics2dtest;

namespace {

struct TransformSyncTest : Physics2DTest {
    TransformSyncTest() { physics().SetGravity({0.0f, 0.0f}); }
};

// Writes a fixed x into its transform every frame, as game code pins a coordinate.
class PinX : public Component {
public:
    float x = 0.0f;
    // Reads the current position first and replaces x alone, so whatever the simulation wrote to y
    // and z survives.
    void Update() override {
        const glm::vec3 p = transform().position();
        transform().SetPosition({x, p.y, p.z});
    }
};

}  // namespace

TEST_F(TransformSyncTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D* body = BodyOf(BodyCircle("ball", {0.0f, 0.0f}, 0.5f, false));
    body->SetVelocity({1.0f, 0.0f});
    Step(5);
    body->transform().SetPosition({10.0f, 3.0f, 0.0f});
    body->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    Step(1);
    // The new position is taken over before the step, which then moves the body on by 1 m/s * 0.02
    // s, giving 10.02.
    EXPECT_NEAR(body->position().x, 10.02f, 1e-5f);
    EXPECT_NEAR(body->position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(body->rotation(), 45.0f, 1e-3f);
    // The jump must not be turned into speed: the velocity is compared exactly.
    EXPECT_EQ(body->velocity(), glm::vec2(1.0f, 0.0f));
}

TEST_F(TransformSyncTest, APinnedCoordinateLeavesTheOtherOneSimulated) {
    physics().SetGravity({0.0f, -10.0f});
    Rigidbody2D* pinned = BodyOf(BodyCircle("pinned", {0.0f, 0.0f}, 0.5f, false));
    Rigidbody2D* free = BodyOf(BodyCircle("free", {5.0f, 0.0f}, 0.5f, false));
    pinned->SetVelocity({1.0f, 0.0f});
    // The body keeps its x velocity of 1, so each step tries to move it 0.02 m sideways and the
    // component undoes it.
    pinned->gameObject().AddComponent<PinX>();
    Step(25);
    EXPECT_FLOAT_EQ(pinned->transform().position().x, 0.0f);
    // The free ball is the control. Writing the whole position back each frame must not cancel or
    // disturb the fall in y.
    EXPECT_FLOAT_EQ(pinned->transform().position().y, free->transform().position().y);
    EXPECT_NEAR(pinned->velocity().y, free->velocity().y, 1e-6f);
}

TEST_F(TransformSyncTest, WriteBackKeepsTheTransformsDepthAndTilt) {
    GameObject* object = Object("tilted", {0.0f, 0.0f});
    object->transform().SetPosition({0.0f, 0.0f, 3.0f});
    // The 2D simulation knows only x, y and the angle about z, so the depth of 3 and this 20
    // degree tilt survive only if the write-back leaves them in place.
    object->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    Rigidbody2D* body = object->AddComponent<Rigidbody2D>();
    object->AddComponent<CircleCollider2D>();
    body->SetAngularDrag(0.0f);
    body->SetVelocity({1.0f, 0.0f});
    body->SetAngularVelocity(90.0f);
    Step(50);
    const glm::vec3 position = object->transform().position();
    const glm::vec3 euler = object->transform().eulerAngles();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(position.z, 3.0f);
    EXPECT_NEAR(euler.x, 20.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 90.0f, 1e-2f);
}

TEST_F(TransformSyncTest, AStaticColliderFollowsItsMovingParent) {
    GameObject* parent = Object("carrier", {0.0f, 0.0f});
    // Object sets the world position after parenting; with the parent at the origin the child's
    // local offset is (1, 0).
    GameObject* child = Object("piece", {1.0f, 0.0f}, &parent->transform());
    CircleCollider2D* piece = child->AddComponent<CircleCollider2D>();
    piece->SetRadius(0.25f);
    Step(1);
    EXPECT_EQ(physics().OverlapPoint({1.0f, 0.0f}), piece);
    parent->transform().SetPosition({0.0f, 5.0f, 0.0f});
    // A quarter turn takes the offset (1, 0) to (0, 1), and the parent's position (0, 5) brings
    // the collider to (0, 6).
    parent->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    Step(1);
    EXPECT_EQ(physics().OverlapPoint({1.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 6.0f}), piece);
    EXPECT_EQ(piece->attachedRigidbody(), nullptr);
}

TEST_F(TransformSyncTest, AStaticBodyOnAChildMovesWithItsParent) {
    GameObject* parent = Object("head", {0.0f, 0.0f});
    GameObject* child = Object("carried", {2.0f, 0.0f}, &parent->transform());
    Rigidbody2D* body = child->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType2D::Static);
    child->AddComponent<BoxCollider2D>();
    Step(1);
    for (int i = 1; i <= 10; ++i) {
        // Only the parent is written. After ten moves of 0.1 the child's body must stand at y = 1,
        // though its own transform was not touched.
        parent->transform().SetPosition({0.0f, 0.1f * float(i), 0.0f});
        Step(1);
    }
    EXPECT_NEAR(body->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-5f);
}

TEST_F(TransformSyncTest, ACollidersOnAChildMoveWithTheParentsBody) {
    physics().SetGravity({0.0f, -10.0f});
    GameObject* parent = Object("body", {0.0f, 10.0f});
    Rigidbody2D* body = parent->AddComponent<Rigidbody2D>();
    // The arm sits 2 m to the side in world space and has no body of its own, so its collider
    // belongs to the parent's body.
    GameObject* child = Object("arm", {2.0f, 10.0f}, &parent->transform());
    CircleCollider2D* arm = child->AddComponent<CircleCollider2D>();
    arm->SetRadius(0.25f);
    Step(30);
    EXPECT_EQ(arm->attachedRigidbody(), body);
    const glm::vec3 at = parent->transform().position();
    EXPECT_LT(at.y, 9.0f);
    // Gravity pulls at the centre of mass and so gives no spin, which keeps the arm level and
    // exactly 2 m to the right of the parent after the fall.
    EXPECT_EQ(physics().OverlapPoint({at.x + 2.0f, at.y}), arm);
    EXPECT_NEAR(child->transform().position().y, at.y, 1e-5f);
}

TEST_F(TransformSyncTest, DynamicBodiesInAHierarchyEachWriteTheirOwnPose) {
    GameObject* parent = Object("hand", {0.0f, 0.0f});
    GameObject* child = Object("finger", {5.0f, 0.0f}, &parent->transform());
    // The child's body is made first, so a naive write-back would write it before its parent.
    Rigidbody2D* finger = child->AddComponent<Rigidbody2D>();
    Rigidbody2D* hand = parent->AddComponent<Rigidbody2D>();
    finger->SetVelocity({1.0f, 0.0f});
    hand->SetVelocity({0.0f, 1.0f});
    Step(50);
    const glm::vec3 handAt = parent->transform().position();
    const glm::vec3 fingerAt = child->transform().position();
    EXPECT_NEAR(handAt.x, 0.0f, 1e-4f);
    EXPECT_NEAR(handAt.y, 1.0f, 1e-4f);
    // One second at 1 m/s takes the finger from 5 to 6. Its y stays 0 although the parent rose by
    // 1 m: a dynamic child follows its own body, not its parent.
    EXPECT_NEAR(fingerAt.x, 6.0f, 1e-4f);
    EXPECT_NEAR(fingerAt.y, 0.0f, 1e-4f);
}

TEST_F(TransformSyncTest, ScaleSizesTheCollidersFromTheTransform) {
    GameObject* wide = Object("wide", {0.0f, 0.0f});
    wide->transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    CircleCollider2D* circle = wide->AddComponent<CircleCollider2D>();  // radius 0.5 * max(1, 3)
    GameObject* box = Object("box", {10.0f, 0.0f});
    // The negative scale mirrors the box but must still give a positive height. It spans x from 9
    // to 11 and y from -0.5 to 0.5, so y = 0.4 hits and y = 0.6 misses.
    box->transform().SetLocalScale({2.0f, -1.0f, 1.0f});
    box->AddComponent<BoxCollider2D>();  // 2 x 1
    Step(1);
    // Along x the scale is only 1, which would give a radius of 0.5; a hit at 1.4 needs the larger
    // axis, with radius 1.5.
    EXPECT_EQ(physics().OverlapPoint({1.4f, 0.0f}), circle);
    EXPECT_EQ(physics().OverlapPoint({0.0f, -1.4f}), circle);
    EXPECT_NE(physics().OverlapPoint({10.9f, 0.4f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({10.9f, 0.6f}), nullptr);

    wide->transform().SetLocalScale({0.2f, 0.2f, 1.0f});  // shrinks to radius 0.1
    // No Step separates the scale change from these queries, so the shape has to be resized before
    // they are answered.
    EXPECT_EQ(physics().OverlapPoint({0.3f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({0.05f, 0.0f}), circle);
}

TEST_F(TransformSyncTest, CollidersJoinABodyAddedLaterAndStayBehindWhenItGoes) {
    physics().SetGravity({0.0f, -10.0f});
    GameObject* object = Object("crate", {0.0f, 5.0f});
    BoxCollider2D* box = object->AddComponent<BoxCollider2D>();
    Step(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // With no body the crate hangs still in spite of gravity.
    EXPECT_FLOAT_EQ(object->transform().position().y, 5.0f);

    Rigidbody2D* body = object->AddComponent<Rigidbody2D>();
    Step(10);
    EXPECT_EQ(box->attachedRigidbody(), body);
    const float fallen = object->transform().position().y;
    EXPECT_LT(fallen, 5.0f);
    EXPECT_EQ(physics().OverlapPoint({0.0f, fallen}), box);

    body->SetEnabled(false);  // the collider is static again, where it was left
    Step(10);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(object->transform().position().y, fallen);
    // The collider must still be found at the height where the body was switched off, not at its
    // starting height of 5.
    EXPECT_EQ(physics().OverlapPoint({0.0f, fallen}), box);
}

TEST_F(TransformSyncTest, ACloneMovesOnItsOwnBody) {
    GameObject* original = Object("original", {0.0f, 0.0f});
    Rigidbody2D* body = original->AddComponent<Rigidbody2D>();
    CircleCollider2D* circle = original->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.25f);
    body->SetVelocity({1.0f, 0.0f});
    Step(10);
    GameObject* copy = world.Clone(*original, {0.0f, 3.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    Rigidbody2D* copyBody = copy->GetComponent<Rigidbody2D>();
    // Both components are set, so the expected path does not depend on what velocity the clone
    // started with.
    copyBody->SetVelocity({0.0f, -1.0f});
    Step(50);
    // 10 steps before the clone and 50 after it at 1 m/s make 0.2 + 1.0 = 1.2 m. The copy goes
    // from y = 3 to 2 on its own, with no sideways motion.
    EXPECT_NEAR(original->transform().position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(copy->transform().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(physics().OverlapPoint({0.0f, 2.0f}), copy->GetComponent<CircleCollider2D>());
}
