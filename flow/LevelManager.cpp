/*
 * Settles the level number from the settings, instantiates that level's background, then steps the
 * level from wave to wave. CleanEnemyCheck leads to FinishCheck, which either raises
 * Globals::chapterLevel and starts ChapterEndDelay through ChapterEnd, or calls LevelEnd. The
 * flags cleanEnemyCheckActive and chapterEndActive close while a wave end is running and reopen
 * together at the end of ChapterEndDelay. Other managers are looked up at each use, and a step
 * whose manager is absent is skipped.
 */
#include "flow/LevelManager.h"

#include <algorithm>

#include "board/Conveyor.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "flow/GameEventSystem.h"
#include "flow/GameManager.h"
#include "flow/Globals.h"
#include "flow/LevelBGSlide.h"
#include "flow/MenuManager.h"
#include "flow/MoneyManager.h"
#include "flow/UIManager.h"
#include "flow/WaveProgressManager.h"
#include "units/EnemiesSettings.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "uikit/Display.h"

using ui::SetText;
using ui::Show;

void LevelManager::Start() {
    engine::CheckRequired(*this, "LevelManager",
                          {{"levelBG", levelBG}, {"tutorialLevelBG", tutorialLevelBG}, {"levelText", levelText},
                           {"waveText", waveText}, {"wavePanelGO", wavePanelGO}});
    // The wave label and its panel stay blank and hidden until PuzzleAreaCreate fills and shows
    // them.
    SetText(waveText, "");
    Show(wavePanelGO, false);
    LevelInit();
}

void LevelManager::LevelInit() {
    // The override is stored as well, because LevelLoad reads "level" back and would otherwise
    // replace it with the old value. It therefore outlasts this session. An override of 3 shows as
    // "Level 4".
    if (startLevelIndex != 0) {
        Globals::currentLevelIndex = startLevelIndex;
        engine::Settings::SetInt("level", startLevelIndex);
    }
    StartRoutine(StartDelay());
    LevelLoad();
}

engine::Routine LevelManager::StartDelay() {
    co_await engine::WaitForSeconds(2.0);
    // The wave is 0-based, so a value of 3 makes the fourth wave current.
    if (startChapterIndex != 0) Globals::chapterLevel = startChapterIndex;
}

void LevelManager::LevelLoad() {
    // Two separate numbers are stored: "levelIndex" feeds Globals::currentLevel, while "level"
    // further down feeds Globals::currentLevelIndex, which picks the record and the label.
    const int storedLevelIndex = engine::Settings::GetIntInRange("levelIndex", 0, 0, kMaxStoredLevel);
    if (storedLevelIndex != 0) {
        Globals::currentLevel = storedLevelIndex;
        SetText(levelText, std::to_string(storedLevelIndex));
    } else {
        engine::Settings::SetInt("levelIndex", Globals::currentLevel);
    }

    const int storedLevel = engine::Settings::GetIntInRange("level", 0, 0, kMaxStoredLevel);
    // Zero means nothing usable is stored, and Globals::currentLevelIndex then keeps the value it
    // already has.
    if (storedLevel != 0) {
        engine::Log::Info(storedLevel);
        Globals::currentLevelIndex = storedLevel;
    }

    SetText(levelText, "Level " + std::to_string(Globals::currentLevelIndex + 1));

    // Levels 0 and 1 have their own records; every later level uses the third. A shorter list
    // falls back to its last record instead of reading past its end.
    if (level_set.empty()) {
        engine::Log::Error("LevelManager: no level records");
    } else {
        // Level index 7 gives 2; if the list holds just two records, the check below lowers that
        // to 1.
        size_t index = size_t(std::clamp(Globals::currentLevelIndex, 0, 2));
        if (index >= level_set.size()) {
            engine::Log::Warning("LevelManager: level record ", index, " missing, using ", level_set.size() - 1);
            index = level_set.size() - 1;
        }
        currentLevel_set = level_set[index];
        if (engine::GameObject* level = world().Instantiate(currentLevel_set.levelPrefab)) {
            loadedLevel = level;
            _levelBgSlide = level->GetComponentInChildren<LevelBGSlide>(true);
        }
    }

    if (GameManager* game = GameManager::Need("LevelManager.LevelLoad")) game->LevelStartEvent(Globals::currentLevelIndex + 1);
    NewItemCheck();
}

