/*
 * Takes an enemy's hits through an alive check, the armour check and the health step; a hit that
 * passes all three goes on to Enemy for the flash. On death the enemy is taken off the
 * PlayerManager registry before Enemy::EnemyDeath pays the rewards and schedules destruction.
 */
#include "units/AIHealthController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "units/Enemy.h"
#include "units/HealthBar.h"
#include "units/PlayerManager.h"
#include "units/Ragdoll.h"

void AIHealthController::OnCreate() {
    HealthController::OnCreate();
    LookUp();
}

void AIHealthController::LookUp() {
    _enemy = GetComponent<Enemy>();
    _rb = GetComponent<engine::Rigidbody>();
    _ragdollToggle = GetComponent<Ragdoll>();
}

void AIHealthController::SpecificStart() {
    currentHealth = maxHealth;
    BarChange(0.0f);
    // Repeats the lookup made in OnCreate, so components added between creation and start are
    // found too.
    LookUp();
}

void AIHealthController::SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) {
    if (!alive) return;
    if (ArmorAbsorbs(damage)) return;
    if (HealthStep(damage, fromWhat)) return;
    if (Enemy* enemy = _enemy.Get()) {
        enemy->isTargetable = true;
        // The inner cast drops the fraction, so damage of 2.9 is passed on as 2.
        enemy->EnemyGetDamage(static_cast<float>(static_cast<long long>(damage)), maxHealth, false);
    }
}

void AIHealthController::HealthRegenSpesific(float regenAmount) { HealAgainst(maxHealth, regenAmount); }

void AIHealthController::SpesificDeathResponse(engine::Transform* fromWhat) {
    Enemy* enemy = _enemy.Get();
    PlayerManager* registry = PlayerManager::Need("AIHealthController.SpesificDeathResponse");
    if (enemy && enemy->isBoss && registry) registry->RemoveBoss(enemy);
    if (_healthBar) _healthBar->gameObject().SetActive(false);
    // The enemy leaves the registry whether or not its attacker still exists: a corpse left
    // listed would keep the wave from ever ending.
    if (enemy && registry) registry->RemoveEnemyList(enemy, true);
    if (enemy) enemy->EnemyDeath(true);
}
