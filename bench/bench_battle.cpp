// Simulation cost of one battle frame: the main scene with N enemies of mixed kinds walking their
// lanes toward the wall, each with its bars, mover, 2D body and sorting refresh. One benchmark
// iteration is one 60 fps frame, headless (no drawing); 600 frames per run.

#include <benchmark/benchmark.h>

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
#include "units/AIMoving.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A started run in its first battle, with `count` enemies spread over the lanes' far half. The
// spawner's own queue is held back (no soldier has taken the field).
std::unique_ptr<engine::World> BattleWith(int count) {
    engine::Settings::UseMemory();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
    engine::Input::SetScreenSize({1080, 1920});
    auto world = std::make_unique<engine::World>();
    world->LoadSceneNow("MainScene");
    world->Frame(kFrame);
    MenuManager::Instance->Start_Button();
    UIManager::Instance->BattleButtonClick();
    Globals::enemySpawnActive = false;

    PlayerController* base = PlayerController::Instance;
    PlayerManager* registry = PlayerManager::Instance;
    EnemySpawners* spawner = EnemySpawners::Instance;
    const int lanes = int(base->followPosParentList.size());
    for (int i = 0; i < count; ++i) {
        const EnemyType type = EnemyType((i * 7) % kEnemyTypeCount);
        engine::Transform* follow = base->followPosParentList[size_t(i % lanes)];
        const glm::vec3 lane = follow->position();
        // Along the lane from 2.6 to 5.4 units in front of the wall, a little apart across it.
        const float ahead = 2.6f + 2.8f * float((i * 37) % 101) / 100.0f;
        const float across = 0.5f * (float((i * 13) % 11) / 10.0f - 0.5f);
        engine::GameObject* made =
            world->Instantiate(EnemyTemplateName(type), {lane.x + ahead, lane.y + across, 0.0f});
        Enemy* enemy = made->GetComponent<Enemy>();
        enemy->GetComponent<AIHealthController>()->maxHealth = 100.0f;
        enemy->normalMoveSpeed = 0.1f;  // slow enough that nobody reaches the wall in 10 s
        enemy->followPosTR = follow;
        enemy->cameraPosTR = &spawner->cam->transform();
        enemy->enemySettings = spawner->enemySettings;
        registry->AddEnemyList(enemy);
    }
    world->Frame(kFrame);
    return world;
}

void BattleFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    std::unique_ptr<engine::World> world = BattleWith(count);
    for (auto _ : state) world->Frame(kFrame);
    state.counters["enemies"] = double(PlayerManager::Instance->LiveEnemies().size());
    state.SetItemsProcessed(state.iterations() * count);
    world.reset();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
}
BENCHMARK(BattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
