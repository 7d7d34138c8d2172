#pragma once
// The designer's enemy records: one per level (used modulo their number), rising from an easy
// first level, each with a boss in its last wave; and the record of the boss minions.

#include <vector>

#include "units/EnemiesSettings.h"

/// The level records, level index 0 first.
const std::vector<EnemiesSettings>& LevelEnemyRecords();
/// The kinds a boss brings as minions.
const EnemiesSettings& BossMinionRecord();
