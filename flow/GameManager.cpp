/*
 * Ends a level once, as won or lost, then shows the result and finally restarts the scene. Win and
 * Fail both pass through EndLevel, which stops play and sets the global flags, and then fill the
 * result texts, start a delayed panel coroutine and report the result. The restart calls clear the
 * run's global state and reload the active scene. Other managers are looked up at each use, and a
 * missing one skips just its own part.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <string>

#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "units/PlayerManager.h"
#include "uikit/Display.h"

using ui::SetText;

void GameManager::Start() { world().time().targetFrameRate = 60; }

// Returns true only for the first end of a level. A win and a loss in the same frame therefore
// give one result, the one that came first, because the second caller sees winFailActive and
// leaves.
bool GameManager::EndLevel() {
    if (Globals::winFailActive) return false;
    Globals::itemClickActive = false;
    if (SlotsManagement* board = SlotsManagement::Need("GameManager.EndLevel")) board->AllItemStop();
    if (PlayerManager* registry = PlayerManager::Need("GameManager.EndLevel")) {
        registry->KillEmAllOfSoldier();
        // Started on the registry, so the gradual removal of the enemies belongs to that component
        // and not to this one.
        registry->StartRoutine(registry->KillEmAllOfEnemySmooth());
    }
    // The end pulse runs here, so it plays whether or not the haptics manager exists.
    StartRoutine(VibratoManager::MultiVibration());
    if (MenuManager* menu = MenuManager::Need("GameManager.EndLevel")) {
        if (engine::GameObject* stars = menu->starPanel) stars->SetActive(true);
        if (engine::GameObject* money = menu->moneyPanel) money->SetActive(false);
    }
    // These flags change after the board and the units have been stopped, so the calls above still
    // run with the level marked as active. Once set, they also hold back the energy refills.
    Globals::winFailActive = true;
    Globals::gameActive = false;
    Globals::gameActive2 = false;
    return true;
}

void GameManager::Win() {
    if (!EndLevel()) return;
    // Without a level manager the count falls back to 0 and the text reads Wave 0/0.
    const int waves = LevelManager::Need("GameManager.Win") ? LevelManager::Instance->ChapterCountOfLevel() : 0;
    if (UIManager* ui = UIManager::Need("GameManager.Win")) {
        SetText(ui->complete_waveText, "Wave " + std::to_string(waves) + "/" + std::to_string(waves));
        SetText(ui->complete_LevelText, "LV" + std::to_string(Globals::currentLevelIndex));
        ui->OweEndReward();  // owed from now on, also if the game closes before the panel opens
    }
    // The coroutine only drives the panel; the completion is reported right away, without waiting
    // for it.
    StartRoutine(WinProgress());
    LevelCompletedEvent();
}

void GameManager::Fail() {
    if (!EndLevel()) return;
    const int waves = LevelManager::Need("GameManager.Fail") ? LevelManager::Instance->ChapterCountOfLevel() : 0;
    if (UIManager* ui = UIManager::Need("GameManager.Fail")) {
        // The wave index counts from 0, so index 1 in a level of 5 waves shows Wave 2/5.
        SetText(ui->fail_waveText, "Wave " + std::to_string(Globals::chapterLevel + 1) + "/" + std::to_string(waves));
        SetText(ui->fail_LevelText, "LV" + std::to_string(Globals::currentLevelIndex + 1));
        ui->OweEndReward();
    }
    StartRoutine(FailProgress());
    LevelFailEvent(Globals::currentLevelIndex + 1, Globals::chapterLevel + 1);
}

engine::Routine GameManager::WinProgress() {
    // The delay leaves the end of the battle in view before the panel covers it.
    co_await engine::WaitForSeconds(2.0);
    if (UIManager* ui = UIManager::Need("GameManager.WinProgress")) ui->WinPanelOpen();
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += world().deltaTime();
        // The manager is looked up again each frame, since it may be gone after a wait. The clamp
        // is needed because the last step can carry the counter past 1.
        if (UIManager* ui = UIManager::Need("GameManager.WinProgress"))
            if (engine::Slider* bar = ui->completeWaveProgress) bar->SetValue(std::clamp(counter, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

engine::Routine GameManager::FailProgress() {
    co_await engine::WaitForSeconds(1.0);
    if (UIManager* ui = UIManager::Need("GameManager.FailProgress")) ui->FailPanelOpen();
    const int waves = LevelManager::Need("GameManager.FailProgress") ? LevelManager::Instance->ChapterCountOfLevel() : 0;
    // A level without waves shows a full bar instead of dividing by zero.
    const float reached =
        waves > 0 ? std::clamp(float(Globals::chapterLevel + 1) / float(waves), 0.0f, 1.0f) : 1.0f;
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += world().deltaTime();
        if (UIManager* ui = UIManager::Need("GameManager.FailProgress"))
            if (engine::Slider* bar = ui->failWaveProgress) bar->SetValue(std::clamp(counter, 0.0f, 1.0f) * reached);
        co_await engine::NextFrame{};
    }
}

void GameManager::LevelStartEvent(int levelIndex) { engine::PublisherSdk::LevelStarted(levelIndex); }

void GameManager::LevelCompletedEvent() { engine::PublisherSdk::LevelCompleted(); }

void GameManager::LevelFailEvent(int levelIndex, int chapterIndex) {
    // The SDK call takes the level as text and the wave as a float; both arrive here already
    // counted from 1.
    engine::PublisherSdk::LevelFailed(std::to_string(levelIndex), float(chapterIndex));
}

// Does the same as a restart: neither call changes currentLevelIndex, so the reloaded scene plays
// whatever level that index holds by then.
void GameManager::OnNextLevel() {
    // The reset comes before the reload, so the new scene's objects start from cleared values.
    ResetGlobalDatas();
    ReloadScene();
}

void GameManager::OnLevelRestart() {
    ResetGlobalDatas();
    ReloadScene();
}

void GameManager::ReloadScene() { world().LoadScene(world().activeSceneName()); }

void GameManager::SaveGlobalDatas() {}

// Globals survive a scene load, so state that belongs to one run has to be put back by hand here;
// a new field of that kind needs its own line. The level index is left alone on purpose of
// progress, as it must outlast the run.
void GameManager::ResetGlobalDatas() {
    Globals::enemyExtraSpeedFactor = 1.0f;
    Globals::bossActive = false;
    Globals::chapterEndActive = false;
    Globals::winFailActive = false;
    Globals::gameActive = false;
    Globals::gameActive2 = false;
    Globals::attackActive = false;
    Globals::killCounter = 0;
    Globals::itemBuyCounter = 0;
    Globals::rerollCounter = 0;
    Globals::chapterLevel = 0;
    Globals::moneyAmount = 0;
    Globals::earnedMoney_inLevel = 0;
    // The wallet is global and would carry over, whereas the shop's purchase count is a member and
    // starts again with the reloaded scene.
    Globals::currentEnergy = 0.0f;
    Globals::maxHealthUpgradeValue = 0.0f;

    Globals::energyEarnLevel = 0;
    Globals::wallRegenLevel = 0;
    Globals::energyRegenLevel = 0;
    Globals::damageLevel = 0;
    Globals::criticalDamageLevel = 0;
    Globals::criticalChanceLevel = 0;
    Globals::maxHealthLevel = 0;
    Globals::weaponMaxHealthLevel = 0;
    Globals::coinDropLevel = 0;
    Globals::ballMoveSpeedLevel = 0;
    Globals::itemLevelUpLevel = 0;
    Globals::cannonBallLevel = 0;
    Globals::fireBallLevel = 0;
    Globals::defenseLevel = 0;
    Globals::luckLevel = 0;
    Globals::dodgeLevel = 0;
    Globals::attackSpeedLevel = 0;
}
