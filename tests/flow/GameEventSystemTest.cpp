/*
 * Exercises the static event lists of GameEventSystem through small components that write their
 * tag into one shared log, which is then compared with the expected call order. The log is cleared
 * before each test, after the base fixture has set up its world. The cases go from plain raises
 * through removal and changes made during a raise to destroyed subscribers. The last two check
 * that creating the component, or reloading the main scene, empties the lists, so a subscription
 * has to be made after that point to last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "flow/GameEventSystem.h"
#include "tests/flow/FlowTestWorld.h"

using flowtest::FlowTestWorld;

namespace {

std::vector<std::string> g_calls;

class Listener : public engine::Component {
public:
    std::string tag;
    void Hear() { g_calls.push_back(tag); }
    // Unsubscribes from inside the raise, so the list shrinks while it is being walked.
    void HearOnce() {
        g_calls.push_back(tag + "-once");
        GameEventSystem::RPG_End.Remove(this, &Listener::HearOnce);
    }
    // Each call adds one more Hear entry, so the list grows by one with every raise.
    void AddAnother() {
        g_calls.push_back(tag + "-adds");
        GameEventSystem::GunStop.Add(this, &Listener::Hear);
    }
};

class StaticEvents : public FlowTestWorld {
protected:
    void SetUp() override {
        FlowTestWorld::SetUp();
        g_calls.clear();
    }
    Listener* Make(const std::string& tag) {
        auto* listener = world->CreateObject(tag)->AddComponent<Listener>();
        listener->tag = tag;
        return listener;
    }
};

}  // namespace

TEST_F(StaticEvents, RaisingWithoutSubscribersDoesNothing) {
    GameEventSystem::RPGStartEvent();
    GameEventSystem::RPGEndEvent();
    GameEventSystem::GunStartEvent();
    GameEventSystem::GunStopEvent();
    GameEventSystem::PuzzleStartEvent();
    GameEventSystem::GameFailEvent();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(StaticEvents, RaiseCallsInOrderAddedAndRemoveTakesTheLastEqualEntry) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    GameEventSystem::GunStart.Add(a, &Listener::Hear);
    GameEventSystem::GunStart.Add(b, &Listener::Hear);
    GameEventSystem::GunStart.Add(a, &Listener::Hear);
    GameEventSystem::GunStartEvent();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));

    g_calls.clear();
    // Of the entries a, b, a the last one goes and a, b is left. Taking the first would leave b,
    // a.
    GameEventSystem::GunStart.Remove(a, &Listener::Hear);
    GameEventSystem::GunStartEvent();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(StaticEvents, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    GameEventSystem::RPG_End.Add(a, &Listener::HearOnce);
    GameEventSystem::RPG_End.Add(b, &Listener::Hear);
    // b is still reached although a removes itself just ahead of it. The second raise finds only
    // b.
    GameEventSystem::RPGEndEvent();
    GameEventSystem::RPGEndEvent();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a-once", "b", "b"}));

    g_calls.clear();
    GameEventSystem::GunStop.Add(a, &Listener::AddAnother);
    GameEventSystem::GunStopEvent();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a-adds"}));
    g_calls.clear();
    GameEventSystem::GunStopEvent();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a-adds", "a"}));
}

TEST_F(StaticEvents, CallbacksOfDestroyedSubscribersAreSkipped) {
    Listener* a = Make("a");
    GameEventSystem::PZL_Start.Add(a, &Listener::Hear);
    world->Destroy(&a->gameObject());
    // No frame is stepped after Destroy and nothing unsubscribes, so the raise itself has to pass
    // over the entry.
    GameEventSystem::PuzzleStartEvent();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(StaticEvents, TheComponentEmptiesEveryListWhenCreatedAndRaisesTheFrameEvents) {
    Listener* a = Make("a");
    GameEventSystem::RPG_Start.Add(a, &Listener::Hear);
    GameEventSystem::GameFail.Add(a, &Listener::Hear);
    world->CreateObject("Events")->AddComponent<GameEventSystem>();
    EXPECT_TRUE(GameEventSystem::RPG_Start.empty());
    EXPECT_TRUE(GameEventSystem::GameFail.empty());

    GameEventSystem::GameUpdate.Add(a, &Listener::Hear);
    world->Frame(flowtest::kFrame);
    world->Frame(flowtest::kFrame);
    EXPECT_EQ(g_calls.size(), 2u);

    // Two frames of 1/60 s hold 0 or 1 physics steps each; one second holds 50.
    g_calls.clear();
    // Without this the 60 frames of the next second would add their own tags to the physics step
    // count.
    GameEventSystem::GameUpdate.Clear();
    GameEventSystem::GameFixedUpdate.Add(a, &Listener::Hear);
    Run(1.0f);
    EXPECT_NEAR(double(g_calls.size()), 50.0, 1.0);
}

TEST_F(StaticEvents, AReloadedMainSceneStartsWithEveryEventEmpty) {
    LoadMainScene(3);
    Listener* a = Make("a");
    GameEventSystem::GunStop.Add(a, &Listener::Hear);
    GameEventSystem::RPG_End.Add(a, &Listener::Hear);
    world->LoadScene("MainScene");
    world->Frame(flowtest::kFrame);
    EXPECT_TRUE(GameEventSystem::GunStop.empty());
    EXPECT_TRUE(GameEventSystem::RPG_End.empty());
}
