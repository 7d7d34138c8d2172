#include "flow/FlowTestHook.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "units/Enemy.h"
#include "units/IDamageable.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "units/PlayerManager.h"

namespace {

// More than any unit's health and armour; finite, so the wall's defence percentage stays finite.
constexpr float kLethalHit = 1e9f;

const engine::Registration registerHook([] {
    engine::SharedState::Register("Debug", {
        {"clearWave", &FlowTestHookState::clearWave},
        {"fail", &FlowTestHookState::fail},
    });
});

}  // namespace

void FlowTestHook::Update() {
    if (FlowTestHookState::clearWave != 0) {
        FlowTestHookState::clearWave = 0;
        KillListedEnemies();
    }
    if (FlowTestHookState::fail != 0) {
        FlowTestHookState::fail = 0;
        FellTheWall();
    }
}

void FlowTestHook::KillListedEnemies() {
    PlayerManager* registry = PlayerManager::Instance;
    if (!registry) {
        engine::Log::Error("Debug.clearWave: no battle registry in the scene");
        return;
    }
    // Each death takes its enemy out of the list: hit a copy, through the handles.
    std::vector<engine::Handle<Enemy>> enemies;
    for (Enemy* enemy : registry->LiveEnemies()) enemies.emplace_back(enemy);
    for (const auto& entry : enemies) {
        Enemy* enemy = entry.Get();
        if (!enemy || !enemy->enemyAlive) continue;
        if (IDamageable* damageable = DamageableOf(enemy->gameObject()))
            damageable->GetDamage(kLethalHit, &transform(), 0, 0);
    }
}

void FlowTestHook::FellTheWall() {
    PlayerController* base = PlayerController::Instance;
    PlayerHealthController* wall = base ? base->playerHealthController.Get() : nullptr;
    if (!wall) {
        engine::Log::Error("Debug.fail: no wall (PlayerController.playerHealthController) in the scene");
        return;
    }
    // One lethal hit, as an enemy at the wall deals it (dodge and defence still apply).
    if (wall->alive) wall->GetDamage(kLethalHit, &transform(), 0, 0);
}
