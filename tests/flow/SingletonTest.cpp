/*
 * Checks the static Instance that each Singleton type keeps: which object it names, when it is
 * cleared and what a caller gets when it is empty. Small probe classes cover the bare mechanism,
 * and the game's own managers cover a scene reload, the teardown of a world and the error for an
 * absent manager. Destruction is requested first and observed after a frame, so the tests step the
 * world before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/Singleton.h"
#include "flow/UIManager.h"
#include "tests/flow/FlowTestWorld.h"

using flowtest::FlowTestWorld;

namespace {

// The two probes differ only in their template argument, which is what gives each a separate
// Instance.
class ProbeManager : public Singleton<ProbeManager> {};
class OtherProbe : public Singleton<OtherProbe> {};

// A manager with hooks of its own that never call up, over a base of its own.
class ProbeBase : public engine::Component {
public:
    int created = 0;
};
class BusyProbe : public Singleton<BusyProbe, ProbeBase> {
public:
    void OnCreate() override { ++created; }
    // Notes whether Instance still names this object while its own hook runs, so clearing must
    // come after the hook.
    void OnDestroy() override { seenInOwnDestroy = Instance == this; }
    // Static because the object no longer exists when the test reads the result.
    static inline bool seenInOwnDestroy = false;
};

class ManagerInstances : public FlowTestWorld {};

}  // namespace

TEST_F(ManagerInstances, TheLastCreatedWinsAndDestroyingAnOlderOneKeepsIt) {
    auto* first = world->CreateObject("A")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance, first);
    auto* second = world->CreateObject("B")->AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance, second);
    EXPECT_EQ(OtherProbe::Instance, nullptr);  // each closed type has its own instance

    world->Destroy(&first->gameObject());
    world->Frame(flowtest::kFrame);
    // An older manager may clear Instance only if it is the one recorded; otherwise its end would
    // wipe out the second.
    EXPECT_EQ(ProbeManager::Instance, second);
    world->Destroy(&second->gameObject());
    world->Frame(flowtest::kFrame);
    EXPECT_EQ(ProbeManager::Instance, nullptr);
}

TEST_F(ManagerInstances, AManagerOverridingItsHooksIsStillRecordedAndCleared) {
    auto* probe = world->CreateObject("Busy")->AddComponent<BusyProbe>();
    EXPECT_EQ(BusyProbe::Instance, probe);
    EXPECT_EQ(probe->created, 1);
    ProbeBase* asBase = probe;  // the other base is kept
    EXPECT_EQ(asBase->created, 1);

    world->Destroy(&probe->gameObject());
    world->Frame(flowtest::kFrame);
    EXPECT_TRUE(BusyProbe::seenInOwnDestroy);
    EXPECT_EQ(BusyProbe::Instance, nullptr);
}

TEST_F(ManagerInstances, AManagerOnAHiddenObjectIsRecordedWhenFirstShown) {
    engine::GameObject* object = world->CreateObject("Hidden");
    object->SetActive(false);
    auto* probe = object->AddComponent<ProbeManager>();
    // The creation step waits for the first activation, so an object that was never shown is not
    // recorded.
    EXPECT_EQ(ProbeManager::Instance, nullptr);
    object->SetActive(true);
    EXPECT_EQ(ProbeManager::Instance, probe);
}

TEST_F(ManagerInstances, TwoGameManagersInOneSceneTheLastCreatedIsReached) {
    auto* first = world->CreateObject("GM1")->AddComponent<GameManager>();
    auto* second = world->CreateObject("GM2")->AddComponent<GameManager>();
    EXPECT_NE(first, second);
    EXPECT_EQ(GameManager::Instance, second);
}

TEST_F(ManagerInstances, ASceneReloadNeverLeavesAFreedManagerBehind) {
    LoadMainScene(3);
    // Handles turn false when their object is destroyed, so they can still be tested after the
    // reload.
    const engine::Handle<LevelManager> oldLevel = LevelManager::Instance;
    const engine::Handle<UIManager> oldHud = UIManager::Instance;
    ASSERT_TRUE(oldLevel);
    ASSERT_TRUE(oldHud);
    // Whichever of teardown and creation comes first, the statics must end up naming the new
    // managers.
    world->LoadScene("MainScene");
    world->Frame(flowtest::kFrame);
    // The old managers are gone; the statics name the new, live ones.
    EXPECT_FALSE(oldLevel);
    EXPECT_FALSE(oldHud);
    ASSERT_NE(LevelManager::Instance, nullptr);
    ASSERT_NE(UIManager::Instance, nullptr);
    EXPECT_FALSE(LevelManager::Instance->IsDestroyed());
    EXPECT_FALSE(UIManager::Instance->IsDestroyed());
    EXPECT_TRUE(engine::Handle<LevelManager>(LevelManager::Instance));

    // A world torn down leaves every manager static empty.
    world.reset();
    EXPECT_EQ(LevelManager::Instance, nullptr);
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(UIManager::Instance, nullptr);
}

TEST_F(ManagerInstances, ACallerNeedingAnAbsentManagerReportsItOnceByName) {
    ExpectError("LevelManager.LevelEnd: missing GameManager");
    EXPECT_EQ(GameManager::Need("LevelManager.LevelEnd"), nullptr);
    // The repeated call returns null again but must not add a second line to the log.
    EXPECT_EQ(GameManager::Need("LevelManager.LevelEnd"), nullptr);
    EXPECT_EQ(LoggedErrors().size(), 1u);

    auto* game = world->CreateObject("GM")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Need("LevelManager.LevelEnd"), game);
}
