/*
 * Tests the hinge through what it does to bodies: a motor turning a wheel, a pendulum held at its
 * anchor, and two bodies joined until one is destroyed. The hinge is added to an object that
 * already has a body; without SetConnectedBody it is fixed to the world. Speeds and angles are
 * compared in degrees, and the expected values follow from steps of 0.02 s.
 */
#include "Physics2DFixture.h"
#include "engine/physics2d/HingeJoint2D.h"

using namespace physics2dtest;

namespace {
struct HingeJointTest : Physics2DTest {};
}  // namespace

TEST_F(HingeJointTest, MotorSpeedIsInDegreesPerSecondAndCanBeRewrittenAtRunTime) {
    physics().SetGravity({0.0f, 0.0f});
    CircleCollider2D* wheel = BodyCircle("wheel", {0.0f, 0.0f}, 0.5f, false);
    Rigidbody2D* body = BodyOf(wheel);
    // Drag would slow the free spin checked at the end.
    body->SetAngularDrag(0.0f);
    HingeJoint2D* hinge = wheel->gameObject().AddComponent<HingeJoint2D>();
    hinge->SetMotor({90.0f, 1000.0f});
    EXPECT_TRUE(hinge->useMotor());
    // 50 steps are 1 s, so 90 degrees per second gives an angle of about 90. The tolerance of half
    // a degree leaves room for the start.
    Step(50);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-2f);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1e-2f);
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 0.5f);
    EXPECT_NEAR(wheel->transform().eulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);

    JointMotor2D motor = hinge->motor();
    // This edits a local copy, and the hinge takes the new speed only with SetMotor.
    motor.motorSpeed = -45.0f;
    hinge->SetMotor(motor);
    Step(5);
    EXPECT_NEAR(body->angularVelocity(), -45.0f, 1e-2f);

    hinge->SetUseMotor(false);  // spins on freely
    Step(5);
    EXPECT_NEAR(body->angularVelocity(), -45.0f, 1e-2f);
}

TEST_F(HingeJointTest, AMotorTooWeakForItsLoadFallsShortOfItsSpeed) {
    physics().SetGravity({0.0f, 0.0f});
    CircleCollider2D* wheel = BodyCircle("wheel", {0.0f, 0.0f}, 0.5f, false);
    BodyOf(wheel)->SetAngularDrag(0.0f);
    HingeJoint2D* hinge = wheel->gameObject().AddComponent<HingeJoint2D>();
    hinge->SetMotor({360.0f, 0.1f});
    Step(1);
    // torque 0.1 N m on I = 0.125 kg m² for one step: 0.016 rad/s.
    EXPECT_NEAR(BodyOf(wheel)->angularVelocity(), glm::degrees(0.1f / 0.125f * 0.02f), 1e-3f);
}

TEST_F(HingeJointTest, APendulumSwingsAboutItsAnchor) {
    CircleCollider2D* bob = BodyCircle("bob", {1.0f, 0.0f}, 0.1f, false);
    HingeJoint2D* hinge = bob->gameObject().AddComponent<HingeJoint2D>();
    // The anchor is in the body's own coordinates: the bob at x = 1 plus -1 gives the world
    // origin, so the bob must stay 1 m from there.
    hinge->SetAnchor({-1.0f, 0.0f});  // the pivot sits at the world origin
    Step(1);
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-5f);
    for (int i = 0; i < 40; ++i) {
        Step(1);
        EXPECT_NEAR(glm::length(BodyOf(bob)->position()), 1.0f, 1e-2f);
    }
    EXPECT_LT(BodyOf(bob)->position().y, -0.5f);
}

TEST_F(HingeJointTest, AConnectedBodyCarriesTheJointAndItsLossBreaksIt) {
    physics().SetGravity({0.0f, 0.0f});
    CircleCollider2D* base = BodyCircle("base", {0.0f, 0.0f}, 0.2f, false);
    CircleCollider2D* arm = BodyCircle("arm", {1.0f, 0.0f}, 0.2f, false);
    HingeJoint2D* hinge = arm->gameObject().AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(BodyOf(base));
    BodyOf(base)->SetVelocity({0.0f, 1.0f});
    Step(50);
    // The joint keeps the arm at its starting distance, although only the base was given a
    // velocity.
    EXPECT_NEAR(glm::distance(BodyOf(arm)->position(), BodyOf(base)->position()), 1.0f, 1e-2f);
    // Equal masses: their centre rises at half the base's speed.
    EXPECT_NEAR(0.5f * (BodyOf(arm)->position().y + BodyOf(base)->position().y), 0.5f, 1e-2f);

    // The hinge component lives on the arm and outlives the base, so it can still be asked for its
    // angle afterwards. The arm has to drift on with the velocity it had.
    world.Destroy(&base->gameObject());
    Step(1);
    const glm::vec2 before = BodyOf(arm)->position();
    Step(10);
    EXPECT_EQ(hinge->jointAngle(), 0.0f);  // no joint any more
    EXPECT_GT(glm::distance(BodyOf(arm)->position(), before), 0.0f);
}
