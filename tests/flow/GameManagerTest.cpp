/*
 * Checks how a run is reset and how a level ends, from the fail or win call to the reloaded scene.
 * The first part fills the registered Globals fields with marker values and compares each one
 * after the reset against a table. The rest loads the main scene and steps time around the moments
 * when panels open, bars fill and the reload happens, usually looking just before and just after.
 * Level and wave indexes count from zero, while the labels count from one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "tests/flow/FlowTestWorld.h"

using flowtest::FlowTestWorld;

namespace {

// Every field ResetGlobalDatas touches, with the value it leaves.
const std::map<std::string, double> kResetValues = {
    {"enemyExtraSpeedFactor", 1.0}, {"bossActive", 0}, {"chapterEndActive", 0}, {"winFailActive", 0},
    {"gameActive", 0}, {"gameActive2", 0}, {"attackActive", 0},
    {"killCounter", 0}, {"itemBuyCounter", 0}, {"rerollCounter", 0}, {"chapterLevel", 0},
    {"moneyAmount", 0}, {"earnedMoney_inLevel", 0}, {"currentEnergy", 0}, {"maxHealthUpgradeValue", 0},
    {"energyEarnLevel", 0}, {"wallRegenLevel", 0}, {"energyRegenLevel", 0}, {"damageLevel", 0},
    {"criticalDamageLevel", 0}, {"criticalChanceLevel", 0}, {"maxHealthLevel", 0},
    {"weaponMaxHealthLevel", 0}, {"coinDropLevel", 0}, {"ballMoveSpeedLevel", 0}, {"itemLevelUpLevel", 0},
    {"cannonBallLevel", 0}, {"fireBallLevel", 0}, {"defenseLevel", 0}, {"luckLevel", 0}, {"dodgeLevel", 0},
    {"attackSpeedLevel", 0},
};

// Brings each field type down to a double so that one map can hold them all; a flag reads as 0 or
// 1. Text reads as 0.
double Read(const engine::SharedState::FieldRef& ref) {
    return std::visit(
        [](auto* value) -> double {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return 0.0;
            else
                return double(*value);
        },
        ref);
}

// Picks values that differ from what the reset leaves: 7 or 7.5 against 0 or 1 for numbers, and
// true against false for flags. A field that was reset can therefore be told from one left alone.
// Text is not changed.
void Dirty(const engine::SharedState::FieldRef& ref) {
    std::visit(
        [](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                *value = true;
            else if constexpr (std::is_same_v<T, int>)
                *value = 7;
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                *value = T(7.5);
        },
        ref);
}

}  // namespace

TEST(ResetGlobalDatas, ClearsExactlyTheRunPartAndKeepsTheRest) {
    Globals::ResetAllToDefaults();
    const auto& fields = engine::SharedState::All().at("Globals");
    for (const auto& [name, ref] : fields) Dirty(ref);
    std::map<std::string, double> before;
    // Taken after the fields are dirtied, so a surviving field is compared with its marker, such
    // as 7 for starAmount, and not with its default.
    for (const auto& [name, ref] : fields) before[name] = Read(ref);

    GameManager::ResetGlobalDatas();

    for (const auto& [name, ref] : fields) {
        // The check works both ways: a field in the table must hold the listed value, and one
        // outside it must be unchanged. Extending the reset to another field therefore needs a new
        // table row.
        auto reset = kResetValues.find(name);
        if (reset != kResetValues.end())
            EXPECT_DOUBLE_EQ(Read(ref), reset->second) << name << " should be reset";
        else
            EXPECT_DOUBLE_EQ(Read(ref), before[name]) << name << " should survive the reload";
    }
    // The ones players notice most.
    EXPECT_EQ(Globals::currentLevelIndex, 7);
    EXPECT_EQ(Globals::starAmount, 7);
    EXPECT_EQ(Globals::soulCount, 7);
    EXPECT_EQ(Globals::rerollUpgradeCounter, 7);
    EXPECT_TRUE(Globals::itemClickActive);
    EXPECT_TRUE(Globals::enemySpawnActive) << "a level failed mid-wave carries it into the next scene";
    // This test has no fixture to clean up after it, and the markers would otherwise stay in the
    // statics for later tests.
    Globals::ResetAllToDefaults();
}

class LevelEnd : public FlowTestWorld {};

TEST_F(LevelEnd, FailInTheFirstWaveFillsTheFailPanelAndReportsOnce) {
    // The stored index 4 is the fifth level, hence "LV5" on the panel and reason "5" in the event
    // below.
    engine::Settings::SetInt("level", 4);
    tuning.chapterCount_x_StarAmount = 3;
    LoadMainScene(3);
    ASSERT_EQ(Globals::currentLevelIndex, 4);
    Globals::gameActive = true;
    Globals::gameActive2 = true;
    UIManager* ui = UIManager::Instance;
    ASSERT_NE(ui, nullptr);
    MenuManager* menu = MenuManager::Instance;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->starPanel);
    ASSERT_TRUE(menu->moneyPanel);
    // During the run the money counter shows and the star counter does not.
    menu->starPanel->SetActive(false);
    menu->moneyPanel->SetActive(true);

    // The flags, labels, SDK event and counter swap are in place as soon as the call returns; only
    // the panel waits. The two counters were set the opposite way above, so the swap is seen to
    // come from here.
    GameManager::Instance->Fail();
    EXPECT_TRUE(Globals::winFailActive);
    EXPECT_FALSE(Globals::gameActive);
    EXPECT_FALSE(Globals::gameActive2);
    EXPECT_FALSE(Globals::itemClickActive);
    EXPECT_EQ(ui->fail_waveText->text, "Wave 1/3");
    EXPECT_EQ(ui->fail_LevelText->text, "LV5");
    ASSERT_EQ(SdkEvents("level_failed"), 1);
    const std::string& line = engine::PublisherSdk::Events().lines().back();
    EXPECT_NE(line.find("\"reason\":\"5\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"progress\":1"), std::string::npos) << line;
    EXPECT_TRUE(menu->starPanel->activeSelf());
    EXPECT_FALSE(menu->moneyPanel->activeSelf());

    // The panel opens at 1 s; its bar fills to 1/3 over the next second.
    Run(0.9f);
    EXPECT_FALSE(ui->failPanelGO->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(ui->failPanelGO->activeSelf());
    // With 3 stars per wave, a fail in the first wave gives 3, not the 9 that winning all three
    // waves would give.
    EXPECT_EQ(ui->priceAmount, 3);
    EXPECT_EQ(ui->earnedMoney_inLevelText_2->text, "3");
    Run(1.1f);
    EXPECT_NEAR(ui->failWaveProgress->value(), 1.0f / 3.0f, 1e-4f);

    // A later win changes nothing.
    GameManager::Instance->Win();
    // Longer than the two seconds or so a win needs to open its panel, so a late panel would show
    // up here.
    Run(2.5f);
    EXPECT_FALSE(ui->completePanelGO->activeSelf());
    EXPECT_EQ(SdkEvents("level_completed"), 0);
    EXPECT_EQ(SdkEvents("level_failed"), 1);
}

TEST_F(LevelEnd, EndVibrationPlaysThreePulsesEvenWhenVibrationIsOff) {
    engine::Settings::SetInt("vibrationclose", 1);
    LoadMainScene(3);
    // Cleared after the scene load, so only pulses played from the fail onwards are counted.
    engine::Haptics::ClearRecord();
    GameManager::Instance->Fail();
    Run(1.2f);
    int pulses = 0;
    for (const auto& pulse : engine::Haptics::Recorded())
        if (pulse.milliseconds == 70 && pulse.amplitude == 170) ++pulses;
    EXPECT_EQ(pulses, 3);
}

TEST_F(LevelEnd, WinPaysThePerWaveStarsTimesTheWaveCount) {
    tuning.chapterCount_x_StarAmount = 3;
    LoadMainScene(4);
    Globals::chapterLevel = 3;  // the last wave
    // The win label shows the index as it stands: the level played was index 0 and the raised
    // index 1 gives "LV1". The fail label has to add one, because a fail does not raise the index.
    Globals::currentLevelIndex = 1;  // already raised by the level end
    GameManager::Instance->Win();
    UIManager* ui = UIManager::Instance;
    EXPECT_EQ(ui->complete_waveText->text, "Wave 4/4");
    EXPECT_EQ(ui->complete_LevelText->text, "LV1");
    EXPECT_EQ(SdkEvents("level_completed"), 1);
    Run(1.9f);
    // The win panel opens about two seconds after the call: still closed at 1.9 s, open at 2.1 s.
    EXPECT_FALSE(ui->completePanelGO->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(ui->completePanelGO->activeSelf());
    // 3 stars per wave times 4 waves.
    EXPECT_EQ(ui->priceAmount, 12);
    EXPECT_EQ(ui->earnedMoney_inLevelText->text, "12");
    Run(1.1f);
    EXPECT_FLOAT_EQ(ui->completeWaveProgress->value(), 1.0f);
}

TEST_F(LevelEnd, NextPaysTheStarsOnceAndReloadsThreeSecondsLaterOnTheNextLevel) {
    tuning.chapterCount_x_StarAmount = 2;
    LoadMainScene(3);
    Globals::chapterLevel = 2;
    Globals::moneyAmount = 40;
    Globals::starAmount = 5;
    // Goes through the level end and not straight to Win, so the index is raised from 0 to 1 and
    // stored before the panel appears.
    LevelManager::Instance->LevelEnd();
    EXPECT_EQ(Globals::currentLevelIndex, 1);
    EXPECT_EQ(engine::Settings::GetInt("level"), 1);
    Run(2.1f);
    UIManager* ui = UIManager::Instance;
    ASSERT_TRUE(ui->completePanelGO->activeSelf());
    ASSERT_EQ(ui->priceAmount, 6);

    EXPECT_TRUE(ui->completeButton->Click());
    EXPECT_FALSE(ui->completeButton->interactable);
    EXPECT_FALSE(ui->completeButton->Click());  // non-interactable: no second payment
    ui->NextLevelButton();                      // nor through a direct call
    // The stars fly to their counter and are credited as each starts its flight.
    Run(0.7f);
    // 5 stars held plus 2 per wave times 3 waves make 11. The total is in the settings too, well
    // before the reload.
    EXPECT_EQ(Globals::starAmount, 11);
    EXPECT_EQ(engine::Settings::GetInt("starAmount"), 11);

    engine::World* w = world.get();
    // The reload destroys the old HUD, after which the raw pointer must not be used. The handle
    // turns false instead, which is how the moment of the reload is seen.
    const engine::Handle<UIManager> oldHud = ui;
    // 0.7 s have passed since the click, so this stops at 2.9 s with the old scene still there;
    // the next step reaches 3.1 s.
    Run(2.2f);
    EXPECT_TRUE(oldHud);
    Run(0.2f);
    // Reloaded: a new HUD, the run state cleared, the level advanced and the stars kept.
    EXPECT_FALSE(oldHud);
    EXPECT_NE(UIManager::Instance, nullptr);
    EXPECT_EQ(w->activeSceneName(), "MainScene");
    EXPECT_EQ(Globals::moneyAmount, 0);
    EXPECT_EQ(Globals::chapterLevel, 0);
    EXPECT_FALSE(Globals::winFailActive);
    EXPECT_EQ(Globals::starAmount, 11);
    // The level label is filled in a start step, which needs a frame in the new scene.
    Frames(1);
    EXPECT_EQ(Globals::currentLevelIndex, 1);
    EXPECT_EQ(LevelManager::Instance->levelText->text, "Level 2");
}

TEST_F(LevelEnd, RestartAfterAFailReplaysTheSameLevel) {
    engine::Settings::SetInt("level", 2);
    LoadMainScene(3);
    Globals::moneyAmount = 90;
    Globals::damageLevel = 3;
    GameManager::Instance->Fail();
    Run(1.1f);
    UIManager* ui = UIManager::Instance;
    ASSERT_TRUE(ui->failPanelGO->activeSelf());
    ui->failButton->Click();
    // Passes the three seconds between the click and the reload.
    Run(3.1f);
    Frames(1);
    // A fail leaves the index at 2, so the same level comes back as "Level 3" while the money and
    // upgrades of the run are gone.
    EXPECT_EQ(Globals::currentLevelIndex, 2);
    EXPECT_EQ(Globals::moneyAmount, 0);
    EXPECT_EQ(Globals::damageLevel, 0);
    EXPECT_EQ(LevelManager::Instance->levelText->text, "Level 3");
    EXPECT_FALSE(UIManager::Instance->failPanelGO->activeSelf());
}

TEST_F(LevelEnd, StartSetsTheFrameRateTarget) {
    // Set to another value before the load, so the 60 can only come from the scene starting.
    world->time().targetFrameRate = 30;
    LoadMainScene(3);
    EXPECT_EQ(world->time().targetFrameRate, 60);
}
