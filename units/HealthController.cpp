/*
 * Holds the health arithmetic shared by the unit kinds and passes each hit, heal and death to
 * their hooks, which can build on the armour, health and heal steps here. Bars are told of a
 * change before the field is updated, because they take the old value and the change and work out
 * the target themselves.
 */
#include "units/HealthController.h"

#include "engine/core/GameObject.h"
#include "units/ArmorBar.h"
#include "units/HealthBar.h"
#include "units/Target.h"
#include "weapons/GunSystem.h"

IDamageable* DamageableOf(const engine::GameObject& object) { return object.GetComponent<IDamageable>(); }

void HealthController::OnCreate() { target = GetComponent<Target>(); }

void HealthController::Start() { SpecificStart(); }

void HealthController::GetDamage(float damage, engine::Transform* fromWhat, int impulse, int weaponID) {
    SpesificDamageResponse(fromWhat, impulse, damage);
}

void HealthController::HealthRegen(float regenAmount) { HealthRegenSpesific(regenAmount); }

void HealthController::ArmorRegen(float regenAmount) {
    if (_armorBar) _armorBar->ArmorActivator(currentArmor, regenAmount);
    currentArmor += regenAmount;
}

void HealthController::Death(engine::Transform* fromWhat) {
    // Cleared before the death response, so the hook already sees a dead unit.
    alive = false;
    for (GunSystem* gun : gameObject().GetComponentsInChildren<GunSystem>()) gun->OnUpdate = nullptr;
    SpesificDeathResponse(fromWhat);
}

void HealthController::HealthRepair() {
    // A wall raised above its base maximum by a card or a skill keeps its higher health: a
    // repair never takes health away.
    if (currentHealth >= maxHealth) return;
    // The difference is negative, which the bar reads as a heal: 60 of 100 passes -40.
    BarChange(currentHealth - maxHealth);
    currentHealth = maxHealth;
}

void HealthController::BarChange(float change) const {
    if (_healthBar) _healthBar->HealthBarActive(BarMaximum(), currentHealth, change, false);
}

bool HealthController::ArmorAbsorbs(float d) {
    // With 30 armour a hit of 10 leaves 20 and returns true; a hit of exactly 30 empties the
    // armour and returns false.
    if (d < currentArmor) {
        if (_armorBar) _armorBar->ArmorActivator(currentArmor, -d);
        currentArmor -= d;
        return true;
    }
    if (currentArmor > 0.0f) {
        if (_armorBar) _armorBar->ArmorActivator(currentArmor, -currentArmor);
        currentArmor = 0.0f;
    }
    return false;
}

bool HealthController::HealthStep(float d, engine::Transform* fromWhat) {
    // A hit equal to the remaining health kills.
    if (currentHealth - d > 0.0f) {
        BarChange(d);
        currentHealth -= d;
        return false;
    }
    // Only the health that is left goes to the bar, so it ends at zero and not below, however
    // large the hit.
    BarChange(currentHealth);
    currentHealth = 0.0f;
    Death(fromWhat);
    return true;
}

void HealthController::HealAgainst(float maximum, float regenAmount) {
    // At a maximum of 200, 10 percent is 20 points; from 190 that would pass the maximum, so only
    // 10 are added.
    const float gain = maximum / 100.0f * regenAmount;
    if (currentHealth + gain < maximum) {
        BarChange(-gain);
        currentHealth += gain;
    } else {
        BarChange(currentHealth - maximum);
        currentHealth = maximum;
    }
}
