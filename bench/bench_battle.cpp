// Simulation cost of one battle frame: the main scene with N enemies of mixed kinds walking their
// lanes toward the wall, each with its bars, mover, 2D body and sorting refresh. One benchmark
// iteration is one 60 fps frame, headless (no drawing); 600 frames per run.

#include <benchmark/benchmark.h>

#include "BattleSetup.h"

namespace {

using benchsetup::kFrame;

// A started run in its first battle, with `count` enemies; the spawner's own queue is held back
// (no soldier has taken the field).
std::unique_ptr<engine::World> BattleWith(int count) {
    std::unique_ptr<engine::World> world = benchsetup::StartedBattle();
    Globals::enemySpawnActive = false;
    benchsetup::AddEnemies(*world, count, 100.0f);
    world->Frame(kFrame);
    return world;
}

void BattleFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    std::unique_ptr<engine::World> world = BattleWith(count);
    for (auto _ : state) world->Frame(kFrame);
    state.counters["enemies"] = double(PlayerManager::Instance->LiveEnemies().size());
    state.SetItemsProcessed(state.iterations() * count);
    benchsetup::EndRun(world);
}
BENCHMARK(BattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
