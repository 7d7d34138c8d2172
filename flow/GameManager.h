#pragma once
// Ends a level exactly once, as won (after the last wave) or lost (when the wall falls): stops
// the board and every unit, plays the end vibration, fills and opens the win or fail panel and
// reports the result to the publisher SDK. Also reports the level start, clears the run part of
// Globals and reloads the scene for Next and Restart. Sets the 60 fps target at start.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

class GameManager : public Singleton<GameManager> {
public:
    /// The level is won (once per scene; a later Win or Fail does nothing).
    void Win();
    /// The level is lost (once per scene).
    void Fail();
    /// Publisher SDK: level started, `levelIndex` as level id (the 1-based level number).
    void LevelStartEvent(int levelIndex);
    /// Publisher SDK: level completed.
    void LevelCompletedEvent();
    /// Publisher SDK: level failed; reason = `levelIndex` as text, completion = `chapterIndex`.
    void LevelFailEvent(int levelIndex, int chapterIndex);
    /// Clears the run state and reloads the active scene (Next).
    void OnNextLevel();
    /// Clears the run state and reloads the active scene (Restart).
    void OnLevelRestart();
    /// Clears exactly the run part of Globals (see the .cpp).
    static void ResetGlobalDatas();
    /// Does nothing.
    void SaveGlobalDatas();

    void Start() override;

private:
    /// Steps shared by Win and Fail; false when the level was already over.
    bool EndLevel();
    engine::Routine WinProgress();
    engine::Routine FailProgress();
    void ReloadScene();
};
