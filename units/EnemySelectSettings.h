#pragma once
// Designer record of enemy pools; kept for the data, read by no rule.

#include <vector>

#include "engine/core/Registry.h"

struct EnemyTypes {
    std::vector<engine::Template> enemies;  ///< enemy templates of one pool
};

struct EnemySelectSettings {
    std::vector<EnemyTypes> _enemyPool;
};