void LevelManager::NewItemCheck() {
    // The popups may change the list's owner; walk a copy.
    const std::vector<NewItemData> items = newItemList;
    for (const NewItemData& item : items) {
        // An item with levels 2 qualifies from level index 2 on. Its key is set to 1 before the
        // popup opens, so later loads skip it.
        if (Globals::currentLevelIndex >= item.levels && engine::Settings::GetInt(item.itemID_Name, 0) == 0) {
            engine::Settings::SetInt(item.itemID_Name, 1);
            if (MenuManager* menu = MenuManager::Need("LevelManager.NewItemCheck")) menu->NewItemsPopupOpen(item);
        }
    }
    Globals::openedActive = true;
}

int LevelManager::ChapterCountOfLevel() const {
    const EnemySpawners* spawners = EnemySpawners::Need("LevelManager.ChapterCountOfLevel");
    if (!spawners || !spawners->enemySettings) return 0;
    return spawners->enemySettings->chapterCount;
}

void LevelManager::CleanEnemyCheck() {
    // A level already won or lost has no wave left to end.
    if (Globals::winFailActive) return;
    // A handle that no longer resolves does not hold the wave; one live enemy is enough to return.
    if (const PlayerManager* registry = PlayerManager::Need("LevelManager.CleanEnemyCheck")) {
        for (const auto& enemy : registry->enemyList)
            if (enemy) return;
    }
    // Enemies still queued or a boss still due keep the wave going.
    if (const EnemySpawners* spawners = EnemySpawners::Need("LevelManager.CleanEnemyCheck"))
        if (!spawners->SpawningDone()) return;
    FinishCheck();
    // Cleared even when FinishCheck returned early.
    Globals::bossActive = false;
}

void LevelManager::FinishCheck() {
    // Further calls can arrive while a wave end is still running. They stop here, so one cleared
    // wave advances chapterLevel by one step only.
    if (!cleanEnemyCheckActive) return;
    const int chapterCount = ChapterCountOfLevel();
    if (chapterCount <= 0) {
        // Without a record of its waves the level cannot tell its last wave: it is held rather
        // than counted (and stored) as won.
        if (!missingRecordLogged_)
            engine::Log::Error("LevelManager: the level's enemy record is missing or has no waves; the level is held");
        // No guard has been closed yet, so a later call tests again and can end the wave if a
        // record is present by then.
        missingRecordLogged_ = true;
        return;
    }
    Globals::enemySpawnActive = false;
    cleanEnemyCheckActive = false;
    engine::Log::Info("finishcheck");
    Globals::waveLevel = 0;

    // With 5 waves, chapterLevel 0 to 3 moves on to the next wave, and 4 ends the level.
    if (Globals::chapterLevel < chapterCount - 1) {
        Globals::chapterLevel += 1;
        // Keeps the highest wave index reached, per level: reaching the third wave of level index
        // 1 stores 2 under "bestscore1", and a shorter run later does not lower it.
        const std::string key = "bestscore" + std::to_string(Globals::currentLevelIndex);
        if (engine::Settings::GetInt(key, 0) < Globals::chapterLevel) engine::Settings::SetInt(key, Globals::chapterLevel);
        ChapterEnd();
    } else if (levelEndCheck) {
        levelEndCheck = false;
        LevelEnd();
    }
}

void LevelManager::ChapterEnd() {
    // From the first wave end on, level index 0 also shows levelBG, which PuzzleAreaCreate had
    // hidden.
    Show(tutorialLevelBG, false);
    Show(levelBG, true);
    engine::Log::Info("Chapter End");
    if (chapterEndActive) {
        chapterEndActive = false;
        StartRoutine(ChapterEndDelay());
    }
}

void LevelManager::ShowWaveText() {
    SetText(waveText, "Wave " + std::to_string(Globals::chapterLevel + 1) + "/" + std::to_string(ChapterCountOfLevel()));
}

