// BulletWorld passes over the box refresh of static objects that did not move, and skips the
// pair search while nothing can pair. Bullet's own world is the reference: the same scene stepped
// in both must leave the broadphase (trees, stage lists, pairs) and every body bit for bit alike.

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/BulletWorld.h"

using engine::BulletWorld;

namespace {

// The mask leaves out the static group itself, so objects added with this pair of filters cannot
// pair with one another. The kinematic box uses it too, which means no pair is possible until a
// ball is in the world.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// One Bullet world with its parts, and a scene of static spheres and boxes, a kinematic box and
// dynamic balls that fall among them. Objects are named by their user index.
struct Scene {
    // Both variants run the same code but for the world class. Objects must be added in the same
    // order, since the shape of the broadphase trees depends on it.
    explicit Scene(bool fast) {
        configuration = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        if (fast)
            world = std::make_unique<BulletWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
        else
            world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                              configuration.get());
        sphere = std::make_unique<btSphereShape>(0.4f);
        box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.2f, 0.5f));
        for (int i = 0; i < 48; ++i) {
            auto object = std::make_unique<btCollisionObject>();
            // Index 7 of each row of eight is a box, the rest are spheres.
            object->setCollisionShape(i % 8 == 7 ? static_cast<btCollisionShape*>(box.get()) : sphere.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Grid(i)));
            // Pointers differ between two scenes, so objects are compared by number: statics from
            // 0 to 47, the kinematic box 1000, balls from 2000.
            object->setUserIndex(int(statics.size()));
            world->addCollisionObject(object.get(), kStaticGroup, kStaticMask);
            statics.push_back(std::move(object));
        }
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, box.get());
        kinematic = std::make_unique<btRigidBody>(info);
        kinematic->setCollisionFlags(kinematic->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body moved by hand must not fall asleep, so deactivation is ruled out.
        kinematic->forceActivationState(DISABLE_DEACTIVATION);
        kinematic->setUserIndex(1000);
        world->addRigidBody(kinematic.get(), kStaticGroup, kStaticMask);
    }

    // Members are destroyed in reverse order, so the balls, statics and shapes would go before the
    // world that still points to them. Taking the objects out first avoids that. The loop runs
    // backwards because removal shrinks the array.
    ~Scene() {
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
            world->removeCollisionObject(world->getCollisionObjectArray()[i]);
    }

    // Rows of eight with 1.1 between centres: i = 10 is column 2, row 1, at (2.2, 0, 1.1).
    static btVector3 Grid(int i) { return btVector3(float(i % 8) * 1.1f, 0.0f, float(i / 8) * 1.1f); }

    void AddBall(int n) {
        btVector3 inertia;
        // Fills in inertia, which the constructor info below copies; it has to come first.
        sphere->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, sphere.get(), inertia);
        auto ball = std::make_unique<btRigidBody>(info);
        ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.3f + 1.7f * float(n % 4), 1.5f,
                                                                                   0.2f + 1.3f * float(n % 5))));
        ball->setUserIndex(2000 + n);
        world->addRigidBody(ball.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        balls.push_back(std::move(ball));
    }

    // Static objects each step: most stay put, some creep inside their broadphase leaf, some
    // jump far, one leaves the world and comes back.
    void MoveStatics(int step) {
        // Moves depend on the index and the step alone, so two scenes given the same step get the
        // same poses.
        for (int i = 0; i < int(statics.size()); ++i) {
            btCollisionObject& object = *statics[size_t(i)];
            btTransform pose = object.getWorldTransform();
            if ((i + step) % 5 == 0) pose.getOrigin() += btVector3(0.004f, 0.0f, -0.003f);
            // Replaces the origin, creep included. For i = 4 at step 5, 12 + 5 = 17 divides
            // evenly, and the object lands on Grid(9), lowered by 0.3.
            if ((i * 3 + step) % 17 == 0) pose.setOrigin(Grid((i + step) % 48) + btVector3(0.0f, -0.3f, 0.0f));
            // Hits objects 3, 14, 25, 36 and 47. Only 47 is a box, so only there does turning
            // change the bounds; for the spheres the pose changes and the box does not.
            if (i % 11 == 3 && step % 13 == 0) pose.setRotation(btQuaternion(btVector3(0, 1, 0), 0.1f * float(step)));
            object.setWorldTransform(pose);
        }
        // Out at step 5, back at step 9, then again every 23 steps. The loop above keeps moving it
        // meanwhile, so it may return somewhere else.
        if (step % 23 == 5) world->removeCollisionObject(statics[9].get());
        if (step % 23 == 9) world->addCollisionObject(statics[9].get(), kStaticGroup, kStaticMask);
        kinematic->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(4.0f - 0.05f * float(step), 0.5f, 2.0f)));
    }

    void Step(int step) {
        MoveStatics(step);
        // The ball count serves as the next number, giving balls 0 and 1.
        if (step == 30 || step == 34) AddBall(int(balls.size()));
        // The balls leave the world but stay in the vector, so Snapshot can go on reading them.
        if (step == 150)
            for (auto& ball : balls) world->removeRigidBody(ball.get());
        // With zero substeps Bullet advances by exactly the time given, in one step, and keeps no
        // remainder.
        world->stepSimulation(1.0f / 60.0f, 0);
    }

    // Declared before the world, which holds raw pointers to these parts, so they outlive it on
    // destruction.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btSphereShape> sphere;
    std::unique_ptr<btBoxShape> box;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::unique_ptr<btRigidBody> kinematic;
    std::vector<std::unique_ptr<btRigidBody>> balls;
};

