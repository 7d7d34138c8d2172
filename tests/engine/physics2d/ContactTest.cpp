/*
 * Checks which contact hooks fire, on which side, in what order and at which step, when circles
 * overlap through motion, teleports, resizing, joints, layer changes or being switched on and off.
 * Each test places named objects, advances the world with Step and compares the shared log with
 * the exact lines expected. Enters and exits appear there as "listener event other", while stays
 * are only counted, in the listener's own ContactLog. The log grows until it is cleared, so the
 * tests with several phases clear it, remember its size or filter it with Lines. A step is 0.02 s,
 * and the distances and step counts are chosen with that in mind.
 */
#include "Physics2DFixture.h"
#include "engine/physics2d/HingeJoint2D.h"

using namespace physics2dtest;

namespace {

struct ContactTest : Physics2DTest {
    // Without gravity a body stays where a test puts it, so overlaps change only by what the test
    // does. The tests that need a fall set gravity again.
    ContactTest() { physics().SetGravity({0.0f, 0.0f}); }
};

// Records its body's velocity before each step.
class VelocityProbe : public Component {
public:
    glm::vec2 last{0.0f};
    // The object must also carry a Rigidbody2D, since the result of the lookup is used without a
    // check.
    void FixedUpdate() override { last = GetComponent<Rigidbody2D>()->velocity(); }
};

// Marks a parameter row whose collider has no Rigidbody2D. The test compares with it and then
// builds a StaticCircle, so the value is not passed on as a body type.
constexpr BodyType2D kNoBody = BodyType2D(-1);

}  // namespace

// ---------------------------------------------------------------- triggers

TEST_F(ContactTest, ADynamicBodyPassingAStaticTriggerEntersStaysEveryStepAndExits) {
    // The circles touch while their centres are within 1.25. Falling from y = 2, the ball gets
    // there after 0.75 m, about 0.39 s or 19 steps, and leaves below y = -1.25 after about 0.81 s,
    // so 80 frames cover the whole pass.
    physics().SetGravity({0.0f, -10.0f});
    CircleCollider2D* zone = StaticCircle("zone", {0.0f, 0.0f}, 1.0f, true);
    CircleCollider2D* ball = BodyCircle("ball", {0.0f, 2.0f}, 0.25f, false);
    int touchingSteps = 0;
    for (int frame = 0; frame < 80; ++frame) {
        const int before = LogOf(zone)->stays;
        Step(1);
        const bool touching = zone->IsTouching(*ball);
        EXPECT_EQ(ball->IsTouching(*zone), touching);
        // A stay comes in each step that ends with the pair touching, the entering step included,
        // and none comes in the step that reports the exit.
        EXPECT_EQ(LogOf(zone)->stays - before, touching ? 1 : 0) << "frame " << frame;
        touchingSteps += touching ? 1 : 0;
    }
    EXPECT_GT(touchingSteps, 3);
    EXPECT_EQ(LogOf(ball)->stays, LogOf(zone)->stays);
    // In each pair the zone's line comes first because its collider was created first.
    EXPECT_EQ(log, (Strings{"zone trigger-enter ball", "ball trigger-enter zone", "zone trigger-exit ball",
                            "ball trigger-exit zone"}));
}

namespace {
struct InheritedLog : ContactLog {};  // hears stays through its base's override
class PrivateStay : public Component {
public:
    int stays = 0;

private:
    // Access is checked against the class named in the call, so a virtual call through the base
    // still reaches this private override. Code outside that named the hook through PrivateStay
    // would not compile.
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};
}  // namespace

TEST_F(ContactTest, TriggerStaysReachInheritedAndPrivateOverridesOfTheHook) {
    CircleCollider2D* zone = StaticCircle("zone", {0.0f, 0.0f}, 1.0f, true);
    CircleCollider2D* ball = BodyCircle("ball", {0.2f, 0.0f}, 0.25f, false);
    auto* inherited = zone->gameObject().AddComponent<InheritedLog>();
    auto* hidden = ball->gameObject().AddComponent<PrivateStay>();
    Step(3);
    // The entering step counts as a stay too, hence three for three steps. The zone's object has
    // two listeners, and each must be told separately.
    EXPECT_EQ(LogOf(zone)->stays, 3);
    EXPECT_EQ(inherited->stays, 3);
    EXPECT_EQ(hidden->stays, 3);
}

