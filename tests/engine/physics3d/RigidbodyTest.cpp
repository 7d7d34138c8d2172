/*
 * Checks how a Rigidbody moves by stepping a world in frames of 0.02 s and comparing poses and
 * velocities with values worked out by hand or with loose bounds. Settings and forces are written
 * to the components first and take effect at the next step, which writes the pose back to the
 * transform. The later tests drop bodies on a floor, change a collider, a flag or a layer, and
 * watch whether the body is still held. The trigger log and the layers are shared by the whole
 * process, so the fixture resets both before a test.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/core/Layers.h"

using namespace engine;
using namespace phys3dtest;
using Strings = std::vector<std::string>;

namespace {

struct Bodies : ::testing::Test {
    // The world is new for each test, but the log and the layers outlive it.
    void SetUp() override {
        Log().clear();
        Layers::Reset();
    }
    World world;
};

/// A dynamic ball of radius 0.5 at a position.
Rigidbody* MakeBall(World& world, const std::string& name, const glm::vec3& position) {
    SphereCollider* sphere = MakeSphere(world, name, position, 0.5f);
    return sphere->gameObject().AddComponent<Rigidbody>();
}

/// A static floor whose top face is at y = 0.
BoxCollider* MakeFloor(World& world) { return MakeBox(world, "floor", {0, -0.5f, 0}, {40, 1, 40}); }

// Semi-implicit Euler under constant acceleration a from rest, after n steps of dt.
float FallDistance(float a, int n) { return a * kStep * kStep * float(n) * float(n + 1) / 2.0f; }

}  // namespace

TEST_F(Bodies, FallUnderGravityAndWriteTheirPoseBack) {
    struct Case {
        const char* what;
        glm::vec3 gravity;
        bool useGravity;
        float expectedY;
    };
    // Velocity is raised before the position moves, so step k covers k * a * dt * dt and the sum
    // holds n(n + 1) / 2. With 9.81 and 50 steps that is 9.81 * 0.0004 * 1275, about 5.003 m,
    // where the continuous formula would give 4.905 m.
    const Case cases[] = {
        {"default gravity", {0, -9.81f, 0}, true, -FallDistance(9.81f, 50)},
        {"gravity set on the world", {0, -1, 0}, true, -FallDistance(1.0f, 50)},
        {"gravity off on the body", {0, -9.81f, 0}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World local;
        local.GetSystem<Physics3D>().SetGravity(c.gravity);
        Rigidbody* ball = MakeBall(local, "ball", {0, 0, 0});
        ball->useGravity = c.useGravity;
        Step(local, 50);
        EXPECT_NEAR(ball->transform().position().y, c.expectedY, 1e-3f);
        EXPECT_NEAR(ball->velocity.y, c.useGravity ? c.gravity.y : 0.0f, 1e-3f);
    }
    // Gravity belongs to one world: the values set on the local worlds must not show up in the
    // fixture's.
    EXPECT_EQ(world.GetSystem<Physics3D>().gravity(), glm::vec3(0, -9.81f, 0));
}

TEST_F(Bodies, ForceModesChangeTheVelocityOnceAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after 10 units along x on a 2 kg body
    };
    // Force and Impulse are divided by the mass of 2 while the other two ignore it, and Force and
    // Acceleration are scaled by the step. The results are 0.1, 0.2, 5 and 10 m/s.
    const Case cases[] = {
        {ForceMode::Force, 10.0f * kStep / 2.0f},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        World local;
        Rigidbody* ball = MakeBall(local, "ball", {0, 0, 0});
        ball->mass = 2.0f;
        ball->useGravity = false;
        ball->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(ball->velocity, glm::vec3(0.0f));  // nothing happens before the step
        Step(local, 1);
        EXPECT_NEAR(ball->velocity.x, c.expected, 1e-5f);
        // A force is used up by the step that applies it, so three more steps leave the velocity
        // alone and all four move the ball equally; the impulse gives 4 * 0.02 * 5 = 0.4 m.
        Step(local, 3);
        EXPECT_NEAR(ball->velocity.x, c.expected, 1e-5f);
        EXPECT_NEAR(ball->transform().position().x, 4 * kStep * c.expected, 1e-5f);
    }
}

TEST_F(Bodies, DragDividesTheVelocityEachStep) {
    Rigidbody* ball = MakeBall(world, "ball", {0, 0, 0});
    ball->useGravity = false;
    ball->drag = 10.0f;
    ball->velocity = {10, 0, 0};
    Step(world, 1);
    // Each step divides by 1 + drag * dt = 1 + 10 * 0.02 = 1.2, giving 8.333 and then 6.944.
    EXPECT_NEAR(ball->velocity.x, 10.0f / 1.2f, 1e-4f);
    Step(world, 1);
    EXPECT_NEAR(ball->velocity.x, 10.0f / 1.44f, 1e-4f);
}

TEST_F(Bodies, TorqueAndAngularVelocityAreInDegrees) {
    Rigidbody* ball = MakeBall(world, "ball", {0, 0, 0});
    ball->useGravity = false;
    // Angular drag would slow the spin and leave the ball short of 90 degrees after a second.
    ball->angularDrag = 0.0f;
    ball->AddTorque({0, 90, 0}, ForceMode::VelocityChange);
    Step(world, 1);
    EXPECT_NEAR(ball->angularVelocity.y, 90.0f, 1e-3f);
    Step(world, 49);  // one second in all
    EXPECT_NEAR(ball->transform().eulerAngles().y, 90.0f, 0.05f);

    Rigidbody* still = MakeBall(world, "still", {5, 0, 0});
    still->useGravity = false;
    still->freezeRotation = true;
    still->AddTorque({0, 0, 100}, ForceMode::Impulse);
    Step(world, 5);
    EXPECT_EQ(still->angularVelocity, glm::vec3(0.0f));
}

TEST_F(Bodies, WritingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Rigidbody* ball = MakeBall(world, "ball", {0, 0, 0});
    ball->useGravity = false;
    ball->velocity = {1, 0, 0};
    Step(world, 1);
    ball->transform().SetPosition({0, 5, 0});
    // Taken from its new place, the body moves on by one step at 1 m/s, so x ends at 0.02 and not
    // at 0.04.
    Step(world, 1);
    EXPECT_NEAR(ball->transform().position().x, kStep, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(ball->velocity.x, 1.0f, 1e-5f);
}

TEST_F(Bodies, KinematicIsSetAndClearedAtRunTime) {
    Rigidbody* ball = MakeBall(world, "ball", {0, 5, 0});
    ball->isKinematic = true;
    Step(world, 10);
    EXPECT_EQ(ball->transform().position(), glm::vec3(0, 5, 0));  // no gravity while kinematic
    ball->transform().SetPosition({1, 5, 0});
    Step(world, 1);
    EXPECT_EQ(ball->transform().position(), glm::vec3(1, 5, 0));

    ball->isKinematic = false;  // falls from rest
    Step(world, 1);
    // The kinematic steps must leave no stored-up fall: one step gives -0.1962 m/s and a drop of
    // 0.0039 m, as from rest.
    EXPECT_NEAR(ball->velocity.y, -9.81f * kStep, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, 5.0f - FallDistance(9.81f, 1), 1e-4f);
    Step(world, 20);
    EXPECT_LT(ball->velocity.y, -2.0f);

    ball->isKinematic = true;  // stops where it is and follows its transform again
    Step(world, 1);
    const glm::vec3 held = ball->transform().position();
    EXPECT_EQ(ball->velocity, glm::vec3(0.0f));
    Step(world, 10);
    EXPECT_EQ(ball->transform().position(), held);
    ball->transform().SetPosition({0, 9, 0});
    Step(world, 1);
    EXPECT_EQ(ball->transform().position(), glm::vec3(0, 9, 0));
}

TEST_F(Bodies, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    GameObject* pusher = MakeObject(world, "pusher", {0, 0, 0});
    pusher->AddComponent<BoxCollider>();
    pusher->AddComponent<Rigidbody>()->isKinematic = true;
    Rigidbody* ball = MakeBall(world, "ball", {2, 0, 0});
    ball->useGravity = false;
    for (int i = 1; i <= 60; ++i) {
        // The pusher covers 0.05 m a step, or 2.5 m/s, and its face reaches the ball's surface at
        // x = 1.5 on step 20. It ends at x = 3, so the ball's centre must be near 4 or beyond.
        pusher->transform().SetPosition({0.05f * float(i), 0, 0});
        Step(world, 1);
    }
    EXPECT_GT(ball->transform().position().x, 3.9f);  // ahead of the pusher's face at 3.5
    EXPECT_TRUE(Log().empty());                       // solid against solid: no trigger hooks
}

TEST_F(Bodies, ASolidFloorHoldsABallThatFallsThroughOnceTheFloorIsATrigger) {
    BoxCollider* floor = MakeFloor(world);
    Rigidbody* ball = MakeBall(world, "ball", {0, 2, 0});
    Step(world, 250);  // long enough to fall asleep on it
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(Log().empty());

    // The ball has been still for a while, so the change of the floor also has to wake it. It then
    // drops through the 1 m slab, which gives both the enter and the exit, floor first as the
    // older collider.
    floor->isTrigger = true;
    Step(world, 100);
    EXPECT_LT(ball->transform().position().y, -3.0f);
    EXPECT_EQ(TakeLog(), (Strings{"floor+ball", "ball+floor", "floor-ball", "ball-floor"}));
}

TEST_F(Bodies, WithDetectCollisionsOffABodyFallsThroughSolids) {
    MakeFloor(world);
    Rigidbody* ghost = MakeBall(world, "ghost", {0, 2, 0});
    ghost->detectCollisions = false;
    Rigidbody* ball = MakeBall(world, "ball", {3, 2, 0});
    Step(world, 100);
    EXPECT_LT(ghost->transform().position().y, -3.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, LayersThatDoNotCollideLetBodiesPass) {
    const int ghostLayer = Layers::Declare("Ghost");
    Layers::SetCollide(ghostLayer, 0, false);
    MakeFloor(world);
    Rigidbody* ghost = MakeBall(world, "ghost", {0, 2, 0});
    ghost->gameObject().SetLayer(ghostLayer);
    Step(world, 100);
    EXPECT_LT(ghost->transform().position().y, -3.0f);
    // Bodies has no TearDown, so the declared layer is removed here for tests of other fixtures.
    Layers::Reset();
}

TEST_F(Bodies, ChildCollidersMakeOneShapeForTheirBody) {
    MakeFloor(world);
    GameObject* dumbbell = world.CreateObject("dumbbell");
    dumbbell->transform().SetPosition({0, 1, 0});
    Rigidbody* body = dumbbell->AddComponent<Rigidbody>();
    for (float x : {-0.5f, 0.5f}) {
        // MakeObject sets a world position, so each end lands at height 1, level with the root,
        // and not 1 m above it.
        auto* end = MakeObject(world, "end", {x, 1, 0}, &dumbbell->transform())->AddComponent<SphereCollider>();
        end->radius = 0.25f;
    }
    Step(world, 100);
    EXPECT_NEAR(dumbbell->transform().position().y, 0.25f, 0.03f);
    EXPECT_NEAR(dumbbell->transform().position().x, 0.0f, 0.05f);
    for (Transform* end : dumbbell->transform().children()) EXPECT_NEAR(end->position().y, 0.25f, 0.05f);
    EXPECT_NEAR(std::fabs(body->velocity.y), 0.0f, 0.05f);
}

TEST_F(Bodies, LosingAPartRebuildsTheBodyShape) {
    MakeFloor(world);
    GameObject* dumbbell = world.CreateObject("dumbbell");
    dumbbell->transform().SetPosition({0, 1, 0});
    dumbbell->AddComponent<Rigidbody>();
    std::vector<SphereCollider*> ends;
    for (float x : {-0.5f, 0.5f}) {
        ends.push_back(MakeObject(world, "end", {x, 1, 0}, &dumbbell->transform())->AddComponent<SphereCollider>());
        ends.back()->radius = 0.25f;
    }
    Step(world, 50);
    // The body has had a second to settle, so the loss of a child must reach a shape that is
    // already in use.
    world.Destroy(&ends[0]->gameObject());
    Step(world, 150);
    EXPECT_NEAR(ends[1]->transform().position().y, 0.25f, 0.05f);  // the other end still holds
}

TEST_F(Bodies, ASolidSphereGrowingOnAKinematicBodyPushesABallAway) {
    GameObject* balloon = MakeObject(world, "balloon", {0, 0, 0});
    balloon->AddComponent<Rigidbody>()->isKinematic = true;
    auto* skin = balloon->AddComponent<SphereCollider>();
    Rigidbody* ball = MakeBall(world, "ball", {1.1f, 0, 0});
    ball->useGravity = false;
    for (int i = 1; i <= 30; ++i) {
        skin->radius = 0.5f + 0.05f * float(i);  // 2 m at the end
        Step(world, 1);
    }
    Step(world, 30);
    // The final radius of 2 plus the ball's 0.5 puts the ball's centre at about 2.5 or more; the
    // bound leaves 0.1 of slack.
    EXPECT_GT(ball->transform().position().x, 2.4f);
}

namespace {

// A joint-less figure of seven bodies standing on a floor, the way a ragdoll is set up.
std::vector<Rigidbody*> BuildRagdoll(World& world) {
    MakeFloor(world);
    GameObject* figure = world.CreateObject("figure");
    std::vector<Rigidbody*> parts;
    // Direction 0 lays a capsule along x, as for the pelvis and arms, and 1 stands it along y.
    // Parts are appended in the order they are built, which fixes the order of the values compared
    // between two runs.
    auto capsule = [&](const char* name, glm::vec3 at, float radius, float height, int direction) {
        GameObject* part = MakeObject(world, name, at, &figure->transform());
        auto* shape = part->AddComponent<CapsuleCollider>();
        shape->radius = radius;
        shape->height = height;
        shape->direction = direction;
        parts.push_back(part->AddComponent<Rigidbody>());
    };
    capsule("pelvis", {0, 1.0f, 0}, 0.15f, 0.4f, 0);
    capsule("chest", {0, 1.5f, 0}, 0.2f, 0.5f, 1);
    capsule("armL", {-0.5f, 1.5f, 0}, 0.08f, 0.5f, 0);
    capsule("armR", {0.5f, 1.5f, 0}, 0.08f, 0.5f, 0);
    capsule("legL", {-0.12f, 0.4f, 0}, 0.08f, 0.7f, 1);
    capsule("legR", {0.12f, 0.4f, 0}, 0.08f, 0.7f, 1);
    GameObject* head = MakeObject(world, "head", {0, 1.95f, 0}, &figure->transform());
    head->AddComponent<SphereCollider>()->radius = 0.15f;
    parts.push_back(head->AddComponent<Rigidbody>());
    return parts;
}

void Throw(World& world, const std::vector<Rigidbody*>& parts) {
    for (Rigidbody* part : parts) part->AddForce(glm::vec3(0, 1, 2) * 100.0f);
    Step(world, 40);  // 0.8 s in flight and tumbling
    // The heavy drag divides speeds by 1.2 a step, so the loose parts stop rolling within the 2.2
    // s left.
    for (Rigidbody* part : parts) part->drag = part->angularDrag = 10.0f;
    Step(world, 110);
}

}  // namespace

TEST_F(Bodies, AThrownRagdollLandsOnTheFloorThenSinksOnceItStopsColliding) {
    const std::vector<Rigidbody*> parts = BuildRagdoll(world);
    Throw(world, parts);
    for (Rigidbody* part : parts) {
        SCOPED_TRACE(part->name());
        const glm::vec3 at = part->transform().position();
        EXPECT_GT(at.y, 0.03f);  // resting on the floor, none through it
        EXPECT_LT(at.y, 0.6f);
        EXPECT_GT(at.z, 1.0f);  // thrown forward
        EXPECT_LT(glm::length(part->velocity), 0.1f);
    }

    // The drag of 10 is still on, so the parts sink at about 1 m/s at most (9.81 * 0.02 / 0.2 =
    // 0.98). That is why the bound after one second is only -0.3 m.
    for (Rigidbody* part : parts) part->detectCollisions = false;
    Step(world, 50);
    for (Rigidbody* part : parts) EXPECT_LT(part->transform().position().y, -0.3f) << part->name();
}

TEST_F(Bodies, TheSameThrowGivesTheSamePosesBitForBit) {
    auto poses = [](World& local) {
        const std::vector<Rigidbody*> parts = BuildRagdoll(local);
        Throw(local, parts);
        std::vector<float> values;
        for (Rigidbody* part : parts) {
            const glm::vec3 p = part->transform().position();
            const glm::quat q = part->transform().rotation();
            values.insert(values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return values;
    };
    World first;
    const std::vector<float> a = poses(first);
    World second;
    const std::vector<float> b = poses(second);
    // No tolerance here: both worlds are built and stepped alike, so a difference means that
    // something outside them, such as shared state or the order of addresses, reached the
    // simulation.
    EXPECT_EQ(a, b);
}
