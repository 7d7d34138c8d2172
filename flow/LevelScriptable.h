#pragma once
// Designer record of one level: the template of its background (the only field the game
// reads), plus wave and enemy data kept for the designers.

#include <vector>

#include "engine/core/Registry.h"
#include "flow/ChapterCount.h"
#include "units/EnemyType.h"

struct LevelScriptable {
    float levelIndex = 5.0f;                ///< unused
    engine::Template levelPrefab;           ///< background template; carries a LevelBGSlide
    std::vector<ChapterCount> chapters;     ///< unused
    std::vector<EnemyType> enemyPool;       ///< unused
    bool isThereBoss = false;               ///< unused
    int handLevel = 0;                      ///< unused

    float _levelIndex() const { return levelIndex; }
    const engine::Template& _levelPrefab() const { return levelPrefab; }
};