// Nothing moves into the zone here: the overlap exists from the start, and the first step must
// still report it as an entry.
TEST_F(ContactTest, AStaticTriggerReportsADynamicBodyAlreadyInside) {
    StaticCircle("zone", {0.0f, 0.0f}, 1.0f, true);
    BodyCircle("soldier", {0.5f, 0.0f}, 0.25f, false);
    Step(1);
    EXPECT_EQ(log, (Strings{"zone trigger-enter soldier", "soldier trigger-enter zone"}));
}

// One pair of colliders: the cell stays at the origin and the mover, named item in the test, is
// teleported onto it and off again.
struct MovedPairCase {
    const char* name;
    BodyType2D moverBody;  // kNoBody: a collider without a body
    bool moverTrigger;
    BodyType2D cellBody;
    bool cellTrigger;
    bool reports;
};

class MovedByTransform : public ContactTest, public ::testing::WithParamInterface<MovedPairCase> {};

// The item starts 5 m away, jumps to 0.2 m, well inside the 0.45 m at which the circles touch, and
// later jumps to 3 m. Only transforms are written, so the engine has to notice the moves without
// any velocity.
TEST_P(MovedByTransform, ReportsEveryPairWithATrigger) {
    const MovedPairCase& c = GetParam();
    CircleCollider2D* cell = c.cellBody == kNoBody ? StaticCircle("cell", {0.0f, 0.0f}, 0.3f, c.cellTrigger)
                                                   : BodyCircle("cell", {0.0f, 0.0f}, 0.3f, c.cellTrigger, c.cellBody);
    CircleCollider2D* item = c.moverBody == kNoBody ? StaticCircle("item", {5.0f, 0.0f}, 0.15f, c.moverTrigger)
                                                    : BodyCircle("item", {5.0f, 0.0f}, 0.15f, c.moverTrigger, c.moverBody);
    // Two silent steps show that the later lines come from the move and not from the setup.
    Step(2);
    EXPECT_TRUE(log.empty());

    item->transform().SetPosition({0.2f, 0.0f, 0.0f});
    Step(1);
    // Only the row with two solid colliders takes this branch: with no trigger on either side the
    // overlap must leave no line.
    if (!c.reports) {
        EXPECT_TRUE(log.empty());
        return;
    }
    EXPECT_EQ(log, (Strings{"cell trigger-enter item", "item trigger-enter cell"}));
    Step(3);
    // One stay from the entering step and three from the steps after it.
    EXPECT_EQ(LogOf(cell)->stays, 4);
    EXPECT_EQ(LogOf(item)->stays, 4);

    item->transform().SetPosition({0.0f, 3.0f, 0.0f});
    Step(1);
    // The two sides are checked apart, so the order of the exit lines is left open here.
    EXPECT_EQ(Lines("cell trigger-exit"), Strings{"cell trigger-exit item"});
    EXPECT_EQ(Lines("item trigger-exit"), Strings{"item trigger-exit cell"});
    EXPECT_EQ(LogOf(cell)->stays, 4);
}

// No row has a dynamic body, and Box2D makes contacts only for pairs with at least one, so these
// rows cover triggers that its own contacts would miss. The last row is the control without a
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MovedByTransform,
    ::testing::Values(MovedPairCase{"TriggerVsTrigger", kNoBody, true, kNoBody, true, true},
                      MovedPairCase{"TriggerVsStaticCollider", kNoBody, true, kNoBody, false, true},
                      MovedPairCase{"ColliderVsStaticTrigger", kNoBody, false, kNoBody, true, true},
                      MovedPairCase{"KinematicTriggerVsStaticCollider", BodyType2D::Kinematic, true, kNoBody, false, true},
                      MovedPairCase{"StaticBodyTriggerVsKinematicTrigger", BodyType2D::Static, true,
                                    BodyType2D::Kinematic, true, true},
                      MovedPairCase{"SolidStaticPairsStaySilent", kNoBody, false, kNoBody, false, false}),
    [](const ::testing::TestParamInfo<MovedPairCase>& info) { return std::string(info.param.name); });

