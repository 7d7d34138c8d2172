/*
 * Pins down when the engine calls component hooks and in what order, across instantiation, frames,
 * activation, destruction, cloning and scene loads. Recorder components write a line such as
 * "a.create" to the shared Journal, and tests compare it whole or filter it by prefix with Lines.
 * Many tests clear the Journal after their set-up so that the comparison covers just the step in
 * question. Since the expected lists are exact, an extra hook call fails a test as surely as a
 * missing one.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
    void SetUp() override { Journal().clear(); }
    World world;
};

GameObject* BuildPair(World& world) {
    GameObject* root = world.CreateObject("root");
    // The label is set after AddComponent returns. Under Instantiate the creation hooks wait until
    // the builder is done, so they already see it.
    root->AddComponent<Recorder>()->label = "a";
    GameObject* child = world.CreateObject("child", &root->transform());
    child->AddComponent<Recorder>()->label = "b";
    return root;
}

const Registration kTemplates([] {
    Templates::Register("pair", [](World& world) { return BuildPair(world); });
    // The child is hidden inside the builder, before its creation hook has had a chance to run.
    // Hiding it after Instantiate would be a different case, with the hook already called.
    Templates::Register("hiddenChild", [](World& world) {
        GameObject* root = BuildPair(world);
        root->transform().GetChild(0)->gameObject().SetActive(false);
        return root;
    });
    Scenes::Register("lifecycle.one", [](World& world) {
        MakeRecorder(world, "s1");
        // The lower priority moves s2 ahead of s1 for Start, though it is created second.
        MakeRecorder(world, "s2")->GetComponent<Recorder>()->priority = -10;
    });
    Scenes::Register("lifecycle.two", [](World& world) { MakeRecorder(world, "t1"); });
});

}  // namespace

TEST_F(LifecycleTest, InstantiateRunsEveryCreationThenEveryEnableInsideTheCall) {
    GameObject* made = world.Instantiate("pair", {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Journal(), (Strings{"a.create", "b.create", "a.enable", "b.enable"}));
    EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, FieldsSetAfterInstantiateAreSeenByStart) {
    GameObject* made = world.Instantiate("pair");
    // Set between Instantiate and the first frame: creation and enabling are already over, but
    // Start is still pending and sees 7.
    made->GetComponent<Recorder>()->value = 7;
    world.Frame(kFrame);
    EXPECT_EQ(Lines("a.start"), Strings{"a.start(7)"});
}

TEST_F(LifecycleTest, StartRunsOnceJustBeforeTheFirstUpdate) {
    MakeRecorder(world, "x");
    Journal().clear();
    // Two frames of 0.005 add up to 0.01 seconds, below the 0.02 of a fixed step, so no ".fixed"
    // line gets between the expected ones.
    world.Frame(0.005f);  // too short for a fixed step
    world.Frame(0.005f);
    EXPECT_EQ(Lines("x."), (Strings{"x.start(0)", "x.update", "x.late", "x.update", "x.late"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    struct Maker : Component {
        bool made = false;
        void Update() override {
            // The comma makes both actions belong to the if, and the flag keeps the object from
            // being made again on the second frame.
            if (!made) made = true, MakeRecorder(world(), "late");
        }
    };
    world.CreateObject("maker")->AddComponent<Maker>();
    world.Frame(kFrame);
    EXPECT_EQ(Lines("late."), (Strings{"late.create", "late.enable"}));
    world.Frame(kFrame);
    // Index 2 follows the create and enable lines of the first frame, so Start is the first thing
    // the second frame adds.
    EXPECT_EQ(Lines("late.")[2], "late.start(0)");
}

TEST_F(LifecycleTest, StartOrderIsPriorityThenCreationOrder) {
    MakeRecorder(world, "first");
    MakeRecorder(world, "second")->GetComponent<Recorder>()->priority = -5;
    MakeRecorder(world, "third");
    world.Frame(kFrame);
    const Strings starts = [] {
        Strings s;
        for (auto& line : Journal())
            if (line.find(".start") != std::string::npos) s.push_back(line);
        return s;
    }();
    // second goes first with -5; the other two share the default priority and keep their creation
    // order.
    EXPECT_EQ(starts, (Strings{"second.start(0)", "first.start(0)", "third.start(0)"}));
}

TEST_F(LifecycleTest, FrameRunsFixedStepsUpdateLateInOrder) {
    MakeRecorder(world, "o");
    world.Frame(0.02f);  // exactly one fixed step
    // Start comes ahead of the fixed step too, not just ahead of Update.
    EXPECT_EQ(Lines("o."), (Strings{"o.create", "o.enable", "o.start(0)", "o.fixed", "o.update", "o.late"}));
}

TEST_F(LifecycleTest, FixedStepsAreTwentyMillisecondsOfScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = world.CreateObject("c")->AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    // 60 frames of 1/60 second make one second, or 50 steps of 0.02, so some frames run no step.
    // At half speed the next 60 frames give 0.5 scaled seconds and 25 more steps, 75 in total.
    EXPECT_EQ(counter->steps, 50);
    world.time().timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    EXPECT_EQ(counter->steps, 75);
}

TEST_F(LifecycleTest, DeactivatingRunsDisableOnTheActiveTreeAndReactivatingRunsEnable) {
    GameObject* root = world.Instantiate("pair");
    world.Frame(kFrame);
    Journal().clear();
    root->SetActive(false);
    EXPECT_EQ(Journal(), (Strings{"a.disable", "b.disable"}));
    // The child was never switched off itself; it is inactive because its parent is.
    EXPECT_FALSE(root->transform().GetChild(0)->gameObject().activeInHierarchy());
    world.Frame(kFrame);
    EXPECT_TRUE(Lines("a.update").empty());
    Journal().clear();
    root->SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"a.enable", "b.enable"}));
}

TEST_F(LifecycleTest, AnObjectBuiltInactiveIsCreatedAndStartedOnFirstActivation) {
    GameObject* root = world.Instantiate("hiddenChild");
    // The hidden child has no lines at all here: creation, and not just enabling, waits until it
    // is first shown.
    EXPECT_EQ(Journal(), (Strings{"a.create", "a.enable"}));
    world.Frame(kFrame);
    Journal().clear();
    root->transform().GetChild(0)->gameObject().SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"b.create", "b.enable"}));
    world.Frame(kFrame);
    EXPECT_EQ(Lines("b.")[2], "b.start(0)");
}

TEST_F(LifecycleTest, DisablingOneComponentSkipsItsHooksButKeepsTheObject) {
    GameObject* object = MakeRecorder(world, "c");
    world.Frame(kFrame);
    Journal().clear();
    object->GetComponent<Recorder>()->SetEnabled(false);
    world.Frame(kFrame);
    // The exact match shows that the frame after disabling called neither Update nor LateUpdate.
    EXPECT_EQ(Journal(), Strings{"c.disable"});
}

TEST_F(LifecycleTest, DestroyIsDeferredButHandlesFailAtOnce) {
    struct Watch : Component {
        // Points at a local of the test, so the destructor can report that the memory was really
        // released and not merely marked.
        bool* freed = nullptr;
        ~Watch() override { *freed = true; }
    };
    bool freed = false;
    GameObject* root = world.Instantiate("pair");
    root->AddComponent<Watch>()->freed = &freed;
    Handle<GameObject> handle(root);
    // A handle to a component on the child shows that destroying the root invalidates handles
    // throughout its tree.
    Handle<Recorder> child(root->transform().GetChild(0)->gameObject().GetComponent<Recorder>());
    world.Frame(kFrame);
    Journal().clear();

    world.Destroy(root);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    // The raw root pointer is still usable because the memory lives until the end of the frame,
    // but lookups already treat the object as gone.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);  // lookups skip it
    EXPECT_EQ(world.Find("root"), nullptr);
    EXPECT_TRUE(Journal().empty());                      // hooks wait for the end of the frame
    EXPECT_FALSE(freed);

    world.Frame(kFrame);
    // The tree is disabled completely, parent first, before any destroy hook runs, so a destroy
    // hook never meets a part of the tree that is still enabled.
    EXPECT_EQ(Journal(), (Strings{"a.disable", "b.disable", "a.destroy", "b.destroy"}));
    EXPECT_TRUE(freed);
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsScaledSeconds) {
    GameObject* object = MakeRecorder(world, "d");
    Handle<GameObject> handle(object);
    world.Destroy(object, 0.5f);
    world.time().timeScale = 0.5f;
    // Counts frames until the handle fails; the cap of 500 ends the loop if the destruction never
    // comes.
    int frames = 0;
    while (handle && frames < 500) world.Frame(kFrame), ++frames;
    EXPECT_EQ(frames, 60);  // 0.5 scaled seconds at half speed: one real second
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* object = MakeRecorder(world, "k");
    Recorder* recorder = object->GetComponent<Recorder>();
    world.Destroy(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    world.Frame(kFrame);
    EXPECT_EQ(object->components().size(), 1u);  // the transform
    EXPECT_NE(world.Find("k"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadHappensAtFrameEndAndRunsAllCreationsBeforeAnyStart) {
    ASSERT_TRUE(world.LoadSceneNow("lifecycle.one"));
    // Priority plays no part here: creation and enabling follow creation order, s1 first. It takes
    // effect for Start, as the comparison of positions below shows.
    EXPECT_EQ(Journal(), (Strings{"s1.create", "s2.create", "s1.enable", "s2.enable"}));
    world.Frame(kFrame);
    EXPECT_EQ(Lines("s2.start").size(), 1u);
    EXPECT_LT(std::find(Journal().begin(), Journal().end(), "s2.start(0)"),
              std::find(Journal().begin(), Journal().end(), "s1.start(0)"));

    // A static stands for process-wide state, which a scene load has to leave alone.
    static int survives = 0;
    survives = 42;
    Journal().clear();
    // Unlike LoadSceneNow this only queues the load. The return value tells whether the name is
    // registered, so the unknown name at the end gives false.
    ASSERT_TRUE(world.LoadScene("lifecycle.two"));
    EXPECT_NE(world.Find("s1"), nullptr);  // not before the end of the frame
    world.Frame(kFrame);
    EXPECT_EQ(world.Find("s1"), nullptr);
    EXPECT_NE(world.Find("t1"), nullptr);
    EXPECT_EQ(world.activeSceneName(), "lifecycle.two");
    EXPECT_EQ(survives, 42);
    EXPECT_FALSE(world.LoadScene("no such scene"));
}

TEST_F(LifecycleTest, AddComponentOnALiveObjectRunsCreationAndEnableAtOnce) {
    GameObject* object = world.CreateObject("added");
    object->AddComponent<Recorder>();
    // On an object already in the world the hooks run inside AddComponent, with no frame needed.
    // Anything the caller sets afterwards comes too late for them.
    EXPECT_EQ(Journal(), (Strings{"added.create", "added.enable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = world.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* object = MakeRecorder(world, "m");
    Journal().clear();
    object->transform().SetParent(&hidden->transform());
    // The object's own active flag is untouched; moving under an inactive parent is enough to
    // trigger the disable hook.
    EXPECT_EQ(Journal(), Strings{"m.disable"});
}

namespace {
// Not derived from Component, so a lookup by this type has to test what each component implements
// and cannot rely on an exact type match.
struct IShout {
    virtual ~IShout() = default;
    virtual int Shout() const = 0;
};
struct Quiet : Component {};
struct LoudA : Component, IShout {
    int Shout() const override { return 1; }
};
struct LoudB : Component, IShout {
    int Shout() const override { return 2; }
};
}  // namespace

TEST_F(LifecycleTest, LookupByInterfaceReturnsTheFirstImplementerAdded) {
    GameObject* object = world.CreateObject("i");
    object->AddComponent<Quiet>();
    object->AddComponent<LoudB>();
    object->AddComponent<LoudA>();
    ASSERT_NE(object->GetComponent<IShout>(), nullptr);
    // LoudB was added before LoudA, so the answer is 2 even though LoudA is declared first; Quiet
    // does not implement the interface and is passed over.
    EXPECT_EQ(object->GetComponent<IShout>()->Shout(), 2);
    EXPECT_EQ(object->GetComponents<IShout>().size(), 2u);
}

TEST_F(LifecycleTest, ChildLookupSkipsInactiveUnlessAsked) {
    GameObject* root = world.Instantiate("pair");
    root->transform().GetChild(0)->gameObject().SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search begins at the object itself, so the child finds its own "b" before the
    // root's "a", and being inactive does not stop it.
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().GetComponentInParent<Recorder>()->label, "b");
}

namespace {
struct Shower : Recorder {
    Handle<GameObject> other;
    void OnEnable() override {
        Recorder::OnEnable();
        // The handle is still empty when AddComponent runs this hook for the first time, so the
        // check is needed. Calling the base first puts this object's line ahead of those of the
        // tree it switches.
        if (other) other->SetActive(true);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (other) other->SetActive(false);
    }
};
}  // namespace

TEST_F(LifecycleTest, AHookThatShowsOrHidesAnotherTreeLeavesItsOwnTreesWalkWhole) {
    GameObject* outer = world.CreateObject("outer");
    Shower* shower = outer->AddComponent<Shower>();
    MakeRecorder(world, "outerChild", &outer->transform());
    GameObject* inner = MakeRecorder(world, "inner");
    MakeRecorder(world, "innerChild", &inner->transform());
    shower->other = inner;
    // Hiding outer also hides inner through Shower's OnDisable, so both trees start the test
    // inactive.
    outer->SetActive(false);
    inner->SetActive(false);
    Journal().clear();

    outer->SetActive(true);
    // The walk of inner's tree runs nested inside outer's, between outer and outerChild. If the
    // two walks shared their working state, the inner one could overwrite the outer one's and
    // outerChild would be lost.
    EXPECT_EQ(Journal(), (Strings{"outer.enable", "inner.enable", "innerChild.enable", "outerChild.enable"}));
    Journal().clear();
    outer->SetActive(false);
    EXPECT_EQ(Journal(), (Strings{"outer.disable", "inner.disable", "innerChild.disable", "outerChild.disable"}));
}

namespace {
// Frame hooks overridden out of public view, or only by a base, are still called.
class PrivateHooks : public Component {
    void FixedUpdate() override { Journal().push_back("p.fixed"); }
    void Update() override { Journal().push_back("p.update"); }
    void LateUpdate() override { Journal().push_back("p.late"); }
};
// Declares no hook of its own, so a check that looks just at the most derived class would miss the
// inherited ones.
class FromTheBase : public PrivateHooks {};
// Has Start but none of the per-frame hooks, so its sole line is "n.start".
class NoHooks : public Component {
public:
    void Start() override { Journal().push_back("n.start"); }
};
}  // namespace

TEST_F(LifecycleTest, FrameHooksReachEveryOverrideWhereverItIsDeclaredAndInCreationOrder) {
    world.CreateObject("first")->AddComponent<PrivateHooks>();
    world.CreateObject("plain")->AddComponent<NoHooks>();
    GameObject* second = world.CreateObject("second");
    second->AddComponent<FromTheBase>();
    MakeRecorder(world, "r");
    GameObject* copy = world.Clone(*second, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    Journal().clear();
    world.Frame(0.02f);
    // Creation order is first, second, r, copy, which gives the pattern p, p, r, p in each of the
    // three phases. The fourth entry proves that a cloned component is registered for frame hooks
    // as well.
    EXPECT_EQ(Journal(), (Strings{"n.start", "r.start(0)", "p.fixed", "p.fixed", "r.fixed", "p.fixed", "p.update",
                                  "p.update", "r.update", "p.update", "p.late", "p.late", "r.late", "p.late"}));
}

namespace {
// On its update, shows or hides other objects.
struct Switcher : Recorder {
    // Applied in order after the base Update has written this object's own line. The pointers are
    // raw, so the objects must outlive the switcher's updates.
    std::vector<std::pair<GameObject*, bool>> switches;
    void Update() override {
        Recorder::Update();
        for (auto [object, active] : switches) object->SetActive(active);
    }
};
}  // namespace

TEST_F(LifecycleTest, AnUpdateThatShowsOrHidesLaterComponentsIsSeenByTheSamePassInLongLists) {
    // More components than fit one word of running flags, and a last word only partly used.
    constexpr int kCount = 150;
    std::vector<GameObject*> objects;
    Switcher* early = nullptr;
    Switcher* late = nullptr;
    for (int i = 0; i < kCount; ++i) {
        GameObject* object = world.CreateObject("o" + std::to_string(i));
        // The switchers sit at 5 and 66, so with 64 flags to a word one acts from the first word
        // and the other from the second.
        if (i == 5)
            early = object->AddComponent<Switcher>();
        else if (i == 66)
            late = object->AddComponent<Switcher>();
        else
            object->AddComponent<Recorder>();
        objects.push_back(object);
    }
    world.Frame(kFrame);  // every one started
    // Hidden after the frame that started them, so when shown again they can update at once
    // instead of waiting for a Start.
    for (int hidden : {10, 70, 80, 130, 149}) objects[size_t(hidden)]->SetActive(false);
    // Every target lies ahead of 5 in the pass: 63, 64 and 100 must lose their update, while 70,
    // 130 and 149 must gain one. 63 and 64 sit on either side of a word border.
    early->switches = {{objects[63], false}, {objects[64], false}, {objects[100], false},
                       {objects[70], true},  {objects[130], true}, {objects[149], true}};
    // 10 is shown too late, as the pass has gone by it, and 3 is hidden too late, having updated
    // already. 80 is still ahead and updates; 127 and 128, again on either side of a border, do
    // not.
    late->switches = {{objects[10], true},   {objects[80], true},   {objects[3], false},
                      {objects[127], false}, {objects[128], false}};
    Journal().clear();
    world.Frame(kFrame);

    // Six objects are left out, so 144 of the 150 must update, in creation order.
    Strings expected;
    for (int i = 0; i < kCount; ++i)
        if (i != 10 && i != 63 && i != 64 && i != 100 && i != 127 && i != 128)
            expected.push_back("o" + std::to_string(i) + ".update");
    Strings updates;
    for (const std::string& line : Journal())
        if (line.ends_with(".update")) updates.push_back(line);
    EXPECT_EQ(updates, expected);
}
