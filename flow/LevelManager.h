#pragma once
// The main scene's level manager. At start it settles the level (stored "level"), builds that
// level's background, shows the level label, reports the level start and opens the popups of
// items unlocked at this level. During play it decides how a wave ends: when the battle registry
// finds no enemy left, it either runs the wave-end sequence (soldiers cleared, board stopped,
// background slid, money reward, shop reopened) or, after the last wave, ends the level as won.
// Its start step runs before every other start step of the scene.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/LevelScriptable.h"
#include "flow/NewItemData.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class LevelBGSlide;
class PositionSetter;
class PuzzleArea;

class LevelManager : public Singleton<LevelManager> {
public:
    /// Start order of the level manager: before every other component.
    static constexpr int kStartPriority = -1000;
    /// Stored levels above this are impossible (a damaged or edited save) and read as absent.
    static constexpr int kMaxStoredLevel = 1000000;

    engine::Handle<engine::GameObject> levelBG;          ///< background of every level but the first
    engine::Handle<engine::GameObject> tutorialLevelBG;  ///< background of level index 0
    engine::Handle<LevelBGSlide> _levelBgSlide;          ///< found on the instantiated level template
    std::vector<NewItemData> newItemList;                ///< unlockable items, in popup order
    std::vector<engine::Handle<PuzzleArea>> puzzleAreaList;  ///< read by nothing
    engine::Handle<engine::GameObject> loadedLevel;      ///< the instantiated level template
    std::vector<LevelScriptable> level_set;              ///< level records; entry min(index, 2) is used
    LevelScriptable currentLevel_set;                    ///< the record picked at load
    engine::Handle<engine::Text> levelText;              ///< "Level N"
    engine::Handle<engine::Text> waveText;               ///< "Wave n/m"
    engine::Handle<engine::GameObject> wavePanelGO;      ///< panel holding the wave label
    engine::Handle<engine::Transform> uiModelParentTR, monsterCreateTR, monsterLastTR;  ///< unused
    std::vector<engine::Handle<engine::GameObject>> uiModelList;                       ///< unused
    std::vector<std::string> levelNameList;                                            ///< unused
    std::vector<engine::Handle<PositionSetter>> positionSetter;                        ///< unused
    int startLevelIndex = 0;      ///< designer override of the level index; 0: none
    int startChapterIndex = 0;    ///< designer override of the starting wave; 0: none
    bool cleanEnemyCheckActive = true;  ///< one-shot guard of the wave-end check
    bool levelEndCheck = true;          ///< one-shot guard of the level end
    bool chapterEndActive = true;       ///< one-shot guard of the wave-end sequence

    /// Settles the level and loads it (the start step calls it).
    void LevelInit();
    void LevelLoad();
    /// Opens the popup of every item unlocked at this level whose popup was never shown.
    void NewItemCheck();
    /// Called whenever an enemy leaves the battle: ends the wave (or the level) once it is cleared.
    void CleanEnemyCheck();
    /// One-shot wave-end test. A level without a wave record is held (logged once), never won.
    void FinishCheck();
    void ChapterEnd();
    void LevelEnd();
    /// Ends every enemy still listed and empties the list.
    void AllEnemyDeath();
    /// Shows the wave panel and the level background for the run (Start button).
    void PuzzleAreaCreate();

    /// Waves of the level (the spawner's record), 0 when there is none.
    int ChapterCountOfLevel() const;

    int StartPriority() const override { return kStartPriority; }
    void Start() override;

private:
    engine::Routine StartDelay();
    engine::Routine ChapterEndDelay();
    void ShowWaveText();

    bool missingRecordLogged_ = false;
};
