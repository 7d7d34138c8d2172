/*
 * Checks VibratoManager by the pulses Haptics records, so no device is needed. The fixture steps a
 * small world at 60 frames a second, which turns cool-downs and pulse gaps into frame counts. A
 * strength's flag is true while it may play and false while it cools down. Haptics and Settings
 * are reached without an object and would outlast a test, so SetUp starts with in-memory settings
 * and an empty record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/settings/Settings.h"
#include "flow/SettingsManager.h"
#include "flow/VibratoManager.h"

using engine::GameObject;
using engine::Haptics;
using engine::HapticPulse;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct VibrationTest : ::testing::Test {
    void SetUp() override {
        engine::Settings::UseMemory();
        Haptics::ClearRecord();
        GameObject* object = world.CreateObject("VibratoManager");
        // The object stays inactive while the frequency is set, so the manager first becomes
        // active with its 0.2 s cool-down already in place.
        object->SetActive(false);
        manager = object->AddComponent<VibratoManager>();
        manager->frequency = 0.2f;
        object->SetActive(true);
        world.Frame(kFrame);
    }
    void TearDown() override { Haptics::ClearRecord(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }
    // Counts from SetUp on and is not reset within a test, so a second round of four pulses reads
    // 8.
    static size_t Pulses() { return Haptics::Recorded().size(); }

    World world;
    VibratoManager* manager = nullptr;
};

using Strength = void (*)(VibratoManager&);
// One row per one-shot strength. The lambdas capture nothing, which lets them convert to the plain
// function pointer type.
struct StrengthCase {
    const char* name;
    Strength play;
    int milliseconds;
    int amplitude;
};
// The first test plays the rows in this order and compares recorded pulse i with row i.
const StrengthCase kStrengths[] = {
    {"extra light", [](VibratoManager& m) { m.ExtraLightVibration(); }, 35, 40},
    {"light", [](VibratoManager& m) { m.LightVibration(); }, 33, 95},
    {"medium", [](VibratoManager& m) { m.MediumVibration(); }, 50, 150},
    {"heavy", [](VibratoManager& m) { m.HeavyVibration(); }, 70, 255},
};

}  // namespace

TEST_F(VibrationTest, EachStrengthPlaysItsPulseThenCoolsDownOnItsOwn) {
    // All four at once: no strength blocks another.
    for (const StrengthCase& s : kStrengths) s.play(*manager);
    ASSERT_EQ(Pulses(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const HapticPulse& pulse = Haptics::Recorded()[i];
        EXPECT_EQ(pulse.milliseconds, kStrengths[i].milliseconds) << kStrengths[i].name;
        EXPECT_EQ(pulse.amplitude, kStrengths[i].amplitude) << kStrengths[i].name;
        EXPECT_TRUE(pulse.cancel) << kStrengths[i].name;
    }
    EXPECT_FALSE(manager->extralightVibratoActive || manager->lightVibratoActive || manager->mediumVibratoActive ||
                 manager->heavyVibratoActive);
    // No frame has passed since the first round, so these four calls must add nothing.
    for (const StrengthCase& s : kStrengths) s.play(*manager);
    EXPECT_EQ(Pulses(), 4u) << "every strength is cooling down";
    // 12 frames of 1/60 s are exactly the 0.2 s cool-down; a frame more would hide a late release.
    Run(12);  // 0.2 s
    EXPECT_TRUE(manager->extralightVibratoActive && manager->lightVibratoActive && manager->mediumVibratoActive &&
                manager->heavyVibratoActive);
    for (const StrengthCase& s : kStrengths) s.play(*manager);
    EXPECT_EQ(Pulses(), 8u);
}

// The calls fall on frames 0, 2, 4, 6 and 8. The last comes 0.133 s after the first, still inside
// the 0.2 s. The loop ends on frame 10, and two more frames complete the cool-down.
TEST_F(VibrationTest, FiveBanknotesArrivingWithinOneCoolDownGiveOneMediumPulse) {
    for (int note = 0; note < 5; ++note) {
        manager->MediumVibration();
        Run(2);
    }
    EXPECT_EQ(Pulses(), 1u);
    Run(2);  // 0.2 s after the first
    manager->MediumVibration();
    EXPECT_EQ(Pulses(), 2u);
    manager->HeavyVibration();
    EXPECT_EQ(Pulses(), 3u) << "a medium cool-down does not hold back a heavy pulse";
}

TEST_F(VibrationTest, LightPulseWritesItsLogLine) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, const std::string& text) { lines.push_back(text); });
    manager->LightVibration();
    manager->LightVibration();  // cooling down: no pulse, no line
    // The sink holds a reference to the local lines, so it is removed before that vector goes out
    // of scope.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"ligth vib"});
}

TEST_F(VibrationTest, StoredToggleSilencesTheOneShotsButNotTheTriplePulse) {
    // A stored 1 means vibration is switched off.
    engine::Settings::SetInt("vibrationclose", 1);
    for (const StrengthCase& s : kStrengths) s.play(*manager);
    EXPECT_EQ(Pulses(), 0u);
    EXPECT_TRUE(manager->mediumVibratoActive) << "a silenced call starts no cool-down";

    // SetUp has already run a frame, so pulse times are compared relative to this moment, not to
    // zero.
    const double start = world.time().time;
    manager->MediumMultiVibration();
    Run(60);
    ASSERT_EQ(Pulses(), 3u);
    const double expected[] = {0.0, 0.33, 0.66};
    for (size_t i = 0; i < 3; ++i) {
        const HapticPulse& pulse = Haptics::Recorded()[i];
        EXPECT_EQ(pulse.milliseconds, 70);
        EXPECT_EQ(pulse.amplitude, 170);
        EXPECT_TRUE(pulse.cancel);
        // Waits end on frame boundaries: 0.33 s is 19.8 frames, so a pulse can come up to a frame
        // late.
        EXPECT_NEAR(pulse.time - start, expected[i], kFrame + 1e-6) << "pulse " << i;
    }
}

// MultiVibration is static and needs no manager, so the host here is a bare component. Its first
// pulse plays inside StartRoutine, before a frame runs. After 58 frames the third pulse is out but
// the routine is still in its closing wait, which is over by frame 60.
TEST_F(VibrationTest, TriplePulseRunByAnotherComponentEndsAThirdOfASecondAfterItsLastPulse) {
    auto* host = world.CreateObject("GameManager")->AddComponent<engine::Component>();
    const engine::RoutineHandle pulse = host->StartRoutine(VibratoManager::MultiVibration());
    EXPECT_EQ(Pulses(), 1u);
    Run(58);  // 0.967 s
    EXPECT_TRUE(pulse.Running());
    EXPECT_EQ(Pulses(), 3u);
    Run(2);  // 1.0 s
    EXPECT_FALSE(pulse.Running());
}

TEST_F(VibrationTest, HidingTheManagerMidCoolDownLeavesNoStrengthBlocked) {
    manager->MediumVibration();
    // Hiding and showing happen without a frame between them, so the cool-down cannot have run out
    // by itself. The second pulse proves that the switch restored the flag.
    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    EXPECT_TRUE(manager->mediumVibratoActive);
    manager->MediumVibration();
    EXPECT_EQ(Pulses(), 2u);
}

TEST_F(VibrationTest, InstanceNamesTheLiveManagerAndIsClearedWithIt) {
    EXPECT_EQ(VibratoManager::Instance, manager);
    world.Destroy(&manager->gameObject());
    world.Frame(kFrame);
    EXPECT_EQ(VibratoManager::Instance, nullptr);
}

TEST_F(VibrationTest, SettingsPanelToggleReachesTheVibrations) {
    GameObject* panel = world.CreateObject("SettingsManager");
    auto* settings = panel->AddComponent<SettingsManager>();
    world.Frame(kFrame);
    settings->VibrationCloser_Click();
    // A silenced call starts no cool-down, which is why the medium pulse below can play without
    // frames in between.
    manager->MediumVibration();
    EXPECT_EQ(Pulses(), 0u);
    settings->SoundCloser_Click();
    settings->MusicCloser_Click();
    settings->VibrationOpener_Click();
    manager->MediumVibration();
    EXPECT_EQ(Pulses(), 1u) << "sound and music switches do not silence vibration";
}
