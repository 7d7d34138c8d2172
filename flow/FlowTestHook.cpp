#include "flow/FlowTestHook.h"

#include "engine/core/Registry.h"
#include "flow/GameManager.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "units/Enemy.h"
#include "units/PlayerManager.h"

namespace {

const engine::Registration registerHook([] {
    engine::SharedState::Register("Debug", {
        {"clearWave", &FlowTestHookState::clearWave},
        {"win", &FlowTestHookState::win},
        {"fail", &FlowTestHookState::fail},
    });
});

}  // namespace

void FlowTestHook::Update() {
    if (FlowTestHookState::clearWave != 0) {
        FlowTestHookState::clearWave = 0;
        if (PlayerManager* registry = PlayerManager::Need("FlowTestHook.Update")) {
            const auto enemies = registry->enemyList;
            for (const auto& entry : enemies)
                if (Enemy* enemy = entry.Get()) enemy->EnemyDeath(false);
            if (PlayerManager* still = PlayerManager::Need("FlowTestHook.Update")) still->enemyList.clear();
        }
        if (LevelManager* level = LevelManager::Need("FlowTestHook.Update")) {
            if (!Globals::winFailActive && level->cleanEnemyCheckActive) {
                // Straight to the wave-end test, without waiting for spawns still queued.
                level->FinishCheck();
                Globals::bossActive = false;
            }
        }
    }
    if (FlowTestHookState::win != 0) {
        FlowTestHookState::win = 0;
        if (LevelManager* level = LevelManager::Need("FlowTestHook.Update"))
            if (!Globals::winFailActive && level->levelEndCheck) {
                level->levelEndCheck = false;
                level->LevelEnd();
            }
    }
    if (FlowTestHookState::fail != 0) {
        FlowTestHookState::fail = 0;
        if (GameManager* game = GameManager::Need("FlowTestHook.Update")) game->Fail();
    }
}
