/*
 * Dirties state that lives as long as the process, from settings and input to recorded events and
 * game globals, then checks that a single ResetAll call clears each of these pieces.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "tests/support/GameTestWorld.h"

namespace {

class ProcessReset : public gametest::GameTestWorld {};

// Does nothing when called; the events only need a subscriber so that empty() has something to
// disprove.
void Nothing() {}

}  // namespace

TEST_F(ProcessReset, OneCallPutsEveryPieceOfProcessStateBack) {
    engine::Settings::SetInt("level", 5);
    engine::Input::QueueKeyDown("b");
    engine::Input::Sample();
    // The index is kept because the layer is looked up by it again after the reset, when its name
    // must be empty.
    const int customLayer = engine::Layers::Declare("ResetProbe");
    engine::Analytics::Report("probe");
    engine::PublisherSdk::LevelStarted(3);
    engine::Haptics::Vibrate(40);
    engine::ScreenCapture::Capture("probe.png");
    Globals::moneyAmount = 999;
    Globals::gameActive = true;
    GameEventSystem::GunStop.Add(&Nothing);
    GameEventSystem::PZL_Start.Add(&Nothing);
    // These checks prove that the state is really dirty first; otherwise the expectations after
    // the reset could pass with nothing to clear.
    ASSERT_TRUE(engine::Input::GetKey("b"));
    ASSERT_EQ(engine::Layers::LayerToName(customLayer), "ResetProbe");
    // Fails if even one of the four recorders is empty.
    ASSERT_FALSE(engine::Analytics::Events().lines().empty() || engine::PublisherSdk::Events().lines().empty() ||
                 engine::Haptics::Recorded().empty() || engine::ScreenCapture::Pending().empty());

    engine::ProcessState::ResetAll();

    EXPECT_FALSE(engine::Settings::HasKey("level"));
    EXPECT_FALSE(engine::Input::GetKey("b"));
    EXPECT_EQ(engine::Layers::LayerToName(customLayer), "");
    EXPECT_TRUE(engine::Analytics::Events().lines().empty());
    EXPECT_TRUE(engine::PublisherSdk::Events().lines().empty());
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_TRUE(engine::ScreenCapture::Pending().empty());
    EXPECT_EQ(Globals::moneyAmount, 0);
    EXPECT_FALSE(Globals::gameActive);
    EXPECT_TRUE(GameEventSystem::GunStop.empty());
    EXPECT_TRUE(GameEventSystem::PZL_Start.empty());
}