engine::Routine LevelManager::ChapterEndDelay() {
    // FinishCheck has already raised chapterLevel, so the slide, the label, the bar and the boss
    // test below all refer to the coming wave.
    if (LevelBGSlide* slide = _levelBgSlide) slide->LevelBG_Slide();

    PlayerManager* registry = PlayerManager::Need("LevelManager.ChapterEndDelay");
    PlayerController* base = PlayerController::Need("LevelManager.ChapterEndDelay");
    if (registry) registry->KillEmAllOfSoldier();
    if (SlotsManagement* board = SlotsManagement::Need("LevelManager.ChapterEndDelay")) board->AllItemStop();
    if (ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Need("LevelManager.ChapterEndDelay")) shop->OpenItemSelectPanel();
    if (base)
        if (Conveyor* conveyor = base->_conveyor) conveyor->ConveyorAnim(false);

    if (registry) Show(registry->enemyCountPanelGO, false);
    if (base) Show(base->healthBarGO, false);

    ShowWaveText();
    if (WaveProgressManager* bar = WaveProgressManager::Need("LevelManager.ChapterEndDelay")) bar->SetWaveLevelSize();

    // Per-wave money minus the items placed on the board; none when that is 0 or less.
    const int perWave = base && base->_playerSettings ? base->_playerSettings->chapterPerMoney : 0;
    // With 20 money per wave and 6 entries in allItemSlot, the reward is 14.
    const int placed = SlotsManagement::Need("LevelManager.ChapterEndDelay") ? int(SlotsManagement::Instance->allItemSlot.size()) : 0;
    if (MoneyManager* money = MoneyManager::Need("LevelManager.ChapterEndDelay")) money->MoneyCreateUIPosToWorld(perWave - placed, 1, true, false);

    if (UIManager* ui = UIManager::Need("LevelManager.ChapterEndDelay")) {
        const int chapterCount = ChapterCountOfLevel();
        // Of 5 waves, chapterLevel 4 means the last one is next, so the boss text replaces the
        // wave-complete text. Level index 0 shows neither at that point.
        if (chapterCount != Globals::chapterLevel + 1)
            Show(ui->waveCompleteTextGO, true);
        else if (Globals::currentLevelIndex >= 1)
            Show(ui->bossComingTextGO, true);
    }

    co_await engine::WaitForSeconds(0.25);
    // Looked up again because the registry may have gone during the wait.
    if (PlayerManager* later = PlayerManager::Need("LevelManager.ChapterEndDelay")) later->KillEmAllFurniture();

    co_await engine::WaitForSeconds(2.0);
    // Reopened 2.25 s of waiting after the sequence began. Without both flags the next wave could
    // be cleared but never ended.
    chapterEndActive = true;
    cleanEnemyCheckActive = true;
}

void LevelManager::LevelEnd() {
    if (PlayerManager* registry = PlayerManager::Need("LevelManager.LevelEnd")) registry->KillEmAllOfSoldier();
    if (SlotsManagement* board = SlotsManagement::Need("LevelManager.LevelEnd")) board->AllItemStop();
    // A death can lead back to CleanEnemyCheck; FinishCheck has already closed its guard, so the
    // level does not end twice.
    AllEnemyDeath();
    // Raised and stored before Win, so a reload of the scene finds the next level.
    Globals::currentLevelIndex += 1;
    engine::Settings::SetInt("level", Globals::currentLevelIndex);
    if (GameManager* game = GameManager::Need("LevelManager.LevelEnd")) game->Win();
    GameEventSystem::GunStopEvent();
}

void LevelManager::AllEnemyDeath() {
    PlayerManager* registry = PlayerManager::Need("LevelManager.AllEnemyDeath");
    if (!registry) return;
    // EnemyDeath may take entries out of the list: walk a copy.
    const auto enemies = registry->enemyList;
    for (const auto& entry : enemies)
        if (Enemy* enemy = entry.Get()) enemy->EnemyDeath(false);
    if (PlayerManager* still = PlayerManager::Need("LevelManager.AllEnemyDeath")) still->enemyList.clear();
}

void LevelManager::PuzzleAreaCreate() {
    Show(wavePanelGO, true);
    ShowWaveText();
    if (Globals::currentLevelIndex != 0) {
        Show(tutorialLevelBG, false);
        Show(levelBG, true);
    } else {
        Show(tutorialLevelBG, true);
        Show(levelBG, false);
    }
    // The wave bar is laid out for this level's wave count when the run starts.
    if (WaveProgressManager* bar = WaveProgressManager::Need("LevelManager.PuzzleAreaCreate")) {
        // The bar is set up with the wave count first, then sized for the current wave;
        // ChapterEndDelay repeats only the sizing.
        bar->WaveProgressStart(ChapterCountOfLevel());
        bar->SetWaveLevelSize();
    }
}
