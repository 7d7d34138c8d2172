// Simulation cost of one full battle frame: the main scene with N enemies in their lanes, 200
// soldiers of mixed kinds fighting them, and a claw machine cycling over a full pit. One benchmark
// iteration is one 60 fps frame, headless (no drawing); 600 frames per run.

#include <benchmark/benchmark.h>

#include "BattleSetup.h"
#include "board/Claw.h"
#include "board/SpawnerType.h"
#include "content/board/ClawMachine.h"
#include "content/board/Pit.h"
#include "content/units/SoldierTemplates.h"
#include "scenes/BattleLayout.h"
#include "units/Soldier.h"

namespace {

using benchsetup::kFrame;
constexpr int kSoldiers = 200;

std::unique_ptr<engine::World> BattleWith(int enemies) {
    std::unique_ptr<engine::World> world = benchsetup::StartedBattle();
    EnemySpawners::Instance->StopSpawning();  // the wave's own queue stays out: the count is fixed
    benchsetup::AddEnemies(*world, enemies, 1e7f);  // the fight goes on all run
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
    benchsetup::EndRun(world);
}
BENCHMARK(FullBattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
