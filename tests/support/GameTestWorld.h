#pragma once
// Shared set-up of the game's tests: a fresh world with memory settings, default Globals, empty
// static events and platform records, a 1080 x 1920 screen, and frame stepping at 60 fps.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"

namespace gametest {

constexpr float kFrame = 1.0f / 60.0f;

class GameTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::UseMemory();
        Globals::ResetAllToDefaults();
        GameEventSystem::ResetEvents();
        engine::PublisherSdk::Reset();
        engine::Haptics::ClearRecord();
        engine::Input::Reset();
        engine::Input::SetScreenSize({1080, 1920});
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        Globals::ResetAllToDefaults();
        GameEventSystem::ResetEvents();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    /// Steps `seconds` of 60 fps frames.
    void Run(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

    std::unique_ptr<engine::World> world;
};

}  // namespace gametest
