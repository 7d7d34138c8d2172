// Particle systems stepped by the world, in the battle's mix of effects: looping puffs (a burst
// of 6, then 10 a second, damped), crash bursts of 14 replayed once a second (damped, no rate)
// and projectile trails (40 a second, undamped). One iteration is one 60 fps frame, headless,
// 600 per run; the "particles" counter is the live particles after the last frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerReplay = 60;

engine::ParticleSystem* Effect(engine::World& world, int index) {
    engine::GameObject* object = world.CreateObject("effect " + std::to_string(index));
    object->transform().SetPosition({float(index % 40) * 0.2f, float(index / 40) * 0.2f, 0.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->lifetime = 0.6f;
    switch (index % 3) {
        case 0:  // looping puff
            particles->burstCount = 6;
            particles->rate = 10.0f;
            particles->drag = 2.0f;
            break;
        case 1:  // crash burst
            particles->loop = false;
            particles->burstCount = 14;
            particles->rate = 0.0f;
            particles->speed = 2.0f;
            particles->drag = 2.0f;
            break;
        default:  // trail
            particles->rate = 40.0f;
            particles->speed = 0.15f;
            particles->lifetime = 0.35f;
            break;
    }
    particles->Play();
    return particles;
}

void ParticleFrame(benchmark::State& state) {
    engine::World world;
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < int(state.range(0)); ++i) systems.push_back(Effect(world, i));
    int frame = 0;
    const auto step = [&] {
        // Each crash burst plays again once a second, the systems' turns spread over the second.
        for (size_t i = 1; i < systems.size(); i += 3)
            if ((frame + int(i)) % kFramesPerReplay == 0) systems[i]->Play();
        world.Frame(kFrame);
        ++frame;
    };
    for (int i = 0; i < 2 * kFramesPerReplay; ++i) step();  // warm: counts at their steady level
    for (auto _ : state) step();
    int live = 0;
    for (const engine::ParticleSystem* particles : systems) live += particles->particleCount();
    state.counters["particles"] = double(live);
}
BENCHMARK(ParticleFrame)->Arg(300)->Arg(1800)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
