/*
 * Checks which trigger hooks arrive, in what order and at which step. The tests build colliders
 * whose objects carry a ContactLog, step the world, and compare the log with the lines expected.
 * Pairs are reported in the order their colliders were created, the older side first, and the
 * enters of a step come before its exits. A collider under a Rigidbody also reports to the body's
 * object, and parts of one body do not meet. Because TakeLog empties the shared log, the next
 * comparison covers only what happened after it.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/core/Layers.h"

using namespace engine;
using namespace phys3dtest;
using Strings = std::vector<std::string>;

namespace {

struct TriggerContacts : ::testing::Test {
    void SetUp() override {
        Log().clear();
        Layers::Reset();
    }
    // Layers are global, so a layer declared here must not reach the tests that run afterwards.
    void TearDown() override { Layers::Reset(); }
    World world;
};

}  // namespace

TEST_F(TriggerContacts, StaticTriggerMovedByItsTransformEntersOnceThenExits) {
    struct Case {
        bool aTrigger, bTrigger;
    };
    // Both solid is the one combination left out; it has a test of its own.
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "a trigger " << c.aTrigger << ", b trigger " << c.bTrigger);
        World local;
        Log().clear();
        SphereCollider* a = MakeSphere(local, "a", {0, 0, 0}, 0.5f, c.aTrigger);
        MakeBox(local, "b", {5, 0, 0}, {1, 1, 1}, c.bTrigger);
        Step(local, 2);
        EXPECT_TRUE(Log().empty());

        // The sphere now reaches to 4.7 and the box begins at 4.5, so they overlap by 0.2 m. Both
        // objects log the same contact, a first because it was made first.
        a->transform().SetPosition({4.2f, 0, 0});
        Step(local, 1);
        EXPECT_EQ(TakeLog(), (Strings{"a+b", "b+a"}));
        Step(local, 5);  // staying inside reports nothing more
        EXPECT_TRUE(Log().empty());

        a->transform().SetPosition({0, 0, 0});
        Step(local, 1);
        EXPECT_EQ(TakeLog(), (Strings{"a-b", "b-a"}));
    }
}

TEST_F(TriggerContacts, TwoSolidCollidersReportNothing) {
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.5f);
    MakeBox(world, "b", {0.5f, 0, 0}, {1, 1, 1});
    Step(world, 2);
    // The two overlap from the start and part here, so neither an enter nor an exit may be logged.
    a->transform().SetPosition({5, 0, 0});
    Step(world, 2);
    EXPECT_TRUE(Log().empty());
}

// Overlap is exact for each pair of shapes, not a bounding-box test.
TEST_F(TriggerContacts, EveryPairOfShapesOverlapsByItsTrueGeometry) {
    enum Kind { Sphere, Box, CapsuleY, CapsuleX };
    struct Case {
        const char* what;
        Kind a, b;
        glm::vec3 position;  // of b; a sits at the origin
        glm::vec3 euler;     // of b, degrees
        // Rows sit just inside or just outside the touching distance. The box's corner is at (0.5,
        // 0.5), so a sphere at 0.8 is 0.3 * 1.414 = 0.42 m from it and touches, while one at 0.92
        // is 0.59 m away and does not, though their bounding boxes still overlap. A box turned by
        // 45 degrees reaches 0.707 m along x, so the limit of 0.5 + 0.707 = 1.207 lies between the
        // rows at 1.18 and 1.25.
        bool overlapping;
    };
    // Default sizes: sphere radius 0.5, box 1 m cube, capsule radius 0.5 and height 2.
    const Case cases[] = {
        {"sphere-sphere near", Sphere, Sphere, {0.95f, 0, 0}, {}, true},
        {"sphere-sphere apart", Sphere, Sphere, {1.05f, 0, 0}, {}, false},
        {"sphere-box face", Sphere, Box, {0.95f, 0, 0}, {}, true},
        {"sphere-box past face", Sphere, Box, {1.05f, 0, 0}, {}, false},
        {"sphere near box corner", Sphere, Box, {0.8f, 0.8f, 0}, {}, true},
        {"sphere off box corner", Sphere, Box, {0.92f, 0.92f, 0}, {}, false},
        {"sphere beside capsule", Sphere, CapsuleY, {0.95f, 0, 0}, {}, true},
        {"sphere above capsule cap", Sphere, CapsuleY, {0, 1.45f, 0}, {}, true},
        {"sphere past capsule cap", Sphere, CapsuleY, {0, 1.55f, 0}, {}, false},
        {"box-box", Box, Box, {0.95f, 0, 0}, {}, true},
        {"box-box apart", Box, Box, {1.05f, 0, 0}, {}, false},
        {"box and turned box corner", Box, Box, {1.18f, 0, 0}, {0, 0, 45}, true},
        {"box and turned box apart", Box, Box, {1.25f, 0, 0}, {0, 0, 45}, false},
        {"box-capsule along x", Box, CapsuleX, {0, 0.95f, 0}, {}, true},
        {"box-capsule end", Box, CapsuleX, {1.45f, 0, 0}, {}, true},
        {"box-capsule apart", Box, CapsuleX, {0, 1.05f, 0}, {}, false},
        {"capsule-capsule", CapsuleY, CapsuleY, {0.95f, 0, 0}, {}, true},
        {"capsule-capsule crossed", CapsuleY, CapsuleX, {0, 1.45f, 0}, {}, true},
        {"capsule-capsule crossed apart", CapsuleY, CapsuleX, {0, 1.55f, 0}, {}, false},
        {"capsule turned onto its side", CapsuleY, CapsuleY, {1.45f, 0, 0}, {0, 0, 90}, true},
        {"capsule standing beside", CapsuleY, CapsuleY, {1.45f, 0, 0}, {}, false},
    };
    auto make = [](World& w, const char* name, Kind kind, const glm::vec3& position, bool trigger) {
        GameObject* object = MakeObject(w, name, position);
        Collider3D* collider = nullptr;
        if (kind == Sphere) collider = object->AddComponent<SphereCollider>();
        if (kind == Box) collider = object->AddComponent<BoxCollider>();
        if (kind == CapsuleY || kind == CapsuleX) {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            // Direction 0 lies along x and 1 along y, so a capsule of height 2 reaches 1 m from
            // its centre along that axis.
            capsule->direction = kind == CapsuleX ? 0 : 1;
            collider = capsule;
        }
        collider->isTrigger = trigger;
        return object;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World local;
        Log().clear();
        make(local, "a", c.a, {0, 0, 0}, true);
        make(local, "b", c.b, c.position, false)->transform().SetEulerAngles(c.euler);
        Step(local, 1);
        EXPECT_EQ(Log(), c.overlapping ? (Strings{"a+b", "b+a"}) : Strings{});
    }
}

TEST_F(TriggerContacts, SizesFollowTheLossyScaleAndTheCentreOffset) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalScale({3, 3, 3});
    GameObject* child = MakeObject(world, "scaled", {0, 0, 0}, &parent->transform());
    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;  // 1.5 m once scaled
    sphere->isTrigger = true;
    MakeSphere(world, "near", {1.5f, 0, 0}, 0.1f);
    MakeSphere(world, "far", {6.5f, 0, 0}, 0.1f);
    // The scaled radius of 1.5 reaches near at 1.5 but not far at 6.5, whose surface begins at
    // 6.4.
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"scaled+near", "near+scaled"}));

    sphere->center = {2, 0, 0};  // local, so 6 m out once scaled
    // The sphere now spans 4.5 to 7.5 on x: it takes in far and leaves near, and the step delivers
    // the enter before the exit.
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"scaled+far", "far+scaled", "scaled-near", "near-scaled"}));
}

TEST_F(TriggerContacts, AColliderAtRestFollowsWhatItsParentsDoToIt) {
    // The collider's own transform is never written: every change comes from up the tree.
    GameObject* grand = world.CreateObject("grand");
    GameObject* parent = world.CreateObject("parent", &grand->transform());
    GameObject* child = MakeObject(world, "held", {0, 0, 0}, &parent->transform());
    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    sphere->isTrigger = true;
    MakeSphere(world, "target", {4, 0, 0}, 0.2f);
    Step(world, 2);
    EXPECT_TRUE(Log().empty());

    grand->transform().SetPosition({3.6f, 0, 0});  // reaches the target
    // 0.4 m is left between the centres, less than the radii 0.5 + 0.2.
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"held+target", "target+held"}));
    parent->transform().SetLocalScale({0.2f, 0.2f, 0.2f});  // 0.1 m now, short of it
    // The centres are still 0.4 m apart, but the radii now add up to 0.1 + 0.2 = 0.3.
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"held-target", "target-held"}));
    grand->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    sphere->center = {-2, 0, 0};  // turned over, so 0.4 m to the +x side of the grand object
    // The offset of -2 scaled by 0.2 is -0.4, and the half turn about z makes it +0.4, which puts
    // the centre on the target at x = 4.
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"held+target", "target+held"}));
    child->transform().SetParent(nullptr);  // keeps its world pose, so stays inside
    Step(world, 2);
    EXPECT_TRUE(Log().empty());
    grand->transform().SetPosition({0, 0, 0});  // no longer its parent: nothing moves
    Step(world, 1);
    EXPECT_TRUE(Log().empty());
}

TEST_F(TriggerContacts, AFieldOfMixedSizesReportsExactlyThePairsThatOverlap) {
    // Small and large spheres, triggers and solids, scattered and then moved: the pairs reported
    // are the overlapping ones with a trigger among them, however the search divides the field.
    struct Ball {
        SphereCollider* sphere;
        glm::vec3 at;
    };
    uint32_t seed = 12345;
    // A fixed seed and unsigned arithmetic, which wraps, give the same field each time. The shift
    // keeps the top 24 bits, which a float holds exactly, so the fraction runs from 0 up to but
    // not including 1.
    auto next = [&](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * float(seed >> 8) / float(1u << 24);
    };
    std::vector<Ball> balls;
    for (int i = 0; i < 160; ++i) {
        // Four of the 160 are large, at i = 0, 40, 80 and 120; i % 3 makes two of those solid and
        // two triggers, so large balls of both kinds take part.
        const bool large = i % 40 == 0;
        const float radius = large ? next(2.0f, 4.0f) : next(0.02f, 0.4f);
        const bool trigger = i % 3 != 0;
        balls.push_back({MakeSphere(world, "s" + std::to_string(i), {0, 0, 0}, radius, trigger), {}});
    }
    // The brute-force answer: every pair is looked at once, and a hit is stored in both directions
    // because both objects log it. The radii can be added as they are since nothing here is
    // scaled.
    auto expected = [&] {
        std::set<std::string> pairs;
        for (size_t i = 0; i < balls.size(); ++i)
            for (size_t j = i + 1; j < balls.size(); ++j) {
                const SphereCollider& a = *balls[i].sphere;
                const SphereCollider& b = *balls[j].sphere;
                if (!a.isTrigger && !b.isTrigger) continue;
                if (glm::distance(balls[i].at, balls[j].at) < a.radius + b.radius) {
                    pairs.insert(a.name() + "+" + b.name());
                    pairs.insert(b.name() + "+" + a.name());
                }
            }
        return pairs;
    };
    // Places every ball clear of touching any other by a margin, so the expectation is exact.
    auto scatter = [&] {
        for (size_t i = 0; i < balls.size(); ++i) {
            for (int attempt = 0;; ++attempt) {
                const glm::vec3 at{next(-10, 10), next(-10, 10), next(-1, 1)};
                bool clear = true;
                for (size_t j = 0; j < i && clear; ++j) {
                    // A ball is compared only with those already placed this round and is drawn
                    // again until all its gaps are settled. A gap of -0.1 is a clear overlap and
                    // 0.1 a clear miss; within 1 mm of touching, rounding could decide, so such a
                    // place is refused.
                    const float gap = glm::distance(at, balls[j].at) - balls[i].sphere->radius - balls[j].sphere->radius;
                    clear = std::fabs(gap) > 1e-3f;
                }
                if (clear) {
                    balls[i].at = at;
                    break;
                }
            }
            balls[i].sphere->transform().SetPosition(balls[i].at);
        }
    };
    // What overlapped after the previous round; empty at first, so round 0 expects enters only.
    std::set<std::string> overlapping;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        scatter();
        const std::set<std::string> now = expected();
        Step(world, 1);
        std::set<std::string> entered, exited;
        for (const std::string& line : TakeLog())
            (line.find('+') != std::string::npos ? entered : exited).insert(line);
        // Enters are the pairs new this round and exits those gone since the last; a pair
        // overlapping in both rounds must stay silent.
        std::set<std::string> wantEntered, wantExited;
        for (const std::string& pair : now)
            if (!overlapping.count(pair)) wantEntered.insert(pair);
        for (const std::string& pair : overlapping)
            if (!now.count(pair)) {
                std::string exit = pair;
                exit[exit.find('+')] = '-';
                wantExited.insert(exit);
            }
        // Each pair is counted twice, so this asks for at least 11 overlapping pairs.
        EXPECT_GT(now.size(), 20u);  // the field is crowded enough to mean something
        EXPECT_EQ(entered, wantEntered);
        EXPECT_EQ(exited, wantExited);
        overlapping = now;
    }
}

TEST_F(TriggerContacts, GrowingSphereEntersEachColliderOnceAsItReachesIt) {
    // Targets at 1, 2, 3 and 4 m, their near surfaces 0.1 m closer; made far-first.
    MakeBox(world, "box4", {-4, 0, 0}, {0.2f, 0.2f, 0.2f});
    auto* pill = MakeObject(world, "pill3", {0, 0, 3})->AddComponent<CapsuleCollider>();
    pill->radius = 0.1f;
    pill->height = 1.0f;
    pill->direction = 0;
    MakeSphere(world, "ball2", {0, 2, 0}, 0.1f);
    MakeBox(world, "box1", {1, 0, 0}, {0.2f, 0.2f, 0.2f});
    SphereCollider* blast = MakeSphere(world, "blast", {0, 0, 0}, 0.0f, true);

    Strings entered;
    std::vector<int> frames;
    for (int k = 1; k <= 45; ++k) {
        // The extra 0.05 keeps the radius at least half a step away from every target surface, so
        // rounding cannot shift a frame. The first surface lies at 0.9: k = 8 gives 0.85 and
        // misses, k = 9 gives 0.95 and enters; the others follow ten frames apart.
        blast->radius = 0.1f * float(k) + 0.05f;
        Step(world, 1);
        for (const std::string& line : TakeLog())
            if (line.rfind("blast", 0) == 0) {
                entered.push_back(line);
                frames.push_back(k);
            }
    }
    EXPECT_EQ(entered, (Strings{"blast+box1", "blast+ball2", "blast+pill3", "blast+box4"}));
    EXPECT_EQ(frames, (std::vector<int>{9, 19, 29, 39}));

    // All four exits fall in one step, and now creation order rules instead of distance: box4 was
    // made first, the blast last.
    blast->radius = 0.0f;
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"box4-blast", "blast-box4", "pill3-blast", "blast-pill3", "ball2-blast",
                                  "blast-ball2", "box1-blast", "blast-box1"}));
}

TEST_F(TriggerContacts, TakingAColliderAwayReportsExitOnceAndNoHookOnDestroyedComponents) {
    struct Case {
        const char* what;
        std::function<void(World&, SphereCollider&)> takeAway;
        // The object of the collider taken away logs its exit only if its own ContactLog is still
        // active: disabling or destroying the collider alone leaves it so, while hiding or
        // destroying the object silences it. The other side, b, hears the exit in every case.
        Strings expected;  // after the frame that takes it away
    };
    const Case cases[] = {
        {"disable the collider", [](World&, SphereCollider& c) { c.SetEnabled(false); }, {"a-b", "b-a"}},
        {"deactivate its object", [](World&, SphereCollider& c) { c.gameObject().SetActive(false); }, {"b-a"}},
        {"deactivate its parent",
         [](World&, SphereCollider& c) { c.transform().parent()->gameObject().SetActive(false); }, {"b-a"}},
        {"destroy its object", [](World& w, SphereCollider& c) { w.Destroy(&c.gameObject()); }, {"b-a"}},
        {"destroy the collider alone", [](World& w, SphereCollider& c) { w.Destroy(&c); }, {"a-b", "b-a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World local;
        Log().clear();
        GameObject* holder = local.CreateObject("holder");
        auto* a = MakeObject(local, "a", {0, 0, 0}, &holder->transform())->AddComponent<SphereCollider>();
        a->isTrigger = true;
        MakeBox(local, "b", {0.5f, 0, 0}, {1, 1, 1});
        Step(local, 1);
        ASSERT_EQ(TakeLog(), (Strings{"a+b", "b+a"}));

        c.takeAway(local, *a);
        Step(local, 1);
        EXPECT_EQ(TakeLog(), c.expected);
        Step(local, 3);
        EXPECT_TRUE(Log().empty());
    }
}

TEST_F(TriggerContacts, ExitOnDisableIsReportedInsideTheCall) {
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.5f, true);
    MakeBox(world, "b", {0.5f, 0, 0}, {1, 1, 1});
    Step(world, 1);
    TakeLog();
    a->gameObject().SetActive(false);
    // No step comes first: the exit has to arrive before SetActive returns, and a, already
    // inactive, does not log it.
    EXPECT_EQ(TakeLog(), Strings{"b-a"});
}

namespace {
// Destroys another object when its own object enters a trigger.
struct DestroyOnEnter : Component {
    GameObject* victim = nullptr;
    void OnTriggerEnter(Collider3D&) override { world().Destroy(victim); }
};
}  // namespace

TEST_F(TriggerContacts, AColliderDestroyedByAnEarlierHookOfTheSameStepNeitherEntersNorExits) {
    SphereCollider* first = MakeSphere(world, "c1", {-0.5f, 0, 0}, 0.3f);
    SphereCollider* second = MakeSphere(world, "c2", {0.5f, 0, 0}, 0.3f);
    // c1 is older than c2, so its enter is delivered first and destroys c2 while c2's own enter
    // with t, due in the same step, is still waiting. Neither side of that pair may then be
    // reported.
    first->gameObject().AddComponent<DestroyOnEnter>()->victim = &second->gameObject();
    MakeSphere(world, "t", {0, 0, 0}, 0.5f, true);
    Step(world, 3);
    EXPECT_EQ(TakeLog(), (Strings{"c1+t", "t+c1"}));
}

namespace {
// Hides its own object when it enters a trigger, the way a projectile goes back to its pool.
struct HideOnEnter : Component {
    void OnTriggerEnter(Collider3D&) override { gameObject().SetActive(false); }
};
}  // namespace

TEST_F(TriggerContacts, AColliderHiddenByItsOwnEnterHookLetsTheOtherSideEnterThenExit) {
    for (bool shotFirst : {true, false}) {
        SCOPED_TRACE(shotFirst ? "shot made first" : "target made first");
        World local;
        Log().clear();
        auto makeShot = [&] {
            MakeSphere(local, "shot", {5, 0, 0}, 0.2f, true)->gameObject().AddComponent<HideOnEnter>();
        };
        if (shotFirst) makeShot();
        MakeBox(local, "target", {0, 0, 0}, {1, 1, 1});
        if (!shotFirst) makeShot();
        Step(local, 1);
        local.Find("shot")->transform().SetPosition({0.5f, 0, 0});
        Step(local, 1);
        // Creation order decides who enters first. When the shot leads, it is already inactive by
        // the time the target's enter is due, yet the target still gets that enter, so that its
        // exit has a match. The shot's own exit is missing because its log is inactive.
        const Strings expected = shotFirst ? Strings{"shot+target", "target+shot", "target-shot"}
                                           : Strings{"target+shot", "shot+target", "target-shot"};
        EXPECT_EQ(TakeLog(), expected);
        Step(local, 2);
        EXPECT_TRUE(Log().empty());
    }
}

TEST_F(TriggerContacts, ReEnablingReportsEnterForWhatItAlreadyOverlaps) {
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.5f, true);
    MakeBox(world, "b", {0.5f, 0, 0}, {1, 1, 1});
    MakeSphere(world, "c", {-0.5f, 0, 0}, 0.2f);
    Step(world, 1);
    TakeLog();

    a->SetEnabled(false);
    Step(world, 2);
    EXPECT_EQ(TakeLog(), (Strings{"a-b", "b-a", "a-c", "c-a"}));
    // Enabling starts with no known contacts, so what the collider already overlaps counts as
    // entered anew, though nothing moved.
    a->SetEnabled(true);
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"a+b", "b+a", "a+c", "c+a"}));

    a->gameObject().SetActive(false);
    Step(world, 1);
    a->gameObject().SetActive(true);
    Step(world, 1);
    // This time the object's log was off when the exits came, so only b and c report them; the
    // enters after reactivation are complete again.
    EXPECT_EQ(TakeLog(), (Strings{"b-a", "c-a", "a+b", "b+a", "a+c", "c+a"}));
}

TEST_F(TriggerContacts, DeliveryFollowsColliderCreationOrderNotPlace) {
    // Made left to right in creation order, but placed right to left.
    for (int i = 1; i <= 4; ++i) MakeSphere(world, "c" + std::to_string(i), {float(5 - i), 0, 0}, 0.3f);
    // t and w are made last and start together away from the row, so that one exit falls due in
    // the same step as the four enters.
    SphereCollider* sweep = MakeSphere(world, "t", {0, 10, 0}, 0.5f, true);
    BoxCollider* wide = MakeBox(world, "w", {0, 10, 0}, {1, 1, 1}, true);
    Step(world, 1);
    TakeLog();  // t and w meet each other
    sweep->radius = 3.0f;
    sweep->transform().SetPosition({2.5f, 0, 0});
    wide->transform().SetPosition({0, -5, 0});
    Step(world, 1);
    // The enters go by creation, from c1 at x = 4 to c4 at x = 1, and the exit of t and w follows
    // them all.
    EXPECT_EQ(TakeLog(), (Strings{"c1+t", "t+c1", "c2+t", "t+c2", "c3+t", "t+c3", "c4+t", "t+c4", "t-w", "w-t"}));
}

TEST_F(TriggerContacts, ABodysChildColliderReportsToTheBodyObjectAndNeverToItsOwnParts) {
    GameObject* figure = MakeObject(world, "figure", {0, 0, 0});
    Rigidbody* body = figure->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* torso = MakeObject(world, "torso", {0, 0, 0}, &figure->transform())->AddComponent<CapsuleCollider>();
    auto* aura = MakeObject(world, "aura", {0, 0, 0}, &figure->transform())->AddComponent<SphereCollider>();
    aura->radius = 2.0f;
    aura->isTrigger = true;  // overlaps the torso, which is part of the same body
    MakeBox(world, "zone", {10, 0, 0}, {1, 1, 1}, true);
    Step(world, 2);
    EXPECT_TRUE(Log().empty());

    figure->transform().SetPosition({9.5f, 0, 0});  // teleports the body; its parts follow
    Step(world, 1);
    // Each part's contact is logged by the part, then by the body's object, then by the zone,
    // which is handed the part and not the body.
    EXPECT_EQ(TakeLog(), (Strings{"torso+zone", "figure+zone", "zone+torso", "aura+zone", "figure+zone",
                                  "zone+aura"}));
    EXPECT_EQ(torso->attachedRigidbody(), body);
}

TEST_F(TriggerContacts, AColliderMovedToAnotherBodyMeetsItsOldPartsAndNoLongerItsNewOnes) {
    // Two kinematic bodies side by side, each with a solid part; the aura trigger overlaps both.
    auto body = [&](const std::string& name, float x) {
        GameObject* object = MakeObject(world, name, {x, 0, 0});
        Rigidbody* rigid = object->AddComponent<Rigidbody>();
        rigid->isKinematic = true;
        auto* part = MakeObject(world, name + "Part", {x, 0, 0}, &object->transform())->AddComponent<SphereCollider>();
        part->radius = 0.5f;
        return object;
    };
    GameObject* left = body("left", 0.0f);
    GameObject* right = body("right", 1.5f);
    GameObject* holder = MakeObject(world, "aura", {0.75f, 0, 0}, &left->transform());
    auto* aura = holder->AddComponent<SphereCollider>();
    // At 0.75 m from each part's centre, with radii 1 and 0.5, the aura overlaps both; the parts,
    // 1.5 m apart, do not touch each other.
    aura->radius = 1.0f;
    aura->isTrigger = true;
    Step(world, 1);
    // Its own body's part is never met; the other's is, older collider first.
    EXPECT_EQ(TakeLog(), (Strings{"rightPart+aura", "right+aura", "aura+rightPart", "left+rightPart"}));

    holder->transform().SetParent(&right->transform());  // same place, now a part of the right body
    Step(world, 1);
    // The exit is delivered to the body the aura belongs to now: right hears it twice, once for
    // the aura and once for its own part, and left hears nothing of it.
    EXPECT_EQ(TakeLog(), (Strings{"leftPart+aura", "left+aura", "aura+leftPart", "right+leftPart",
                                  "rightPart-aura", "right-aura", "aura-rightPart", "right-rightPart"}));
}

TEST_F(TriggerContacts, AFreeColliderPutUnderABodyStopsMeetingThatBodysParts) {
    GameObject* carrier = MakeObject(world, "carrier", {0, 0, 0});
    carrier->AddComponent<Rigidbody>()->isKinematic = true;
    MakeObject(world, "hull", {0, 0, 0}, &carrier->transform())->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* ball = MakeObject(world, "ball", {0.5f, 0, 0});
    auto* sensor = ball->AddComponent<SphereCollider>();
    sensor->radius = 0.5f;
    sensor->isTrigger = true;
    Step(world, 2);  // a collider of its own for two steps: it meets the hull
    EXPECT_EQ(TakeLog(), (Strings{"hull+ball", "carrier+ball", "ball+hull"}));

    ball->transform().SetParent(&carrier->transform());  // same place, now a part of the carrier
    Step(world, 1);
    // Both colliders are under the carrier by now, so it logs the exit once for each of them.
    EXPECT_EQ(TakeLog(), (Strings{"hull-ball", "carrier-ball", "ball-hull", "carrier-hull"}));
}

TEST_F(TriggerContacts, DetectCollisionsOffMeansNoContacts) {
    GameObject* mover = MakeObject(world, "mover", {0, 0, 0});
    Rigidbody* body = mover->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Collider and body share one object here, which logs a contact once and not once for each
    // role.
    mover->AddComponent<SphereCollider>();
    MakeBox(world, "zone", {0.5f, 0, 0}, {1, 1, 1}, true);
    body->detectCollisions = false;
    Step(world, 3);
    EXPECT_TRUE(Log().empty());

    body->detectCollisions = true;
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"mover+zone", "zone+mover"}));
    body->detectCollisions = false;
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"mover-zone", "zone-mover"}));
}

TEST_F(TriggerContacts, ATriggerToggledToSolidExitsAndStopsReporting) {
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.5f, true);
    MakeBox(world, "b", {0.5f, 0, 0}, {1, 1, 1});
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"a+b", "b+a"}));

    // With both sides solid, the contact ends although nothing moved.
    a->isTrigger = false;
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"a-b", "b-a"}));
    a->transform().SetPosition({5, 0, 0});
    Step(world, 1);
    a->transform().SetPosition({0, 0, 0});
    // Leaving and coming back as a solid must stay silent.
    Step(world, 1);
    EXPECT_TRUE(Log().empty());

    // Becoming a trigger while inside the box counts as entering it.
    a->isTrigger = true;
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"a+b", "b+a"}));
}

TEST_F(TriggerContacts, LayersThatDoNotCollideReportNothing) {
    const int ghost = Layers::Declare("Ghost");
    Layers::SetCollide(ghost, 0, false);
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.5f, true);
    a->gameObject().SetLayer(ghost);
    MakeBox(world, "b", {0.5f, 0, 0}, {1, 1, 1});
    Step(world, 2);
    EXPECT_TRUE(Log().empty());
    // The new layer counts from the next step; the overlap was there all along.
    a->gameObject().SetLayer(0);
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"a+b", "b+a"}));
}

TEST_F(TriggerContacts, ACloneHasItsOwnColliderWithTheSameSettings) {
    SphereCollider* a = MakeSphere(world, "a", {0, 0, 0}, 0.25f, true);
    a->center = {0, 1, 0};
    MakeBox(world, "b", {10, 1, 0}, {1, 1, 1});
    Step(world, 1);
    // glm::quat takes w first, so this is no rotation. The copied centre offset of 1 in y puts the
    // clone's sphere inside b at (10, 1, 0); without it the sphere would stop 0.25 m short of b's
    // lower face at y = 0.5.
    GameObject* copy = world.Clone(a->gameObject(), {10, 0, 0}, glm::quat(1, 0, 0, 0));
    copy->SetName("copy");
    auto* copied = copy->GetComponent<SphereCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isTrigger);
    EXPECT_EQ(copied->radius, 0.25f);
    Step(world, 1);
    EXPECT_EQ(TakeLog(), (Strings{"b+copy", "copy+b"}));
}

TEST_F(TriggerContacts, TwoPartsOfOneBodyMeetFromTheFirstStepAfterTheyStopSharingIt) {
    struct Case {
        const char* name;
        void (*change)(World&, Rigidbody&, SphereCollider&);
    };
    const Case cases[] = {
        {"the part leaves the body's tree", [](World&, Rigidbody&, SphereCollider& b) { b.transform().SetParent(nullptr); }},
        {"the body is destroyed", [](World& w, Rigidbody& body, SphereCollider&) { w.Destroy(&body); }},
        {"the body is disabled", [](World&, Rigidbody& body, SphereCollider&) { body.SetEnabled(false); }},
        {"the part gets a body of its own",
         [](World&, Rigidbody&, SphereCollider& b) { b.gameObject().AddComponent<Rigidbody>()->isKinematic = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World local;
        GameObject* figure = local.CreateObject("figure");
        Rigidbody* body = figure->AddComponent<Rigidbody>();
        body->isKinematic = true;
        // Both parts sit at the same place, so they overlap from the start and sharing the body is
        // all that keeps them from meeting.
        for (const char* part : {"a", "b"}) {
            auto* sphere = MakeObject(local, part, {0, 0, 0}, &figure->transform())->AddComponent<SphereCollider>();
            sphere->radius = 0.5f;
            sphere->isTrigger = true;
        }
        Step(local, 2);
        EXPECT_TRUE(TakeLog().empty());
        c.change(local, *body, *figure->transform().Find("b")->gameObject().GetComponent<SphereCollider>());
        Step(local, 1);
        const Strings log = TakeLog();
        // Only the presence of both lines is asked for, not their place in the log.
        EXPECT_NE(std::find(log.begin(), log.end(), "a+b"), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "b+a"), log.end());
    }
}

// The answer of a pair test is kept while neither side changes; every kind of change on either side
// must be seen. The ball sits by the box's corner, where the boxes around the two always meet and
// only the true shapes decide.
TEST_F(TriggerContacts, AKeptPairTestFollowsEveryChangeOfEitherSide) {
    BoxCollider* box = MakeBox(world, "box", {0, 0, 0}, {1, 1, 1}, true);
    SphereCollider* ball = MakeSphere(world, "ball", {0.92f, 0.92f, 0}, 0.5f);
    const Strings enter{"box+ball", "ball+box"}, exit{"box-ball", "ball-box"}, none;
    struct Change {
        const char* what;
        std::function<void()> apply;
        const Strings& expected;
    };
    // The rows build on one another: each change that parts the two is undone by the next. At 0.8
    // the ball is 0.42 m from the corner, within its radius of 0.5. Turning the box puts a flat
    // face towards it, 1.13 - 0.5 = 0.63 m away; moving the centre by -0.1 or scaling by 0.8 pulls
    // the corner in to 0.4, 0.57 m away; a radius of 0.3 falls short of 0.42.
    const Change changes[] = {
        {"off the corner", [] {}, none},
        {"still off the corner", [] {}, none},
        {"ball moved onto the corner", [&] { ball->transform().SetPosition({0.8f, 0.8f, 0}); }, enter},
        {"nothing moved", [] {}, none},
        {"box turned", [&] { box->transform().SetEulerAngles({0, 0, 45}); }, exit},
        {"box turned back", [&] { box->transform().SetEulerAngles({0, 0, 0}); }, enter},
        {"box centre moved", [&] { box->center = {-0.1f, -0.1f, 0}; }, exit},
        {"box centre back", [&] { box->center = {0, 0, 0}; }, enter},
        {"box scaled down", [&] { box->transform().SetLocalScale({0.8f, 0.8f, 0.8f}); }, exit},
        {"box scale back", [&] { box->transform().SetLocalScale({1, 1, 1}); }, enter},
        {"ball made smaller", [&] { ball->radius = 0.3f; }, exit},
        {"ball size back", [&] { ball->radius = 0.5f; }, enter},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Step(world, 1);
        EXPECT_EQ(TakeLog(), change.expected);
    }
}
