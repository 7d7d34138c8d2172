/*
 * Checks how Rigidbody2D settings and forces turn into motion, by stepping a ball and comparing it
 * with hand-worked numbers. The fixture advances 0.02 s per step, so one step of acceleration a
 * adds 0.02 a to the velocity and 50 steps make one second. Gravity starts at zero and tests that
 * need it switch it on first. Many tests set a property both before the first Step and after it,
 * because a value given early has to be held until the simulated body exists.
 */
#include "Physics2DFixture.h"

using namespace physics2dtest;

namespace {

struct RigidbodyTest : Physics2DTest {
    RigidbodyTest() { physics().SetGravity({0.0f, 0.0f}); }

    // Angular drag is zeroed so that a spin keeps its exact value over many steps. The radius of
    // 0.5 also enters the inertia used by the torque test.
    Rigidbody2D* Ball(glm::vec2 position = {0.0f, 0.0f}) {
        CircleCollider2D* circle = BodyCircle("ball", position, 0.5f, false);
        Rigidbody2D* body = BodyOf(circle);
        body->SetAngularDrag(0.0f);
        return body;
    }
    float X(const Rigidbody2D* body) const { return body->transform().position().x; }
    float Y(const Rigidbody2D* body) const { return body->transform().position().y; }
};

}  // namespace

TEST_F(RigidbodyTest, BodyTypeSwitchesAtRunTime) {
    physics().SetGravity({0.0f, -10.0f});
    Rigidbody2D* body = Ball({0.0f, 10.0f});
    Step(10);
    const float fallen = Y(body);
    EXPECT_LT(fallen, 10.0f);
    EXPECT_LT(body->velocity().y, 0.0f);

    body->SetBodyType(BodyType2D::Static);
    Step(10);
    EXPECT_FLOAT_EQ(Y(body), fallen);
    // Turning static also clears the speed gained while falling; otherwise it would come back with
    // the next switch of type.
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));

    body->SetBodyType(BodyType2D::Kinematic);  // no gravity, keeps the velocity it is given
    body->SetVelocity({1.0f, 0.0f});
    Step(50);
    // 50 steps of 0.02 s at 1 m/s cover 1 m.
    EXPECT_NEAR(X(body), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Y(body), fallen);

    body->SetBodyType(BodyType2D::Dynamic);
    Step(5);
    EXPECT_LT(Y(body), fallen);
}

TEST_F(RigidbodyTest, BodyTypeSetBeforeTheFirstStepHolds) {
    physics().SetGravity({0.0f, -10.0f});
    Rigidbody2D* body = Ball({0.0f, 10.0f});
    body->SetBodyType(BodyType2D::Static);
    Step(20);
    EXPECT_FLOAT_EQ(Y(body), 10.0f);
}

TEST_F(RigidbodyTest, AddedForceActsForTheNextStepOnly) {
    Rigidbody2D* body = Ball();
    body->SetMass(2.0f);
    body->AddForce({10.0f, 0.0f});  // before the body is in the physics world
    Step(1);
    // 10 N on 2 kg is 5 m/s², which over one step gives 0.1 m/s.
    EXPECT_NEAR(body->velocity().x, 10.0f / 2.0f * 0.02f, 1e-6f);
    Step(3);
    // Still 0.1 after three more steps: the force was used up by the first one, and no drag is at
    // work.
    EXPECT_NEAR(body->velocity().x, 0.1f, 1e-6f);

    // Forces added before one step add up.
    body->AddForce({3.0f, 0.0f});
    body->AddForce({7.0f, 0.0f});
    Step(1);
    // 3 N and 7 N act as 10 N, adding another 0.1 m/s to the 0.1 already there.
    EXPECT_NEAR(body->velocity().x, 0.2f, 1e-6f);
}

TEST_F(RigidbodyTest, ForceOnANonDynamicBodyIsDroppedNotKept) {
    Rigidbody2D* body = Ball();
    Step(1);
    body->SetBodyType(BodyType2D::Static);
    body->AddForce({100.0f, 0.0f});
    Step(1);
    // Had the force been stored while the body was static, it would show up as velocity in the
    // steps after this switch.
    body->SetBodyType(BodyType2D::Dynamic);
    Step(2);
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));
}

TEST_F(RigidbodyTest, MassScalesTheAccelerationOfAForce) {
    Rigidbody2D* light = Ball({0.0f, 0.0f});
    Rigidbody2D* heavy = Ball({5.0f, 0.0f});
    Step(1);
    heavy->SetMass(4.0f);  // after the body exists
    light->AddForce({1.0f, 0.0f});
    heavy->AddForce({1.0f, 0.0f});
    Step(1);
    // The same force on 1 kg and 4 kg gives 0.02 and 0.005 m/s, so the later mass change must have
    // reached the existing body.
    EXPECT_NEAR(light->velocity().x, 4.0f * heavy->velocity().x, 1e-6f);
    EXPECT_FLOAT_EQ(heavy->mass(), 4.0f);
}

