#pragma once
// Shared set-up of the battle-unit tests: a fresh world with memory settings, default Globals and
// empty static events, a 1080 x 1920 screen, frame stepping at 60 fps, and small builders for
// the pieces a rule needs (a base with its wall, an enemy from its template, a registry, a
// spawner with spawn points).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelRecords.h"
#include "content/units/EnemyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "units/AIHealthController.h"
#include "units/EnemiesSettings.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"
#include "units/SpawnPoint.h"
#include "tests/support/GameTestWorld.h"

namespace unitstest {

using gametest::kFrame;

/// A seed whose first draw of RangeInclusive(1, 100) is `value`.
inline uint64_t SeedForFirstPercent(int value) {
    for (uint64_t seed = 1; seed < 100000; ++seed) {
        engine::Random probe(seed);
        if (probe.RangeInclusive(1, 100) == value) return seed;
    }
    return 0;
}

class UnitsTestWorld : public gametest::GameTestWorld {
protected:
    /// The unit tests build only the managers a rule needs, each with only the fields it reads.
    void SetUp() override {
        GameTestWorld::SetUp();
        AllowMissingWiring();
    }

    /// Opens the battle gate (a run and a battle live, the level not over).
    static void OpenGate() {
        Globals::gameActive = true;
        Globals::gameActive2 = true;
        Globals::winFailActive = false;
    }

    /// The level manager with the game's level records, on its own object.
    LevelManager* MakeLevelManager() {
        LevelManager* level = world->CreateObject("Level")->AddComponent<LevelManager>();
        level->level_set = content::LevelRecords();
        return level;
    }

    /// The battle registry on its own object.
    PlayerManager* MakeRegistry() { return world->CreateObject("Registry")->AddComponent<PlayerManager>(); }

    /// A base at the origin: the wall's health (maximum `wallHealth`, no bars), the hero, and
    /// one follow position per lane at x = 0.
    PlayerController* MakeBase(float wallHealth = 100.0f, int lanes = 3) {
        engine::GameObject* object = world->CreateObject("Base");
        base = object->AddComponent<PlayerController>();
        hero = object->AddComponent<Player>();
        wall = object->AddComponent<PlayerHealthController>();
        wall->maxHealth = wallHealth;
        wall->regenPeriod = 1.0f;
        wall->regenReactiveTime = 2.0f;
        wallSprite = world->CreateObject("WallSprite", &object->transform())->AddComponent<engine::ShapeRenderer>();
        wall->wallSprite = wallSprite;
        base->playerHealthController = wall;
        base->_playerSettings = &tuning;
        hero->_playerSettings = &tuning;
        for (int lane = 0; lane < lanes; ++lane) {
            engine::GameObject* follow = world->CreateObject("Follow" + std::to_string(lane));
            follow->transform().SetPosition({0.0f, float(lane) * 2.0f, 0.0f});
            base->followPosParentList.emplace_back(&follow->transform());
        }
        engine::GameObject* bossFollow = world->CreateObject("BossFollow");
        bossFollow->transform().SetPosition({0.0f, 2.0f, 0.0f});
        base->followBossPos = &bossFollow->transform();
        return base;
    }

    /// An enemy from its template at `position`, with its numbers written as the spawner does.
    Enemy* MakeEnemy(glm::vec3 position, float health = 50.0f, EnemyType type = EnemyType::Duck_Standard,
                     engine::Transform* follow = nullptr) {
        engine::GameObject* made = world->Instantiate(EnemyTemplateName(type), position);
        Enemy* enemy = made->GetComponent<Enemy>();
        enemy->GetComponent<AIHealthController>()->maxHealth = health;
        enemy->normalMoveSpeed = 1.0f;
        enemy->followPosTR = follow;
        return enemy;
    }

    /// A spawner with `points` spawn points at x = 10, each feeding lane i modulo the base's lanes.
    EnemySpawners* MakeSpawner(int points = 3) {
        spawner = world->CreateObject("Spawner")->AddComponent<EnemySpawners>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = world->CreateObject("SpawnPoint" + std::to_string(i));
            point->transform().SetPosition({10.0f, float(i) * 2.0f, 0.0f});
            point->AddComponent<SpawnPoint>()->pointID = i % 3;
            spawner->spawnPoint_Tr_List.emplace_back(&point->transform());
        }
        return spawner;
    }

    /// A kind of a level record.
    static EnemyStruct Kind(std::vector<int> chapters, std::vector<int> counts, float health = 100.0f,
                            bool boss = false, EnemyType type = EnemyType::Duck_Standard) {
        EnemyStruct kind;
        kind.enemyPrefab = EnemyTemplateName(type);
        kind.enemyHealthRange = {health, health};
        kind.enemyDamage = 10.0f;
        kind._attackCooldown = 1.0f;
        kind.moveSpeed = 1.0f;
        kind.chapters = std::move(chapters);
        kind._count = std::move(counts);
        kind.isBoss = boss;
        return kind;
    }

    PlayersSettings tuning;
    PlayerController* base = nullptr;
    Player* hero = nullptr;
    PlayerHealthController* wall = nullptr;
    engine::ShapeRenderer* wallSprite = nullptr;
    EnemySpawners* spawner = nullptr;
};

}  // namespace unitstest
