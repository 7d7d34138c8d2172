#pragma once
// Shared set-up of the game's tests: every piece of process state reset (memory settings, default
// Globals, empty static events and platform records, ...), a 1080 x 1920 screen, a fresh world,
// and frame stepping at 60 fps. An error logged during the test fails it unless the test declared
// it with ExpectError (an expected error that never comes fails the test too) or AllowError (for
// fixtures that build only part of a scene on purpose).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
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
        log.emplace();
        engine::ProcessState::ResetAll();
        engine::Input::SetScreenSize({1080, 1920});
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::ProcessState::ResetAll();
        CheckLoggedErrors();
        log.reset();
    }

    /// Declares that the test expects an error whose text contains `fragment` (one or more times).
    void ExpectError(std::string fragment) { expectedErrors.push_back({std::move(fragment), false, true}); }
    /// Lets errors whose text contains `fragment` pass, logged or not.
    void AllowError(std::string fragment) { expectedErrors.push_back({std::move(fragment), false, false}); }
    /// For fixtures that build only the part of a scene a rule needs: the managers and fields they
    /// leave out may be reported missing. Tests of whole scenes never call it.
    void AllowMissingWiring() { AllowError(": missing "); }
    /// Errors logged so far in this test, leaving out those only let pass by AllowError.
    std::vector<std::string> LoggedErrors() const {
        std::vector<std::string> errors;
        for (const std::string& error : log->Texts(engine::LogLevel::Error)) {
            bool onlyAllowed = false;
            for (const Expected& entry : expectedErrors) {
                if (error.find(entry.fragment) == std::string::npos) continue;
                if (entry.required) {
                    onlyAllowed = false;
                    break;
                }
                onlyAllowed = true;
            }
            if (!onlyAllowed) errors.push_back(error);
        }
        return errors;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    /// Steps `seconds` of 60 fps frames.
    void Run(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

    std::unique_ptr<engine::World> world;

private:
    struct Expected {
        std::string fragment;
        bool seen;
        bool required;
    };
    void CheckLoggedErrors() {
        for (const std::string& error : log->Texts(engine::LogLevel::Error)) {
            bool expected = false;
            for (Expected& entry : expectedErrors)
                if (error.find(entry.fragment) != std::string::npos) expected = entry.seen = true;
            if (!expected) ADD_FAILURE() << "unexpected error logged: " << error;
        }
        for (const Expected& entry : expectedErrors)
            if (entry.required && !entry.seen) ADD_FAILURE() << "expected an error containing \"" << entry.fragment << "\"; none was logged";
    }

    std::optional<engine::LogCapture> log;
    std::vector<Expected> expectedErrors;
};

}  // namespace gametest
