/*
 * Checks the order and lifetime rules of events and tweens by driving a real World and looking at
 * which callbacks ran. Event listeners are components that write to the shared Journal, which the
 * fixture clears before each test, so a test compares one exact list of lines. Tween tests step
 * the world by kFrame and count or collect the values passed to their lambdas.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/core/Tween.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

struct Listener : Component {
    std::string label;
    // Not owned; Make points it at the fixture's event so that HearAndLeave can unregister from
    // inside a raise.
    Event<>* event = nullptr;
    void Hear() { Journal().push_back(label + ".hear"); }
    void Other() { Journal().push_back(label + ".other"); }
    void HearAndLeave() {
        Journal().push_back(label + ".leave");
        event->Remove(this, &Listener::HearAndLeave);
    }
};

struct EventTest : ::testing::Test {
    void SetUp() override { Journal().clear(); }
    Listener* Make(const std::string& label) {
        auto* listener = world.CreateObject(label)->AddComponent<Listener>();
        listener->label = label;
        listener->event = &event;
        return listener;
    }
    World world;
    Event<> event;
};

}  // namespace

// Entries are a.Hear, b.Hear, a.Other, a.Hear. Taking the last equal one leaves a, b, a.Other;
// taking the first would give b.hear, a.other, a.hear.
TEST_F(EventTest, RaiseCallsInOrderAddedAndRemoveTakesTheLastEqualEntry) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    event.Add(a, &Listener::Hear);
    event.Add(b, &Listener::Hear);
    event.Add(a, &Listener::Other);
    event.Add(a, &Listener::Hear);
    EXPECT_TRUE(event.Remove(a, &Listener::Hear));
    // b registered Hear but not Other, so nothing matches and the result is false.
    EXPECT_FALSE(event.Remove(b, &Listener::Other));
    event.Raise();
    EXPECT_EQ(Journal(), (Strings{"a.hear", "b.hear", "a.other"}));
}

// Walking the live list would let a's removal shift b into the slot just visited, and the first
// raise would miss it.
TEST_F(EventTest, RaiseWalksASnapshotSoRemovalsDuringARaiseDoNotSkipOthers) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    event.Add(a, &Listener::HearAndLeave);
    event.Add(b, &Listener::Hear);
    event.Raise();
    event.Raise();
    EXPECT_EQ(Journal(), (Strings{"a.leave", "b.hear", "b.hear"}));
}

TEST_F(EventTest, CallbacksOfDestroyedOwnersAreSkipped) {
    Listener* a = Make("a");
    event.Add(a, &Listener::Hear);
    world.Destroy(&a->gameObject());
    // Raised twice: while the object is marked but not yet freed, then after the frame has freed
    // it.
    event.Raise();
    world.Frame(kFrame);
    event.Raise();
    EXPECT_TRUE(Journal().empty());
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = int(Ease::Linear); e <= int(Ease::InOutFlash); ++e) {
        EXPECT_NEAR(Evaluate(Ease(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(Ease(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f), 1.0f);  // overshoots, then settles
    EXPECT_LT(Evaluate(Ease::InElastic, 0.8f), 0.0f);
    EXPECT_NEAR(Evaluate(Ease::Linear, 0.25f), 0.25f, 1e-6f);
}

struct TweenTest : ::testing::Test {
    World world;
    // Declared after world because its initialiser uses it.
    GameObject* owner = world.CreateObject("owner");
};

// Four frames split 10 into 2.5, 5, 7.5 and 10; the two extra frames must add neither a value nor
// a second completion.
TEST_F(TweenTest, ATweenAdvancesFromTheNextFrameAndCompletesOnItsLastValue) {
    std::vector<float> values;
    int completed = 0;
    TweenFloat(owner, 0.0f, 10.0f, 4 * kFrame, Ease::Linear, [&](float v) { values.push_back(v); },
               [&] { ++completed; });
    for (int i = 0; i < 6; ++i) world.Frame(kFrame);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 2.5f, 1e-4f);
    EXPECT_NEAR(values[3], 10.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillStopsWithoutCompletion) {
    int updates = 0, completed = 0;
    TweenHandle tween = TweenFloat(owner, 0, 1, 1.0f, Ease::OutElastic, [&](float) { ++updates; },
                                   [&] { ++completed; });
    world.Frame(kFrame);
    world.Frame(kFrame);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // 90 frames are 1.5 seconds, past the tween's one-second length, so a surviving tween would
    // have completed.
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
    int updates = 0;
    TweenHandle tween = TweenFloat(owner, 0, 1, 1.0f, Ease::Linear, [&](float) { ++updates; });
    world.Frame(kFrame);
    world.Destroy(owner);
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    // The one update came before Destroy; the frame that frees the owner adds none.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
}