// The item moves 0.04 m a step and touches within 0.45 m of the cell at x = 1. It is at 0.56 after
// 14 steps, so 15 show the entry, and at 1.48 after 37, so 40 show the exit.
TEST_F(ContactTest, AKinematicTriggerMovedByVelocityMeetsStaticTriggers) {
    StaticCircle("cell", {1.0f, 0.0f}, 0.3f, true);
    CircleCollider2D* item = BodyCircle("item", {0.0f, 0.0f}, 0.15f, true, BodyType2D::Kinematic);
    BodyOf(item)->SetVelocity({2.0f, 0.0f});
    Step(15);
    EXPECT_EQ(Lines("item"), Strings{"item trigger-enter cell"});
    Step(25);
    EXPECT_EQ(Lines("item"), (Strings{"item trigger-enter cell", "item trigger-exit cell"}));
}

TEST_F(ContactTest, SleepingBodiesStillMeetTriggersMovedOntoThem) {
    CircleCollider2D* ball = BodyCircle("ball", {0.0f, 0.0f}, 0.25f, false);
    CircleCollider2D* zone = StaticCircle("zone", {5.0f, 0.0f}, 0.5f, true);
    // 60 steps are 1.2 s, longer than the half second of rest after which Box2D lets a body sleep.
    // The ASSERT below guards this, as an awake ball would not test the case.
    Step(60);
    ASSERT_FALSE(BodyOf(ball)->IsAwake());
    zone->transform().SetPosition({0.3f, 0.0f, 0.0f});
    Step(1);
    EXPECT_EQ(log, (Strings{"ball trigger-enter zone", "zone trigger-enter ball"}));
}

// Nothing wakes a body that a static collider leaves, yet the pair ends at the next step.
TEST_F(ContactTest, AStaticColliderMovedOffASleepingBodyEndsTheirTriggerPair) {
    // Exactly one of the two is the trigger in each round, first the static collider and then the
    // one on the sleeping body.
    for (const bool staticIsTrigger : {true, false}) {
        SCOPED_TRACE(staticIsTrigger ? "static trigger" : "sleeping trigger");
        log.clear();
        CircleCollider2D* ball = BodyCircle("ball", {0.0f, 0.0f}, 0.25f, !staticIsTrigger);
        CircleCollider2D* zone = StaticCircle("zone", {0.3f, 0.0f}, 0.5f, staticIsTrigger);
        Step(60);
        ASSERT_FALSE(BodyOf(ball)->IsAwake());
        ASSERT_EQ(log, (Strings{"ball trigger-enter zone", "zone trigger-enter ball"}));
        zone->transform().SetPosition({5.0f, 0.0f, 0.0f});
        Step(1);
        // The exit must not depend on waking the ball, so it has to be still asleep after the step
        // that ends the pair.
        EXPECT_FALSE(BodyOf(ball)->IsAwake());
        EXPECT_EQ(Lines("ball trigger-exit"), Strings{"ball trigger-exit zone"});
        EXPECT_EQ(Lines("zone trigger-exit"), Strings{"zone trigger-exit ball"});
        // The step after the two Destroy calls lets the removal finish before the next round
        // creates objects with the same names. Lines it may add are dropped by the clear at the
        // top of the loop.
        world.Destroy(&ball->gameObject());
        world.Destroy(&zone->gameObject());
        Step(1);
    }
}

// A hinge that keeps its two bodies apart ends their trigger pair, also while both rest.
TEST_F(ContactTest, AHingeBetweenATriggerAndABodyInsideEndsTheirPair) {
    for (const bool resting : {false, true}) {
        SCOPED_TRACE(resting ? "resting" : "moving");
        log.clear();
        CircleCollider2D* zone = BodyCircle("zone", {0.0f, 0.0f}, 1.0f, true);
        CircleCollider2D* unit = BodyCircle("unit", {0.2f, 0.0f}, 0.25f, false);
        // At 0.1 m/s the unit moves 0.002 m in the one step: enough to keep it awake, far too
        // little to leave the zone.
        if (!resting) BodyOf(unit)->SetVelocity({0.1f, 0.0f});
        Step(resting ? 60 : 1);
        ASSERT_EQ(BodyOf(unit)->IsAwake(), !resting);
        ASSERT_EQ(log, (Strings{"zone trigger-enter unit", "unit trigger-enter zone"}));
        // The circles still overlap after this, their centres being about 0.2 m apart with 1.25 m
        // needed to part, so the exits below can come only from the joint.
        unit->gameObject().AddComponent<HingeJoint2D>()->SetConnectedBody(BodyOf(zone));
        Step(1);
        EXPECT_EQ(Lines("zone trigger-exit"), Strings{"zone trigger-exit unit"});
        EXPECT_EQ(Lines("unit trigger-exit"), Strings{"unit trigger-exit zone"});
        world.Destroy(&zone->gameObject());
        world.Destroy(&unit->gameObject());
        Step(1);
    }
}

