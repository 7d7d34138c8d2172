// Simulation cost of projectiles in flight: 300 standing enemies in the battle registry and 2,000
// direct-flight bolts flying at them through the spawn service, each bolt replaced by a new shot
// from the pool when it lands. One iteration is one 60 fps frame, headless. The allocation
// counter counts heap allocations made inside the shots once the pool is warm (per shot).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "content/units/EnemyTemplates.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "flow/Globals.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"

// The counting allocator below pairs malloc and free itself; GCC cannot see that across inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> g_allocations{0};
bool g_counting = false;

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 300;
constexpr int kBolts = 2000;

struct Field {
    std::unique_ptr<engine::World> world;
    BulletSpawnManager* spawner = nullptr;
    std::vector<engine::Handle<Enemy>> enemies;
    std::vector<engine::Handle<Projectile>> bolts;
    engine::Template bolt{content::kBoltTemplate};  // held as a gun holds its projectile template
    int shots = 0;
};

// One bolt from a launch row below the field at an enemy; long flights keep it in the air ~4 s.
void Fire(Field& field, int i) {
    Enemy* target = field.enemies[size_t(i % kEnemies)].Get();
    const glm::vec3 from{float(i % 40) * 0.25f - 5.0f, -6.0f, 0.0f};
    field.spawner->SpawnCrossBow(nullptr, field.bolt, from, glm::quat(1, 0, 0, 0),
                                 target ? &target->transform() : nullptr, 0.25f, 180.0f, 0.001f, 2.0f, 1.0f);
    ++field.shots;
}

std::unique_ptr<Field> MakeField() {
    engine::ProcessState::ResetAll();
    engine::Input::SetScreenSize({1080, 1920});
    auto field = std::make_unique<Field>();
    field->world = std::make_unique<engine::World>();
    engine::World& world = *field->world;
    auto* registry = world.CreateObject("Registry")->AddComponent<PlayerManager>();
    field->spawner = world.CreateObject("SpawnService")->AddComponent<BulletSpawnManager>();
    content::UseEffectTemplates(*field->spawner);
    field->spawner->pointText_TR = engine::Template();  // numbers are a cost of their own
    world.Frame(kFrame);
    for (int i = 0; i < kEnemies; ++i) {
        const glm::vec3 at{float(i % 20) * 0.5f - 5.0f, float(i / 20) * 0.5f, 0.0f};
        engine::GameObject* made = world.Instantiate(EnemyTemplateName(EnemyType(i % kEnemyTypeCount)), at);
        Enemy* enemy = made->GetComponent<Enemy>();
        enemy->byBoss = true;  // stands still
        auto* health = enemy->GetComponent<AIHealthController>();
        health->maxHealth = 1e9f;
        health->currentHealth = 1e9f;
        registry->AddEnemyList(enemy);
        field->enemies.emplace_back(enemy);
    }
    world.Frame(kFrame);
    return field;
}

// Bolts in the air now.
int LiveBolts(const Field& field) {
    int live = 0;
    for (engine::GameObject* object : field.world->Objects())
        if (engine::Pool::Get().IsSpawned(object) && object->GetComponent<Projectile>()) ++live;
    return live;
}

// Keeps kBolts in the air: every bolt that went back to the pool is replaced by a new shot.
void Refill(Field& field, int live) {
    for (int i = live; i < kBolts; ++i) Fire(field, field.shots);
}

void ProjectilesInFlight(benchmark::State& state) {
    std::unique_ptr<Field> field = MakeField();
    // Warm the pool: a full volley, landed, and a second one in the air.
    for (int i = 0; i < kBolts; ++i) Fire(*field, i);
    for (int i = 0; i < 300; ++i) field->world->Frame(kFrame);
    Refill(*field, LiveBolts(*field));
    for (int i = 0; i < 30; ++i) field->world->Frame(kFrame);

    long shotAllocations = 0;
    int countedShots = 0;
    for (auto _ : state) {
        field->world->Frame(kFrame);
        state.PauseTiming();
        const int before = field->shots;
        const int live = LiveBolts(*field);
        g_allocations = 0;
        g_counting = true;
        Refill(*field, live);
        g_counting = false;
        shotAllocations += g_allocations.load();
        countedShots += field->shots - before;
        state.ResumeTiming();
    }
    state.counters["bolts"] = double(kBolts);
    state.counters["enemies"] = double(kEnemies);
    state.counters["shots"] = double(countedShots);
    state.counters["allocs_per_shot"] = countedShots ? double(shotAllocations) / double(countedShots) : 0.0;
    field.reset();
    engine::ProcessState::ResetAll();
}
BENCHMARK(ProjectilesInFlight)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
