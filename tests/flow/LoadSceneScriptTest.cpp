/*
 * Drives a LoadSceneScript through simulated time to pin down when it fires the Start trigger,
 * when it loads MainScene and how long its publisher listener stays registered. The fixture wires
 * a loader to an animator by hand, and the first test steps the clock to just before and just
 * after each expected moment. The last test enters through the default scene instead and expects
 * the same end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "engine/render/Animator.h"
#include "flow/LoadSceneScript.h"
#include "tests/flow/FlowTestWorld.h"

using flowtest::FlowTestWorld;

namespace {

class Loader : public FlowTestWorld {
protected:
    void SetUp() override {
        FlowTestWorld::SetUp();
        engine::Analytics::Reset();
    }
    LoadSceneScript* MakeLoader(float delay) {
        engine::GameObject* logo = world->CreateObject("Logo");
        animator = logo->AddComponent<engine::Animator>();
        engine::GameObject* object = world->CreateObject("Loader");
        // Inactive while it is wired, so hooks that run on activation find the animator and the
        // delay already set.
        object->SetActive(false);
        auto* loader = object->AddComponent<LoadSceneScript>();
        loader->StartAnimator = animator;
        loader->StartDelaySecond = delay;
        object->SetActive(true);
        return loader;
    }
    // Accepts the trigger from the fired list or from the flag still set on the animator.
    bool Triggered() const {
        for (const auto& name : animator->firedTriggers())
            if (name == "Start") return true;
        return animator->GetTrigger("Start");
    }
    engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(Loader, PlaysTheOpeningAtHalfASecondAndLoadsTheMainSceneAtFive) {
    MakeLoader(5.0f);
    Frames(1);
    EXPECT_TRUE(engine::Analytics::IsInitialized());
    Run(0.45f);
    EXPECT_FALSE(Triggered());
    Run(0.1f);
    EXPECT_TRUE(Triggered());
    // Brings the total to 4.85 s plus the first frame, still short of 5; the next 0.2 s crosses
    // it.
    Run(4.3f);
    EXPECT_EQ(world->activeSceneName(), "");
    Run(0.2f);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
}

TEST_F(Loader, AShortDelayLoadsBeforeTheOpeningPlays) {
    MakeLoader(0.3f);
    Frames(1);
    Run(0.35f);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
}

TEST_F(Loader, WaitsForNoPublisherInitialisationAndDropsItsListenerWhenDisabled) {
    ASSERT_FALSE(engine::PublisherSdk::IsInitialized());
    LoadSceneScript* loader = MakeLoader(5.0f);
    EXPECT_EQ(engine::PublisherSdk::onInitialized.size(), 1u);
    loader->gameObject().SetActive(false);
    EXPECT_EQ(engine::PublisherSdk::onInitialized.size(), 0u);
    loader->gameObject().SetActive(false);  // removing again does nothing
    EXPECT_EQ(engine::PublisherSdk::onInitialized.size(), 0u);
}

TEST_F(Loader, TheGameStartsInTheLoaderScene) {
    EXPECT_EQ(engine::Scenes::Default(), "LoaderScene");
    ASSERT_TRUE(world->LoadSceneNow(engine::Scenes::Default()));
    Run(5.1f);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
}