// ---------------------------------------------------------------- turning colliders off

enum class Off { DisableCollider, HideObject, DestroyObject, DestroyCollider };

// One way of taking a collider out of play, and what can be expected afterwards. ownSideHearsExit
// is false where the item's ContactLog is destroyed along with its object. canComeBack also tells
// the test whether the item pointer may still be used.
struct OffCase {
    const char* name;
    Off how;
    bool ownSideHearsExit;
    bool canComeBack;
};

class TurningOff : public ContactTest, public ::testing::WithParamInterface<OffCase> {
protected:
    void TurnOff(CircleCollider2D* item, Off how) {
        switch (how) {
            case Off::DisableCollider: item->SetEnabled(false); break;
            case Off::HideObject: item->gameObject().SetActive(false); break;
            case Off::DestroyObject: world.Destroy(&item->gameObject()); break;
            case Off::DestroyCollider: world.Destroy(item); break;
        }
    }
    // Does nothing for the two destroying ways: the item would be a dangling pointer by then, and
    // the test returns before calling this.
    void TurnOn(CircleCollider2D* item, Off how) {
        if (how == Off::DisableCollider) item->SetEnabled(true);
        if (how == Off::HideObject) item->gameObject().SetActive(true);
    }
};

// Cell, item and ball all overlap one another, so the item has two pairs to lose while the pair of
// cell and ball has to stay open throughout. The item is then taken away in the given way and,
// where possible, brought back.
TEST_P(TurningOff, ReportsExitToBothSidesAndEntryWhenBack) {
    const OffCase& c = GetParam();
    CircleCollider2D* cell = StaticCircle("cell", {0.0f, 0.0f}, 0.3f, true);
    CircleCollider2D* item = StaticCircle("item", {0.1f, 0.0f}, 0.15f, true);
    CircleCollider2D* ball = BodyCircle("ball", {-0.1f, 0.0f}, 0.15f, false);
    Step(2);
    ASSERT_TRUE(cell->IsTouching(*item));
    ASSERT_TRUE(item->IsTouching(*ball));
    log.clear();

    TurnOff(item, c.how);
    Step(1);
    // The cell and the ball hear the item leave in all four ways. The item's own two lines are
    // added only where its listener survives.
    Strings expected{"cell trigger-exit item", "ball trigger-exit item"};
    if (c.ownSideHearsExit) expected = {"cell trigger-exit item", "item trigger-exit cell", "item trigger-exit ball",
                                        "ball trigger-exit item"};
    Strings exits = Lines("cell trigger-exit");
    for (const auto& line : Lines("item trigger-exit")) exits.push_back(line);
    for (const auto& line : Lines("ball trigger-exit")) exits.push_back(line);
    // Both lists are sorted, so this compares which exits came and how often, not their order.
    std::sort(exits.begin(), exits.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(exits, expected);
    if (c.canComeBack) {  // else the item is freed
        EXPECT_FALSE(cell->IsTouching(*item));
    }
    EXPECT_TRUE(cell->IsTouching(*ball));
    EXPECT_TRUE(Lines("cell trigger-exit ball").empty());

    Step(2);  // nothing more while off
    // The log is not cleared here. Its size marks where the lines of the return begin, and the
    // check on the next line still covers everything since the item was turned off.
    const size_t quiet = log.size();
    EXPECT_EQ(Lines("item trigger-enter").size() + Lines("cell trigger-enter").size(), 0u);
    if (!c.canComeBack) return;

    TurnOn(item, c.how);
    Step(1);
    // Pairs go in creation order: cell with item, then item with ball. The cell and the ball have
    // no line because their pair was never interrupted.
    EXPECT_EQ(Strings(log.begin() + long(quiet), log.end()),
              (Strings{"cell trigger-enter item", "item trigger-enter cell", "item trigger-enter ball",
                       "ball trigger-enter item"}));
    EXPECT_TRUE(cell->IsTouching(*item));
}

// DestroyCollider removes the component alone, so the object's log still hears the exits, while
// DestroyObject takes the log with it.
INSTANTIATE_TEST_SUITE_P(Ways, TurningOff,
                         ::testing::Values(OffCase{"DisableCollider", Off::DisableCollider, true, true},
                                           OffCase{"HideObject", Off::HideObject, true, true},
                                           OffCase{"DestroyObject", Off::DestroyObject, false, false},
                                           OffCase{"DestroyCollider", Off::DestroyCollider, true, false}),
                         [](const ::testing::TestParamInfo<OffCase>& info) { return std::string(info.param.name); });

// At the next step the circles overlap just as they did at the last one, so comparing overlaps
// alone would show no change. The pair must still be closed and opened again, with the exit first.
TEST_F(ContactTest, AColliderOffForOneFrameMeetsItsCellsAgain) {
    CircleCollider2D* cell = StaticCircle("cell", {0.0f, 0.0f}, 0.3f, true);
    CircleCollider2D* item = StaticCircle("item", {0.1f, 0.0f}, 0.15f, true);
    Step(2);
    log.clear();
    item->SetEnabled(false);
    item->SetEnabled(true);  // off and on between two steps
    Step(1);
    EXPECT_EQ(log, (Strings{"cell trigger-exit item", "item trigger-exit cell", "cell trigger-enter item",
                            "item trigger-enter cell"}));
    EXPECT_TRUE(cell->IsTouching(*item));
}

TEST_F(ContactTest, CollidersMayBeTurnedOffOrDestroyedInsideContactHooks) {
    CircleCollider2D* cell = StaticCircle("cell", {0.0f, 0.0f}, 0.5f, true);
    CircleCollider2D* first = StaticCircle("first", {0.1f, 0.0f}, 0.15f, true);
    CircleCollider2D* second = StaticCircle("second", {-0.1f, 0.0f}, 0.15f, false);
    CircleCollider2D* third = BodyCircle("third", {0.0f, 0.1f}, 0.1f, false);
    // Both changes happen while the step is still handing out entries, so that delivery has to
    // cope with a collider disabled or an object destroyed under it. The first is only disabled
    // and hears its own exit; the second is destroyed with its log and does not.
    LogOf(cell)->onTriggerEnter = [&](Collider2D& other) {
        if (&other == first) other.SetEnabled(false);
        if (&other == second) world.Destroy(&other.gameObject());
    };
    LogOf(cell)->onTriggerStay = [&](Collider2D& other) {
        // The cell destroys its own collider from inside its own hook, with the third as the other
        // side. Its object and log remain, which is why the cell can still hear the exit from the
        // third.
        if (&other == third) world.Destroy(cell);
    };
    Step(1);  // the cell's collider is gone at the end of it
    EXPECT_EQ(Lines("cell trigger-exit first").size(), 1u);
    EXPECT_EQ(Lines("first trigger-exit cell").size(), 1u);
    EXPECT_EQ(Lines("cell trigger-exit second").size(), 1u);
    EXPECT_TRUE(Lines("second trigger-exit").empty());
    // Two more steps give a late or repeated exit the chance to show up in the counts of exactly
    // one below.
    Step(2);
    // The cell's collider went in its own stay hook: the others heard it leave.
    EXPECT_EQ(Lines("third trigger-exit cell").size(), 1u);
    EXPECT_EQ(Lines("cell trigger-exit third").size(), 1u);
    // The single stay is from the first step, as the cell was gone afterwards.
    EXPECT_EQ(LogOf(third)->stays, 1);
}

// While the unit is Static or Kinematic neither side is dynamic, so Box2D would hold no contact
// for the two. The pair must carry over each switch without an exit and a new entry.
TEST_F(ContactTest, SwitchingTheBodyTypeInsideATriggerKeepsThePairOpen) {
    StaticCircle("zone", {0.0f, 0.0f}, 1.0f, true);
    CircleCollider2D* unit = BodyCircle("unit", {0.2f, 0.0f}, 0.25f, false);
    Step(1);
    ASSERT_EQ(log.size(), 2u);
    for (BodyType2D type : {BodyType2D::Static, BodyType2D::Kinematic, BodyType2D::Dynamic, BodyType2D::Static}) {
        BodyOf(unit)->SetBodyType(type);
        Step(2);
    }
    EXPECT_EQ(log.size(), 2u);  // no exit, no second entry
    // One stay from the first step and two for each of the four types: 1 + 4 * 2 = 9.
    EXPECT_EQ(LogOf(unit)->stays, 9);
}

// ---------------------------------------------------------------- shape changes

TEST_F(ContactTest, AGrowingRadiusEntersWhatItComesToCoverAndShrinkingExits) {
    // The zone touches a neighbour once its radius plus 0.1 reaches the distance: from 0.4 for
    // near, 0.7 for the sleeper and 0.9 for far. So 0.45 takes in near alone, 1.2 all three, and
    // 0.05 none.
    CircleCollider2D* zone = StaticCircle("zone", {0.0f, 0.0f}, 0.1f, true);
    StaticCircle("near", {0.5f, 0.0f}, 0.1f, false);
    StaticCircle("far", {1.0f, 0.0f}, 0.1f, false);
    CircleCollider2D* sleeper = BodyCircle("sleeper", {-0.8f, 0.0f}, 0.1f, false);
    Step(60);
    ASSERT_FALSE(BodyOf(sleeper)->IsAwake());
    ASSERT_TRUE(Lines("zone").empty());

    zone->SetRadius(0.45f);
    Step(1);
    EXPECT_EQ(Lines("zone"), Strings{"zone trigger-enter near"});
    zone->SetRadius(1.2f);
    Step(1);
    // Far comes before the sleeper, though it is further away, because it was created earlier.
    EXPECT_EQ(Lines("zone"), (Strings{"zone trigger-enter near", "zone trigger-enter far", "zone trigger-enter sleeper"}));
    const int stays = LogOf(zone)->stays;
    zone->SetRadius(1.25f);  // growing on while overlapping changes nothing but the stays
    Step(1);
    EXPECT_EQ(Lines("zone").size(), 3u);
    // Three open pairs give the zone one stay each in this step.
    EXPECT_EQ(LogOf(zone)->stays, stays + 3);
    zone->SetRadius(0.05f);
    Step(1);
    EXPECT_EQ(Lines("zone trigger-exit").size(), 3u);
}

// The circles start 0.05 m into each other. Turning the ground into a trigger must close the
// collision on both sides before the trigger pair opens, all in one step.
TEST_F(ContactTest, TogglingTheTriggerFlagWhileTouchingSwitchesTheKindOfContact) {
    CircleCollider2D* ground = StaticCircle("ground", {0.0f, 0.0f}, 0.5f, false);
    BodyCircle("ball", {0.0f, 0.7f}, 0.25f, false);
    Step(1);
    EXPECT_EQ(log, (Strings{"ground collision-enter ball", "ball collision-enter ground"}));
    log.clear();
    ground->SetIsTrigger(true);
    Step(1);
    EXPECT_EQ(log, (Strings{"ground collision-exit ball", "ball collision-exit ground", "ground trigger-enter ball",
                            "ball trigger-enter ground"}));
}

// ---------------------------------------------------------------- collisions

TEST_F(ContactTest, CollisionEnterCarriesTheNormalAndTheRelativeSpeed) {
    physics().SetGravity({0.0f, -10.0f});
    GameObject* floor = Object("floor", {0.0f, 0.0f});
    floor->AddComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
    floor->AddComponent<ContactLog>()->log = &log;
    CircleCollider2D* ball = BodyCircle("ball", {0.0f, 3.0f}, 0.5f, false);
    VelocityProbe* probe = ball->gameObject().AddComponent<VelocityProbe>();
    glm::vec2 impact(0.0f);
    // Stops at the first logged line, so impact is the velocity the ball had just before the step
    // that made the contact. The drop is 2 m, from 3 down to a centre height of 1, which takes
    // about 0.63 s or 32 steps; 100 is only a limit.
    for (int i = 0; i < 100 && log.empty(); ++i) {
        Step(1);
        impact = probe->last;
    }
    ASSERT_EQ(log, (Strings{"floor collision-enter ball", "ball collision-enter floor"}));
    // Falling 2 m under 10 m/s² gives about 6.3 m/s, so this rules out a velocity read after the
    // ball was stopped.
    ASSERT_LT(impact.y, -5.0f);

    const Collision2D& seenByBall = LogOf(ball)->lastEnter;
    EXPECT_EQ(seenByBall.gameObject, floor);
    // The floor has a collider but no Rigidbody2D, so the ball sees a null body on the other side.
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.ownCollider, ball);
    EXPECT_EQ(seenByBall.ownRigidbody, BodyOf(ball));
    // The normal points from the other collider towards the listener: up for the ball, down for
    // the floor.
    EXPECT_NEAR(seenByBall.normal.x, 0.0f, 1e-5f);
    EXPECT_NEAR(seenByBall.normal.y, 1.0f, 1e-5f);
    // The speed as the step that made the contact began, or (when Box2D found the contact
    // part-way through the step) after that step's gravity.
    const float speedBefore = -impact.y;
    EXPECT_GE(seenByBall.relativeSpeed, speedBefore - 1e-4f);
    // One step of gravity adds 10 * 0.02 = 0.2 m/s at most.
    EXPECT_LE(seenByBall.relativeSpeed, speedBefore + 10.0f * 0.02f + 1e-4f);
    // The relative velocity is the other side's minus the listener's own: the floor's 0 less the
    // ball's downward speed is positive for the ball, and the floor sees the negative.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, seenByBall.relativeSpeed, 1e-4f);
    EXPECT_NEAR(seenByBall.point.y, 0.5f, 0.05f);
    EXPECT_GE(seenByBall.contactCount, 1);

    const Collision2D& seenByFloor = floor->GetComponent<ContactLog>()->lastEnter;
    EXPECT_EQ(seenByFloor.collider, ball);
    EXPECT_EQ(seenByFloor.rigidbody, BodyOf(ball));
    EXPECT_NEAR(seenByFloor.normal.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(seenByFloor.relativeSpeed, seenByBall.relativeSpeed);
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -seenByBall.relativeSpeed, 1e-4f);

    log.clear();
    // Sends the ball up by more than 1 m in three steps, well clear of the floor.
    BodyOf(ball)->SetVelocity({0.0f, 20.0f});
    Step(3);
    EXPECT_EQ(log, (Strings{"floor collision-exit ball", "ball collision-exit floor"}));
}

