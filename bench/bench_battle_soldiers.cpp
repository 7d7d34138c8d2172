// Simulation cost of one full battle frame: the main scene with N enemies in their lanes, 200
// soldiers of mixed kinds fighting them, and a claw machine cycling over a full pit. One benchmark
// iteration is one 60 fps frame, headless (no drawing); 600 frames per run.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/Claw.h"
#include "board/SpawnerType.h"
#include "content/board/ClawMachine.h"
#include "content/board/Pit.h"
#include "content/units/EnemyTemplates.h"
#include "content/units/SoldierTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "flow/MenuManager.h"
#include "flow/UIManager.h"
#include "scenes/BattleLayout.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/Soldier.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSoldiers = 200;

std::unique_ptr<engine::World> BattleWith(int enemies) {
    engine::Settings::UseMemory();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
    engine::Input::SetScreenSize({1080, 1920});
    auto world = std::make_unique<engine::World>();
    world->LoadSceneNow("MainScene");
    world->Frame(kFrame);
    MenuManager::Instance->Start_Button();
    UIManager::Instance->BattleButtonClick();

    PlayerController* base = PlayerController::Instance;
    PlayerManager* registry = PlayerManager::Instance;
    EnemySpawners* spawner = EnemySpawners::Instance;
    spawner->StopSpawning();  // the wave's own queue stays out: the count is fixed
    const int lanes = int(base->followPosParentList.size());
    for (int i = 0; i < enemies; ++i) {
        const EnemyType type = EnemyType((i * 7) % kEnemyTypeCount);
        engine::Transform* follow = base->followPosParentList[size_t(i % lanes)];
        const glm::vec3 lane = follow->position();
        const float ahead = 2.6f + 2.8f * float((i * 37) % 101) / 100.0f;
        const float across = 0.5f * (float((i * 13) % 11) / 10.0f - 0.5f);
        Enemy* enemy = world->Instantiate(EnemyTemplateName(type), {lane.x + ahead, lane.y + across, 0.0f})
                           ->GetComponent<Enemy>();
        enemy->GetComponent<AIHealthController>()->maxHealth = 1e7f;  // the fight goes on all run
        enemy->normalMoveSpeed = 0.1f;
        enemy->followPosTR = follow;
        enemy->cameraPosTR = &spawner->cam->transform();
        enemy->enemySettings = spawner->enemySettings;
        registry->AddEnemyList(enemy);
    }
    for (int i = 0; i < kSoldiers; ++i) {
        const SpawnerType type = SpawnerType((i * 5) % kSpawnerTypeCount);
        const float across = -2.4f + 4.8f * float((i * 29) % 97) / 96.0f;
        const float up = 0.8f + 1.6f * float((i * 17) % 89) / 88.0f;
        Soldier* soldier = world->Instantiate(SoldierTemplateName(type, i % kSoldierLevels, true),
                                              scenes::battle::FieldPoint(across, up))
                               ->GetComponent<Soldier>();
        soldier->maxHealth = 1e7f;
        soldier->GoStart(nullptr, false);
    }
    BuildPit(*world, {0.0f, -4.95f}, {6.1f, 1.5f}, 30);
    Claw* claw = world->Instantiate(ClawMachineTemplateName(0), {0.0f, -2.3f, 0.0f})->GetComponent<Claw>();
    world->Frame(kFrame);
    claw->RunStart();
    return world;
}

void FullBattleFrame(benchmark::State& state) {
    std::unique_ptr<engine::World> world = BattleWith(int(state.range(0)));
    for (auto _ : state) world->Frame(kFrame);
    state.counters["enemies"] = double(PlayerManager::Instance->LiveEnemies().size());
    state.counters["soldiers"] = double(PlayerManager::Instance->soldierList.size());
    world.reset();
    Globals::ResetAllToDefaults();
    GameEventSystem::ResetEvents();
}
BENCHMARK(FullBattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
