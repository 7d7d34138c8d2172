#pragma once
// Designer record of one level's enemies: how many waves it has and, per enemy kind, its
// template, numbers, and the waves it comes in with their counts.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Registry.h"

/// One enemy kind of a level.
struct EnemyStruct {
    engine::Template enemyPrefab;               ///< the enemy object to create
    glm::vec2 enemyHealthRange{10.0f, 10.0f};  ///< (min, max) health before the factor
    float enemyDamage = 1.0f;                   ///< damage of one attack on a soldier
    float _attackCooldown = 1.0f;               ///< seconds between attacks on a soldier
    float moveSpeed = 1.0f;                     ///< walking speed, units per second before factors
    std::vector<int> chapters;                  ///< 1-based waves in which the kind comes
    std::vector<int> _count;                    ///< how many come in the wave at the same index
    bool isBoss = false;                        ///< spawned by the boss sequence, never queued
};

struct EnemiesSettings {
    int chapterCount = 1;                  ///< waves of the level; the last has index chapterCount - 1
    std::vector<EnemyStruct> enemyList;    ///< one entry per kind; the index is the kind id
    int healthFactorActivatorStep = 1;     ///< attempt from which enemy health is lowered
};