TEST_F(ContactTest, AKinematicBodyMovedByItsTransformHitsDynamicBodies) {
    CircleCollider2D* unit = BodyCircle("unit", {1.0f, 0.0f}, 0.25f, false);
    CircleCollider2D* ball = BodyCircle("ball", {-1.0f, 0.0f}, 0.25f, false, BodyType2D::Kinematic);
    for (int i = 1; i <= 17; ++i) {  // ends 0.1 m into the unit
        // Moves of 0.1 m a step bring the ball to the unit gradually: the circles meet when its
        // centre reaches about 0.5, near i = 15, and the remaining moves push.
        ball->transform().SetPosition({-1.0f + 0.1f * float(i), 0.0f, 0.0f});
        Step(1);
    }
    EXPECT_EQ(log, (Strings{"unit collision-enter ball", "ball collision-enter unit"}));
    EXPECT_GT(unit->transform().position().x, 1.05f);  // pushed away
}

TEST_F(ContactTest, TheLayerMatrixDecidesWhoMeetsWhom) {
    const int item = Layers::Declare("Item");
    const int soldier = Layers::Declare("Soldier");
    // Only the pair of these two layers is cut. The ghost has a body and the wall has none, so
    // both kinds of neighbour are tested against the zone.
    Layers::SetCollide(item, soldier, false);
    CircleCollider2D* zone = StaticCircle("zone", {0.0f, 0.0f}, 0.5f, true);
    zone->gameObject().SetLayer(item);
    CircleCollider2D* ghost = BodyCircle("ghost", {0.2f, 0.0f}, 0.25f, false);
    ghost->gameObject().SetLayer(soldier);
    CircleCollider2D* wall = StaticCircle("wall", {-0.2f, 0.0f}, 0.1f, false);
    wall->gameObject().SetLayer(soldier);
    Step(2);
    EXPECT_TRUE(log.empty());

    // Nothing moves, so the layer change alone has to open the pair.
    ghost->gameObject().SetLayer(0);  // a layer change applies from the next step
    Step(1);
    EXPECT_EQ(log, (Strings{"zone trigger-enter ghost", "ghost trigger-enter zone"}));
    wall->gameObject().SetLayer(0);
    Step(1);
    EXPECT_EQ(Lines("zone trigger-enter"), (Strings{"zone trigger-enter ghost", "zone trigger-enter wall"}));
}

