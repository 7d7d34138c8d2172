#pragma once
// Set-up shared by the battle benchmarks: the main scene in its first battle, and a fixed crowd
// of enemies of mixed kinds spread over the lanes' far half, walking slowly toward the wall.

#include <memory>

#include "content/units/EnemyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"

namespace benchsetup {

constexpr float kFrame = 1.0f / 60.0f;

/// A fresh world with the main scene, the run started and the first battle begun.
inline std::unique_ptr<engine::World> StartedBattle() {
    engine::Settings::UseMemory();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
    engine::Input::SetScreenSize({1080, 1920});
    auto world = std::make_unique<engine::World>();
    world->LoadSceneNow("MainScene");
    world->Frame(kFrame);
    MenuManager::Instance->Start_Button();
    UIManager::Instance->BattleButtonClick();
    return world;
}

/// Places `count` enemies (kinds in turn) along the lanes from 2.6 to 5.4 units in front of the
/// wall, a little apart across them, each with `maxHealth` points and a walk slow enough (0.1)
/// that nobody reaches the wall within a run.
inline void AddEnemies(engine::World& world, int count, float maxHealth) {
    PlayerController* base = PlayerController::Instance;
    PlayerManager* registry = PlayerManager::Instance;
    EnemySpawners* spawner = EnemySpawners::Instance;
    const int lanes = int(base->followPosParentList.size());
    for (int i = 0; i < count; ++i) {
        const EnemyType type = EnemyType((i * 7) % kEnemyTypeCount);
        engine::Transform* follow = base->followPosParentList[size_t(i % lanes)];
        const glm::vec3 lane = follow->position();
        const float ahead = 2.6f + 2.8f * float((i * 37) % 101) / 100.0f;
        const float across = 0.5f * (float((i * 13) % 11) / 10.0f - 0.5f);
        Enemy* enemy = world.Instantiate(EnemyTemplateName(type), {lane.x + ahead, lane.y + across, 0.0f})
                           ->GetComponent<Enemy>();
        enemy->GetComponent<AIHealthController>()->maxHealth = maxHealth;
        enemy->normalMoveSpeed = 0.1f;
        enemy->followPosTR = follow;
        enemy->cameraPosTR = &spawner->cam->transform();
        enemy->enemySettings = spawner->enemySettings;
        registry->AddEnemyList(enemy);
    }
}

/// Clears the shared state a benchmark run leaves behind.
inline void EndRun(std::unique_ptr<engine::World>& world) {
    world.reset();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
}

}  // namespace benchsetup
