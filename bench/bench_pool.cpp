// Object pool: takes and returns of warm instances, with the heap allocations they make counted
// (the "allocs" counter is per take-and-return; it should read 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {

std::atomic<long> g_allocations{0};

struct Shot : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

const engine::Registration kTemplates([] {
    for (const char* name : {"bench.shot", "bench.spark", "bench.coin"})
        engine::Templates::Register(name, [name](engine::World& world) {
            engine::GameObject* root = world.CreateObject(name);
            root->AddComponent<Shot>();
            world.CreateObject("trail", &root->transform())->AddComponent<Shot>();
            return root;
        });
});

// Takes `live` instances of each of three templates, then returns them all, per iteration.
void TakeAndReturn(benchmark::State& state) {
    engine::World world;
    engine::Pool& pool = world.GetSystem<engine::Pool>();
    const int live = int(state.range(0));
    const engine::Template templates[] = {"bench.shot", "bench.spark", "bench.coin"};
    std::vector<engine::GameObject*> out;
    out.reserve(size_t(live) * 3);
    auto cycle = [&] {
        for (int i = 0; i < live; ++i)
            for (const engine::Template& source : templates) out.push_back(pool.Spawn(source, glm::vec3(float(i), 0, 0)));
        for (engine::GameObject* object : out) pool.Despawn(object);
        out.clear();
    };
    cycle();  // warm: every instance made once
    cycle();
    const long before = g_allocations.load();
    for (auto _ : state) cycle();
    const double cycles = double(state.iterations()) * live * 3;
    state.counters["allocs"] = double(g_allocations.load() - before) / cycles;
    state.SetItemsProcessed(int64_t(cycles));
}
BENCHMARK(TakeAndReturn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counting replacements of the global allocation functions (GCC cannot see that they pair up).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

BENCHMARK_MAIN();