TEST_F(RigidbodyTest, VelocityIsInMetresAndAngularVelocityInDegreesPerSecond) {
    Rigidbody2D* body = Ball();
    body->SetVelocity({2.0f, -1.0f});
    body->SetAngularVelocity(90.0f);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 90.0f);  // read back before the body exists
    Step(50);                                         // one second
    EXPECT_NEAR(X(body), 2.0f, 1e-4f);
    EXPECT_NEAR(Y(body), -1.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-2f);
    EXPECT_NEAR(body->transform().eulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(RigidbodyTest, GravityScaleAndDragApplyBeforeAndAfterTheBodyExists) {
    physics().SetGravity({0.0f, -10.0f});
    Rigidbody2D* half = Ball({0.0f, 0.0f});
    half->SetGravityScale(0.5f);
    Rigidbody2D* none = Ball({5.0f, 0.0f});
    none->SetGravityScale(0.0f);
    Step(1);
    EXPECT_NEAR(half->velocity().y, -10.0f * 0.5f * 0.02f, 1e-6f);
    EXPECT_EQ(none->velocity(), glm::vec2(0.0f));

    none->SetVelocity({1.0f, 0.0f});
    none->SetDrag(4.0f);
    Step(1);
    // Drag divides the velocity by 1 + dt * drag: 1 / 1.08 is about 0.926. Subtracting dt * drag
    // instead would give 0.92 and fail this tolerance.
    EXPECT_NEAR(none->velocity().x, 1.0f / (1.0f + 0.02f * 4.0f), 1e-6f);
}

TEST_F(RigidbodyTest, TorqueTurnsForOneStepUnlessRotationIsFrozen) {
    Rigidbody2D* free = Ball({0.0f, 0.0f});
    Rigidbody2D* frozen = Ball({5.0f, 0.0f});
    frozen->SetFreezeRotation(true);
    free->AddTorque(1.0f);
    frozen->AddTorque(1.0f);
    Step(1);
    // A disc of 1 kg and radius 0.5 m: I = m r² / 2 = 0.125 kg m².
    const float expected = glm::degrees(1.0f / 0.125f * 0.02f);
    // 1 / 0.125 * 0.02 is 0.16 rad/s, about 9.17 degrees per second. The same value after two more
    // steps shows that the torque did not carry over.
    EXPECT_NEAR(free->angularVelocity(), expected, 1e-3f);
    Step(2);
    EXPECT_NEAR(free->angularVelocity(), expected, 1e-3f);
    EXPECT_EQ(frozen->angularVelocity(), 0.0f);
    EXPECT_EQ(frozen->rotation(), 0.0f);
}

TEST_F(RigidbodyTest, FastBodiesDoNotPassThroughThinWallsAndRestingOnesStayOnTheFloorWhenWoken) {
    physics().SetGravity({0.0f, -10.0f});
    GameObject* floor = Object("floor", {0.0f, -0.5f});
    // The floor's top is at -0.5 + 0.1 = -0.4, so a ball of radius 0.5 rests with its centre at y
    // = 0.1.
    floor->AddComponent<BoxCollider2D>()->SetSize({40.0f, 0.2f});
    GameObject* wall = Object("wall", {3.0f, 1.0f});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.05f, 4.0f});
    // One ball flies at the wall at 1.2 m a step; one slides along the floor into it just as fast.
    Rigidbody2D* flying = Ball({0.0f, 1.5f});
    // Without gravity the ball flies level. Its 1.2 m per step is far more than the wall's 0.05 m,
    // so testing end positions alone could miss the wall.
    flying->SetGravityScale(0.0f);
    flying->SetVelocity({60.0f, 0.0f});
    Rigidbody2D* sliding = Ball({-4.0f, 0.1f});
    Step(25);
    EXPECT_LT(X(flying), 3.0f);
    EXPECT_NEAR(Y(sliding), 0.1f, 0.02f);
    sliding->SetVelocity({60.0f, 0.0f});
    Step(5);
    EXPECT_LT(X(sliding), 3.0f);
    EXPECT_GT(Y(sliding), 0.0f);

    // Two boxes left to rest fall asleep stacked on the floor; a hit from above wakes them through
    // each other: the lower one keeps to the floor.
    auto box = [&](const std::string& name, glm::vec2 at) {
        GameObject* object = Object(name, at);
        Rigidbody2D* body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
        return body;
    };
    // The lower box's bottom starts at 0.1 - 0.5 = -0.4, right on the floor, and the upper one
    // starts exactly on top of it.
    Rigidbody2D* lower = box("lower", {-10.0f, 0.1f});
    Rigidbody2D* upper = box("upper", {-10.0f, 1.1f});
    Step(300);
    // Both must be asleep here, or the hit below would not test waking; hence ASSERT rather than
    // EXPECT.
    ASSERT_FALSE(lower->IsAwake());
    ASSERT_FALSE(upper->IsAwake());
    const float rest = Y(lower);
    Rigidbody2D* falling = Ball({-10.0f, 4.0f});
    falling->SetVelocity({0.0f, -30.0f});
    // The ball drops about 0.6 m per step and has 1.9 m to go, so the impact falls early in this
    // loop. Checking after each step catches a brief sink into the floor that a final check would
    // miss.
    for (int i = 0; i < 20; ++i) {
        Step(1);
        EXPECT_GT(Y(lower), rest - 0.05f) << "step " << i;
    }
}
