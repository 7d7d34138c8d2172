// Cost of stored-setting writes on a real file: 1,000 writes of distinct keys (one commit each)
// and 1,000 writes of one key within a frame (one commit at once, the rest at the frame's end).

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/settings/Settings.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFile() {
    const fs::path dir = fs::temp_directory_path() / ("bench-settings-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir / "settings.db";
}

void ThousandWritesOfDistinctKeys(benchmark::State& state) {
    const fs::path file = BenchFile();
    engine::Settings::OpenFile(file);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("key" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys) engine::Settings::SetInt(key, round);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Settings::UseMemory();
    fs::remove_all(file.parent_path());
}

void ThousandWritesOfOneKeyInAFrame(benchmark::State& state) {
    const fs::path file = BenchFile();
    engine::Settings::OpenFile(file);
    engine::World world;
    int stars = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) engine::Settings::SetInt("starAmount", ++stars);
        world.Frame(1.0f / 60.0f);  // commits the burst
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::Settings::UseMemory();
    fs::remove_all(file.parent_path());
}

}  // namespace

BENCHMARK(ThousandWritesOfDistinctKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandWritesOfOneKeyInAFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
