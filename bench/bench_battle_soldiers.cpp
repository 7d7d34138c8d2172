// Simulation cost of one full battle frame: the main scene with N enemies in their lanes, 200
// soldiers of mixed kinds fighting them, and a claw machine cycling over a full pit. One benchmark
// iteration is one 60 fps frame, headless (no drawing); 600 frames per run.
// The guns' share: the same battle at 300 enemies with one family of guns taken away, and with
// none at all; a family's cost is the full frame's minus the frame without it.

#include <benchmark/benchmark.h>

#include "SoldierBattle.h"
#include "weapons/EnemyGun.h"
#include "weapons/GunBoss.h"
#include "weapons/GunEnemy.h"
#include "weapons/GunRange.h"
#include "weapons/SingleShotGun.h"
#include "weapons/SupportGun.h"
#include "weapons/VolleyGun.h"

namespace {

using benchsetup::kFrame;

// Immortal units: the fight goes on all run.
std::unique_ptr<engine::World> BattleWith(int enemies) { return benchsetup::SoldierBattle(enemies, 1e7f, 1e7f); }

void FullBattleFrame(benchmark::State& state) {
    std::unique_ptr<engine::World> world = BattleWith(int(state.range(0)));
    for (auto _ : state) world->Frame(kFrame);
    state.counters["enemies"] = double(PlayerManager::Instance->LiveEnemies().size());
    state.counters["soldiers"] = double(PlayerManager::Instance->soldierList.size());
    benchsetup::EndRun(world);
}
BENCHMARK(FullBattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

enum class GunFamily { None, HeroHand, Volley, Soldier, Enemy, Support, All };

bool InFamily(const GunSystem* gun, GunFamily family) {
    switch (family) {
        case GunFamily::None: return false;
        case GunFamily::HeroHand: return dynamic_cast<const SingleShotGun*>(gun);
        case GunFamily::Volley: return dynamic_cast<const VolleyGun*>(gun);
        case GunFamily::Soldier: return dynamic_cast<const GunRange*>(gun);
        case GunFamily::Enemy:
            return dynamic_cast<const EnemyGun*>(gun) || dynamic_cast<const GunEnemy*>(gun) ||
                   dynamic_cast<const GunBoss*>(gun);
        case GunFamily::Support: return dynamic_cast<const SupportGun*>(gun);
        case GunFamily::All: return true;
    }
    return false;
}

const char* const kFamilyNames[] = {"every gun", "without hero hand guns", "without volley guns",
                                    "without soldiers' guns", "without enemies' guns", "without support guns",
                                    "without any gun"};

void BattleFrameByGunFamily(benchmark::State& state) {
    const GunFamily family = GunFamily(state.range(0));
    std::unique_ptr<engine::World> world = BattleWith(300);
    int removed = 0;
    for (GunSystem* gun : world->FindObjectsOfType<GunSystem>(true))
        if (InFamily(gun, family)) {
            world->Destroy(gun);  // a soldier whose gun is gone does not throw
            ++removed;
        }
    world->Frame(kFrame);
    for (auto _ : state) world->Frame(kFrame);
    state.SetLabel(kFamilyNames[state.range(0)]);
    state.counters["gunsRemoved"] = double(removed);
    benchsetup::EndRun(world);
}
BENCHMARK(BattleFrameByGunFamily)->DenseRange(0, int(GunFamily::All))->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
