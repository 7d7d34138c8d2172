// Per-frame dispatch cost of the engine core: update hooks and routine resumption.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

// The hook only adds one, so the time measured is nearly all the world's walk over the components.
struct Trivial : engine::Component {
    int frames = 0;
    void Update() override { ++frames; }
};

struct Waiter : engine::Component {
    int resumes = 0;
    // Never finishes by itself: each resumption counts once and suspends again, so every waiter
    // costs one resumption per frame.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++resumes;
        }
    }
};

void UpdateHooks(benchmark::State& state) {
    engine::World world;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("o")->AddComponent<Trivial>();
    // One untimed frame first, which keeps first-frame work of the new components out of the
    // measurement.
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateHooks)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutinesWaitingOneFrame(benchmark::State& state) {
    engine::World world;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* waiter = world.CreateObject("w")->AddComponent<Waiter>();
        waiter->StartRoutine(waiter->Loop());
    }
    // The routines are already started here; this untimed frame brings them into their steady
    // cycle of waiting and resuming.
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RoutinesWaitingOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
