/*
 * Exercises taking instances from a pool, returning them, and cloning a live object. The templates
 * registered here build their objects in whichever world asks, and each pool test has its own
 * World, from which the fixture fetches the Pool system. Bullets are Recorders, so their hooks
 * land in the shared journal, which SetUp empties before a test. A test that compares the journal
 * clears it again just before the step it measures.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Pool.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

struct Bullet : Recorder {
    int hits = 0;
    int ticks = 0;
    // Never returns by itself, so something outside has to end it. The count rises once when the
    // routine starts and once more on each resume.
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

struct Soldier : Component {
    int boosts = 0;
    float health = 10;
    Handle<GameObject> bar;       // a child of the soldier: points at the copy's own child
    Handle<GameObject> target;    // outside the soldier: kept as is
    int starts = 0;
    // The counter is an ordinary field and is copied with the rest, so a clone's own start shows
    // as one more than the original's count.
    void Start() override { ++starts; }
};

const Registration kTemplates([] {
    Templates::Register("bullet", [](World& world) {
        GameObject* object = world.CreateObject("bullet");
        object->AddComponent<Bullet>()->label = "bullet";
        return object;
    });
    Templates::Register("shell", [](World& world) {
        GameObject* shell = world.CreateObject("shell");
        // The shadow is a child of the shell, so this template yields a small hierarchy rather
        // than a single object.
        world.CreateObject("shadow", &shell->transform())->AddComponent<Recorder>()->label = "shadow";
        return shell;
    });
});

struct PoolTest : ::testing::Test {
    void SetUp() override { Journal().clear(); }
    World world;
    // Must stay below world: members are initialised in declaration order, and this initialiser
    // calls into world.
    Pool& pool = world.GetSystem<Pool>();
};

}  // namespace

TEST_F(PoolTest, SpawnHandsOutAnEnabledInstanceAndRunsEnableOnEveryTake) {
    GameObject* first = pool.Spawn("bullet", {1, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    // A mark on the instance: finding 3 again after the second take shows that a return does not
    // reset fields.
    first->GetComponent<Bullet>()->hits = 3;
    pool.Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.IdleCount("bullet"), 1);
    // Drops the lines of the first take and of the return, so the comparison below sees the second
    // take alone.
    Journal().clear();

    GameObject* again = pool.Spawn("bullet", {5, 0, 0});
    EXPECT_EQ(again, first);                              // reused
    EXPECT_EQ(again->GetComponent<Bullet>()->hits, 3);    // with its field values
    EXPECT_EQ(again->transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(Journal(), Strings{"bullet.enable"});
    EXPECT_NE(pool.Spawn("bullet", {0, 0, 0}), first);    // grows when none is idle
}

TEST_F(PoolTest, DespawnEndsTheInstancesRoutines) {
    GameObject* object = pool.Spawn("bullet", {});
    auto* bullet = object->GetComponent<Bullet>();
    bullet->StartRoutine(bullet->Tick());
    pool.Despawn(object);
    // Starting the routine already ran it to its first wait, so ticks is 1 before the return. Two
    // more frames would make it 3 if the routine had survived.
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(bullet->ticks, 1);
}

TEST_F(PoolTest, ForeignObjectsAreDestroyedAndDestroyedInstancesAreDropped) {
    GameObject* stranger = world.CreateObject("stranger");
    Handle<GameObject> strangerHandle(stranger);
    pool.Despawn(stranger);
    // The handle reads as empty straight after the call, without a frame in between.
    EXPECT_FALSE(strangerHandle);

    GameObject* shell = pool.Spawn("shell", {});
    GameObject* parent = world.CreateObject("voxel");
    // The shell is still handed out, not idle, when it dies along with its parent. The pool must
    // neither count it as idle nor offer it at the next take.
    shell->transform().SetParent(&parent->transform());
    world.Destroy(parent);  // takes the pooled shell with it
    world.Frame(kFrame);
    EXPECT_EQ(pool.IdleCount("shell"), 0);
    EXPECT_NE(pool.Spawn("shell", {}), nullptr);
}

TEST_F(PoolTest, ATakeHandsOutTheFirstMadeIdleInstanceOfItsOwnTemplate) {
    GameObject* a = pool.Spawn("bullet", {});
    GameObject* b = pool.Spawn("bullet", {});
    GameObject* c = pool.Spawn("bullet", {});
    GameObject* shell = pool.Spawn("shell", {});
    // Returned in the order c, a, b but taken below as a, b, c: the order of making decides, not
    // the order of return. The shell sits in the middle to show that the templates do not mix.
    for (GameObject* object : {c, shell, a, b}) pool.Despawn(object);
    pool.Despawn(a);  // a second return changes nothing
    EXPECT_EQ(pool.IdleCount("bullet"), 3);
    EXPECT_EQ(pool.IdleCount("shell"), 1);

    EXPECT_EQ(pool.Spawn("bullet", {}), a);
    EXPECT_EQ(pool.Spawn("shell", {}), shell);
    EXPECT_EQ(pool.Spawn("bullet", {}), b);
    // Here a and b are out and c is still idle, so IsSpawned tells the two states of a pooled
    // instance apart.
    EXPECT_TRUE(pool.IsSpawned(b));
    EXPECT_FALSE(pool.IsSpawned(c));
    EXPECT_EQ(pool.Spawn("bullet", {}), c);
    EXPECT_EQ(pool.IdleCount("bullet"), 0);
}

TEST_F(PoolTest, AnIdleInstanceDestroyedElsewhereIsSkippedAndItsSlotNeverMistakenForIt) {
    GameObject* first = pool.Spawn("bullet", {});
    GameObject* second = pool.Spawn("bullet", {});
    pool.Despawn(first);
    pool.Despawn(second);
    world.Destroy(first);
    // The frame lets the destruction finish. Of the two idle bullets one is left, so the count
    // drops from 2 to 1.
    world.Frame(kFrame);
    EXPECT_EQ(pool.IdleCount("bullet"), 1);

    // A new object may reuse the freed slot: the pool does not take it for its own.
    GameObject* stranger = world.CreateObject("stranger");
    EXPECT_FALSE(pool.IsSpawned(stranger));
    EXPECT_EQ(pool.Spawn("bullet", {}), second);
    // The one idle instance has just been taken, so this take has to build a new object instead of
    // handing out the destroyed one.
    GameObject* fresh = pool.Spawn("bullet", {});
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, second);
}

TEST_F(PoolTest, ASceneLoadEmptiesThePool) {
    // The scene builds nothing, so the change in the idle count comes from the load itself.
    Scenes::Register("pool.empty", [](World&) {});
    pool.Despawn(pool.Spawn("bullet", {}));
    EXPECT_EQ(pool.IdleCount("bullet"), 1);
    world.LoadSceneNow("pool.empty");
    EXPECT_EQ(pool.IdleCount("bullet"), 0);
}

TEST(Clone, CopiesFieldValuesPointsInnerHandlesAtTheCopyAndStartsFresh) {
    World world;
    GameObject* enemy = world.CreateObject("enemy");
    GameObject* original = world.CreateObject("soldier");
    GameObject* bar = world.CreateObject("bar", &original->transform());
    auto* soldier = original->AddComponent<Soldier>();
    soldier->boosts = 2;
    soldier->health = 35;
    soldier->bar = bar;
    soldier->target = enemy;
    // Runs the original's Start, so that its count is already 1 when the clone is made.
    world.Frame(kFrame);
    ASSERT_EQ(soldier->starts, 1);

    GameObject* copy = world.Clone(*original, {3, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Soldier>();
    ASSERT_NE(copied, soldier);
    EXPECT_EQ(copied->boosts, 2);
    EXPECT_EQ(copied->health, 35);
    // bar was a child of the original, so in the copy the handle must lead to the copy's own first
    // child; target lies outside the hierarchy and still names the same enemy.
    EXPECT_EQ(copied->bar.Get(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(copied->target.Get(), enemy);
    EXPECT_EQ(copy->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(copied->starts, 1);  // the count was copied...
    world.Frame(kFrame);
    EXPECT_EQ(copied->starts, 2);  // ...and the copy ran its own start
    EXPECT_EQ(soldier->starts, 1);
}