// ---------------------------------------------------------------- who hears and in what order

TEST_F(ContactTest, TheBodysObjectHearsTheContactsOfCollidersOnItsChildren) {
    GameObject* parent = Object("body", {3.0f, 0.0f});
    Rigidbody2D* body = parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<ContactLog>()->log = &log;
    // The hand is 0.5 m to the right of the body and has the only collider of the two. It touches
    // the zone when its centre is 0.7 m from the origin, 2.8 m away or about 35 steps at 0.08 m
    // each.
    GameObject* child = Object("hand", {3.5f, 0.0f}, &parent->transform());
    child->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    child->AddComponent<ContactLog>()->log = &log;
    StaticCircle("zone", {0.0f, 0.0f}, 0.5f, true);
    body->SetVelocity({-4.0f, 0.0f});
    for (int i = 0; i < 60 && log.empty(); ++i) Step(1);
    // The collider's own object hears first and its body's object second. The zone hears of the
    // contact once, under the name of the object that holds the collider.
    EXPECT_EQ(log, (Strings{"hand trigger-enter zone", "body trigger-enter zone", "zone trigger-enter hand"}));
}

TEST_F(ContactTest, HooksGoInColliderCreationOrderWithExitsFirst) {
    // The creation order a, c, b differs from the order by position and by name, so only sorting
    // by creation gives the expected log.
    CircleCollider2D* a = StaticCircle("a", {0.0f, 0.0f}, 0.3f, true);
    CircleCollider2D* c = StaticCircle("c", {4.0f, 0.0f}, 0.3f, true);
    StaticCircle("b", {2.0f, 0.0f}, 0.3f, true);
    CircleCollider2D* mover = StaticCircle("mover", {10.0f, 0.0f}, 0.2f, true);
    (void)a;
    (void)c;
    mover->transform().SetPosition({4.0f, 0.0f, 0.0f});  // meets c
    Step(1);
    log.clear();
    // Leave c, then meet a and b at once: a wide mover.
    mover->SetRadius(2.5f);
    // No step runs between the new radius and this move, so the wide circle is not tested at its
    // old place. At 0.5 with radius 2.5 it covers a and b, while c is 3.5 away and would need 2.8.
    mover->transform().SetPosition({0.5f, 0.0f, 0.0f});
    Step(1);
    EXPECT_EQ(log, (Strings{"c trigger-exit mover", "mover trigger-exit c", "a trigger-enter mover",
                            "mover trigger-enter a", "b trigger-enter mover", "mover trigger-enter b"}));
}

TEST_F(ContactTest, ASceneLoadEndsEverythingWithoutHooks) {
    static Strings* sceneLog = nullptr;
    sceneLog = &log;
    // Registered once per process, so the scene's code must not hold on to one test's log. It
    // reads the static pointer instead, which is set again at each run of the test.
    static const Registration scene([] {
        Scenes::Register("physics2d.overlap", [](World& w) {
            for (const char* name : {"left", "right"}) {
                GameObject* object = w.CreateObject(name);
                object->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
                object->AddComponent<ContactLog>()->log = sceneLog;
            }
        });
    });
    ASSERT_TRUE(world.LoadSceneNow("physics2d.overlap"));
    Step(1);
    EXPECT_EQ(log, (Strings{"left trigger-enter right", "right trigger-enter left"}));
    log.clear();
    ASSERT_TRUE(world.LoadSceneNow("physics2d.overlap"));
    // The old pair was still open when its scene went. An empty log shows that neither object
    // heard an exit, and the next step reports the new pair as a fresh entry.
    EXPECT_TRUE(log.empty());
    Step(1);
    EXPECT_EQ(log, (Strings{"left trigger-enter right", "right trigger-enter left"}));
}
