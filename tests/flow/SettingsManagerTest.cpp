/*
 * Exercises the settings panel over an in-memory store: the stored flags, the button pairs that
 * mirror them and the timed closing of the panel. The fixture wires a manager to plain objects;
 * tests call its click methods and read back the store and the active flags. A stored 1 means off
 * and shows the opener, at the even index of its pair, while 0 means on and shows the closer.
 * Choices that start-up should pick up must be stored before Build, which activates the manager
 * and runs a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/settings/Settings.h"
#include "flow/SettingsManager.h"

using engine::GameObject;
using engine::Settings;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SettingsPanelTest : ::testing::Test {
    // The in-memory store keeps the tests away from choices saved on disk.
    void SetUp() override { Settings::UseMemory(); }

    /// The panel as the main scene builds it: a settings button, the panel with its animator
    /// and three pairs of toggle buttons, and the manager on an object of its own.
    void Build() {
        button = world.CreateObject("SettingsButton");
        panel = world.CreateObject("SettingsPanel");
        animator = panel->AddComponent<engine::Animator>();
        for (int i = 0; i < 6; ++i) pair[i] = world.CreateObject("toggle" + std::to_string(i), &panel->transform());
        panel->SetActive(false);
        GameObject* holder = world.CreateObject("SettingsManager");
        // Activated only after the fields are set, so the manager's hooks never see a half-wired
        // panel.
        holder->SetActive(false);
        manager = holder->AddComponent<SettingsManager>();
        manager->panelAnimator = animator;
        manager->settingsButtonGO = button;
        manager->settingsPanelGO = panel;
        manager->vibButtonOpener = pair[0], manager->vibButtonCloser = pair[1];
        manager->soundButtonOpener = pair[2], manager->soundButtonCloser = pair[3];
        manager->musicButtonOpener = pair[4], manager->musicButtonCloser = pair[5];
        holder->SetActive(true);
        // One frame lets the manager's start-up apply the stored choices before the test goes on.
        world.Frame(kFrame);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }

    World world;
    GameObject* button = nullptr;
    GameObject* panel = nullptr;
    GameObject* pair[6] = {};
    engine::Animator* animator = nullptr;
    SettingsManager* manager = nullptr;
};

struct ToggleCase {
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*click)(SettingsManager&);
    const char* key;
    int stored;
    int shown;   // index into pair
    int hidden;
};
const ToggleCase kToggles[] = {
    {[](SettingsManager& m) { m.VibrationOpener_Click(); }, "vibrationclose", 0, 1, 0},
    {[](SettingsManager& m) { m.VibrationCloser_Click(); }, "vibrationclose", 1, 0, 1},
    {[](SettingsManager& m) { m.SoundOpener_Click(); }, "soundclose", 0, 3, 2},
    {[](SettingsManager& m) { m.SoundCloser_Click(); }, "soundclose", 1, 2, 3},
    {[](SettingsManager& m) { m.MusicOpener_Click(); }, "musicclose", 0, 5, 4},
    {[](SettingsManager& m) { m.MusicCloser_Click(); }, "musicclose", 1, 4, 5},
};

}  // namespace

TEST_F(SettingsPanelTest, StartReappliesTheStoredChoicesToTheButtons) {
    Settings::SetInt("vibrationclose", 1);
    Settings::SetInt("musicclose", 7);  // anything but 0 means off
    Build();
    EXPECT_TRUE(pair[0]->activeSelf() && !pair[1]->activeSelf()) << "vibration off: its turn-on button shows";
    EXPECT_TRUE(!pair[2]->activeSelf() && pair[3]->activeSelf()) << "sound on: its turn-off button shows";
    EXPECT_TRUE(pair[4]->activeSelf() && !pair[5]->activeSelf());
    EXPECT_EQ(Settings::GetInt("vibrationclose", -1), 1);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Settings::GetInt("soundclose", -1), 0) << "stored again";
    // The 7 stored above has been written back as 1.
    EXPECT_EQ(Settings::GetInt("musicclose", -1), 1);
}

TEST_F(SettingsPanelTest, EachToggleStoresItsKeyAtOnceAndSwapsItsPair) {
    Build();
    // Each opener row is followed by the closer row of the same key, so the loop leaves all three
    // keys at 1. The checks after it rely on that.
    for (const ToggleCase& c : kToggles) {
        c.click(*manager);
        EXPECT_EQ(Settings::GetInt(c.key, -1), c.stored) << c.key;
        EXPECT_TRUE(pair[c.shown]->activeSelf()) << c.key << " " << c.stored;
        EXPECT_FALSE(pair[c.hidden]->activeSelf()) << c.key << " " << c.stored;
    }
    // A toggle touches only its own pair.
    manager->SoundCloser_Click();
    EXPECT_EQ(Settings::GetInt("vibrationclose", -1), 1);
    EXPECT_EQ(Settings::GetInt("musicclose", -1), 1);
}

TEST_F(SettingsPanelTest, OpenShowsThePanelAndCloseHidesItAfterTheCloseAnimation) {
    Build();
    manager->SettingsOpen_Click();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    Run(5);
    manager->SettingsClose_Click();
    Run(1);
    // Must be an ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(animator->firedTriggers().empty());
    EXPECT_EQ(animator->firedTriggers().back(), "close");
    Run(58);  // 0.98 s after the click
    EXPECT_TRUE(panel->activeSelf());
    // The 60th frame since the click completes one second, and only then do the panel and the
    // button swap.
    Run(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(SettingsPanelTest, ChoicesSurviveARebuiltScene) {
    Build();
    manager->VibrationCloser_Click();
    manager->MusicCloser_Click();
    World next;  // a fresh scene over the same store
    GameObject* holder = next.CreateObject("SettingsManager");
    holder->SetActive(false);
    // Only the vibration pair is wired here; the other two choices are checked through the store
    // alone.
    auto* again = holder->AddComponent<SettingsManager>();
    GameObject* opener = next.CreateObject("vibOn");
    GameObject* closer = next.CreateObject("vibOff");
    again->vibButtonOpener = opener;
    again->vibButtonCloser = closer;
    holder->SetActive(true);
    next.Frame(kFrame);
    EXPECT_TRUE(opener->activeSelf());
    EXPECT_FALSE(closer->activeSelf());
    EXPECT_EQ(Settings::GetInt("musicclose", -1), 1);
    // No click touched the sound choice, so this 0 is the default that start-up wrote.
    EXPECT_EQ(Settings::GetInt("soundclose", -1), 0);
}
