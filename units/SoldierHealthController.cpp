/*
 * Routes damage, healing and death between the shared health base and the Soldier on the same
 * object. A hit reaches the soldier's flash only if the alive check, the armour rule and the
 * health step all let it through.
 */
#include "units/SoldierHealthController.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "flow/Globals.h"
#include "units/HealthBar.h"
#include "units/Ragdoll.h"
#include "units/Soldier.h"

void SoldierHealthController::OnCreate() {
    HealthController::OnCreate();
    SpecificStart();
}

void SoldierHealthController::SpecificStart() {
    _rb = GetComponent<engine::Rigidbody>();
    _ragdollToggle = GetComponent<Ragdoll>();
    _soldier = GetComponent<Soldier>();
}

// Also refills current health, so a call during a fight heals fully. A base of 200 with a skill of
// 10 gives 220.
void SoldierHealthController::HealthInit(float _maxHealth) {
    maxHealth = _maxHealth * (1.0f + Globals::soldierHealthAbility / 100.0f);
    currentHealth = maxHealth;
    BarChange(0.0f);
}

void SoldierHealthController::SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) {
    if (!alive) return;
    if (ArmorAbsorbs(damage)) return;
    if (HealthStep(damage, fromWhat)) return;
    if (Soldier* soldier = _soldier.Get()) soldier->SoldierGetDamage();
}

void SoldierHealthController::HealthRegenSpesific(float regenAmount) { HealAgainst(maxHealth, regenAmount); }

void SoldierHealthController::SpesificDeathResponse(engine::Transform* fromWhat) {
    if (_healthBar) _healthBar->gameObject().SetActive(false);
    if (Soldier* soldier = _soldier.Get()) soldier->SoldierDeath();
}
