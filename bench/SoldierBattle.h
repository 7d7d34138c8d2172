#pragma once
// The stress battle shared by the soldier benchmarks and the battle trace: the first battle with
// a fixed crowd of enemies, 200 soldiers of mixed kinds spread over the field, and a claw machine
// started over a full pit. Health is the caller's: immortal units keep the fight going all run,
// mortal ones bring deaths, drops and pool reuse.

#include <memory>

#include "BattleSetup.h"
#include "board/Claw.h"
#include "board/SpawnerType.h"
#include "content/board/ClawMachine.h"
#include "content/board/Pit.h"
#include "content/units/SoldierTemplates.h"
#include "scenes/BattleLayout.h"
#include "units/Soldier.h"

namespace benchsetup {

constexpr int kSoldiers = 200;

/// `enemies` enemies of `enemyHealth` hp and kSoldiers soldiers of `soldierHealth` hp, one frame
/// run and the claw started.
inline std::unique_ptr<engine::World> SoldierBattle(int enemies, float enemyHealth, float soldierHealth) {
    std::unique_ptr<engine::World> world = StartedBattle();
    EnemySpawners::Instance->StopSpawning();  // the wave's own queue stays out: the count is fixed
    AddEnemies(*world, enemies, enemyHealth);
    for (int i = 0; i < kSoldiers; ++i) {
        const SpawnerType type = SpawnerType((i * 5) % kSpawnerTypeCount);
        const float across = -2.4f + 4.8f * float((i * 29) % 97) / 96.0f;
        const float up = 0.8f + 1.6f * float((i * 17) % 89) / 88.0f;
        Soldier* soldier = world->Instantiate(SoldierTemplateName(type, i % kSoldierLevels, true),
                                              scenes::battle::FieldPoint(across, up))
                               ->GetComponent<Soldier>();
        soldier->maxHealth = soldierHealth;
        soldier->GoStart(nullptr, false);
    }
    BuildPit(*world, {0.0f, -4.95f}, {6.1f, 1.5f}, 30);
    Claw* claw = world->Instantiate(ClawMachineTemplateName(0), {0.0f, -2.3f, 0.0f})->GetComponent<Claw>();
    world->Frame(kFrame);
    claw->RunStart();
    return world;
}

}  // namespace benchsetup