// Comparing bits tells 0.0 from -0.0 and lets equal NaNs match, which float comparison would not.
// The fourth component is padding and is left out.
void Put(std::vector<uint32_t>& out, const btVector3& v) {
    for (int k = 0; k < 3; ++k) out.push_back(std::bit_cast<uint32_t>(v[k]));
}

// Takes a void pointer because tree leaves store their proxy as one. The proxy's client object is
// the collision object that carries the user index.
int NameOf(const void* proxy) {
    return static_cast<const btCollisionObject*>(static_cast<const btBroadphaseProxy*>(proxy)->m_clientObject)
        ->getUserIndex();
}

// Writes a node's bounds before its two children, so a different tree shape gives different output
// even with the same leaves. The marker for a missing node matters for an empty tree.
void PutTree(std::vector<uint32_t>& out, const btDbvtNode* node) {
    if (!node) {
        out.push_back(~0u);
        return;
    }
    Put(out, node->volume.Mins());
    Put(out, node->volume.Maxs());
    if (node->isleaf()) {
        out.push_back(uint32_t(NameOf(node->data)));
        return;
    }
    PutTree(out, node->childs[0]);
    PutTree(out, node->childs[1]);
}

// Everything later steps can depend on, as bits: the broadphase's trees, stage lists, pairs and
// counters, and the pose and velocities of each ball.
std::vector<uint32_t> Snapshot(const Scene& scene) {
    std::vector<uint32_t> out;
    const btDbvtBroadphase& broadphase = *scene.broadphase;
    for (const btDbvt& set : broadphase.m_sets) PutTree(out, set.m_root);
    for (const btDbvtProxy* list : broadphase.m_stageRoots) {
        for (const btDbvtProxy* at = list; at; at = at->links[1]) {
            out.push_back(uint32_t(NameOf(at)));
            Put(out, at->m_aabbMin);
            Put(out, at->m_aabbMax);
        }
        // Ends each list, so an object that slipped from one stage to the next would show up.
        out.push_back(~0u);
    }
    out.push_back(uint32_t(broadphase.m_stageCurrent));
    out.push_back(broadphase.m_updates_call);
    out.push_back(broadphase.m_updates_done);
    out.push_back(uint32_t(broadphase.m_cid));
    out.push_back(uint32_t(broadphase.m_fixedleft));
    const btBroadphasePairArray& pairs = broadphase.m_paircache->getOverlappingPairArray();
    // Pairs are taken in array order, unsorted, because the order too must match in both worlds.
    for (int i = 0; i < pairs.size(); ++i) {
        out.push_back(uint32_t(NameOf(pairs[i].m_pProxy0)));
        out.push_back(uint32_t(NameOf(pairs[i].m_pProxy1)));
    }
    out.push_back(uint32_t(scene.dispatcher->getNumManifolds()));
    for (const auto& ball : scene.balls) {
        const btTransform& pose = ball->getWorldTransform();
        for (int r = 0; r < 3; ++r) Put(out, pose.getBasis()[r]);
        Put(out, pose.getOrigin());
        Put(out, ball->getLinearVelocity());
        Put(out, ball->getAngularVelocity());
        out.push_back(uint32_t(ball->getActivationState()));
    }
    return out;
}

}  // namespace

TEST(BulletWorld, StepsExactlyAsBulletsOwnWorld) {
    Scene reference(false), fast(true);
    int mostPairs = 0, pairsAtEnd = -1;
    for (int step = 0; step < 200; ++step) {
        reference.Step(step);
        fast.Step(step);
        // ASSERT stops at the first step that differs, so the message names where the worlds
        // parted.
        ASSERT_EQ(Snapshot(reference), Snapshot(fast)) << "after step " << step;
        mostPairs = std::max(mostPairs, reference.broadphase->m_paircache->getNumOverlappingPairs());
        pairsAtEnd = reference.broadphase->m_paircache->getNumOverlappingPairs();
    }
    // The scene went through both cases: balls among the statics, then nothing that can pair.
    EXPECT_GT(mostPairs, 0);
    // The balls were removed at step 150, so the last 50 steps run with nothing to pair. The
    // starting value of -1 keeps this from passing if no step had run.
    EXPECT_EQ(pairsAtEnd, 0);
}
