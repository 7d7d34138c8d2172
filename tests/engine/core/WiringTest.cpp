/*
 * Checks that missing references are reported once, that log captures nest, and that process-wide
 * state can be put back to its starting point. The record of what has been reported outlives a
 * single test, so the fixture resets it on both sides of each test. Log lines go to the fixture's
 * capture, and the expected errors are compared in full and in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

struct Probe : Component {
    Handle<GameObject> panel;
    Handle<Component> label;
};

struct WiringTest : ::testing::Test {
    void SetUp() override { ProcessState::ResetAll(); }
    void TearDown() override { ProcessState::ResetAll(); }
    // Declared before world and so destroyed after it, which keeps the capture in place while the
    // world is torn down.
    LogCapture log;
    World world;
};

std::vector<std::string>& ResetJournal() {
    // Created on first use, so the reset hooks below can write to it whenever they are run.
    static std::vector<std::string> journal;
    return journal;
}
// Registered game first, so the run order shows the stages, not the registration order.
const ProcessReset kGameProbe("probe game", [] { ResetJournal().push_back("game"); }, ResetStage::Game);
// Names no stage and so relies on the default, which has to run ahead of the Game stage.
const ProcessReset kEngineProbe("probe engine", [] { ResetJournal().push_back("engine"); });

}  // namespace

TEST_F(WiringTest, AMissingThingIsLoggedOnceForEachCallerAndThing) {
    int manager = 7;
    EXPECT_EQ(Need(&manager, "Caller.Use", "Manager"), &manager);
    EXPECT_TRUE(log.lines().empty());

    // Three identical misses yield a single line. Changing either the caller or the missing thing,
    // as the next two calls do, yields a new one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Need(static_cast<int*>(nullptr), "Caller.Use", "Manager"), nullptr);
    Need(static_cast<int*>(nullptr), "Caller.Other", "Manager");
    Need(Handle<GameObject>(), "Caller.Use", "panel");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Strings{"Caller.Use: missing Manager", "Caller.Other: missing Manager", "Caller.Use: missing panel"}));

    ProcessState::ResetAll();  // a fresh process reports again
    Need(static_cast<int*>(nullptr), "Caller.Use", "Manager");
    // The reset clears the record of reports but not the captured lines: three from before plus
    // the repeated one.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 4u);
}

TEST_F(WiringTest, RequiredFieldsAreCheckedByNameAndEachGapIsReportedOncePerClass) {
    GameObject* object = world.CreateObject("HUD");
    Probe* probe = object->AddComponent<Probe>();
    probe->panel = world.CreateObject("Panel");
    EXPECT_FALSE(CheckRequired(*probe, "Probe", {{"panel", probe->panel}, {"label", probe->label}}));
    EXPECT_EQ(log.Texts(LogLevel::Error), Strings{"Probe on \"HUD\": missing label"});

    Probe* second = world.CreateObject("HUD2")->AddComponent<Probe>();
    EXPECT_FALSE(CheckRequired(*second, "Probe", {{"panel", second->panel}, {"label", second->label}}));
    // The second probe lacks both fields, yet only panel is new: a missing label was already
    // reported for this class, on another object. The check still returns false for it.
    EXPECT_EQ(log.Texts(LogLevel::Error), (Strings{"Probe on \"HUD\": missing label", "Probe on \"HUD2\": missing panel"}));

    // The handle takes any Component, so the probe itself serves to fill the last gap.
    probe->label = probe;
    EXPECT_TRUE(CheckRequired(*probe, "Probe", {{"panel", probe->panel}, {"label", probe->label}}));
}

TEST_F(WiringTest, CapturesNestAndPutTheOuterSinkBack) {
    {
        LogCapture inner;
        Log::Error("inner");
        EXPECT_EQ(inner.Texts(LogLevel::Error), Strings{"inner"});
    }
    Log::Warning("outer");
    // A single line shows that "inner" did not reach this capture while the nested one was open.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "outer");
}

TEST_F(WiringTest, TheProcessResetRunsTheEngineStageBeforeTheGameStage) {
    Log::SetLevel(LogLevel::Off);
    // SetUp has already run a reset, and its lines would otherwise be counted with those of the
    // call below.
    ResetJournal().clear();
    ProcessState::ResetAll();
    EXPECT_EQ(ResetJournal(), (Strings{"engine", "game"}));
    // The level was Off before the reset, so finding Info shows that the reset restored it.
    EXPECT_EQ(Log::Level(), LogLevel::Info);

    const Strings names = ProcessState::Names();
    for (const char* name : {"input", "layers", "log level", "missing wiring reports"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}
