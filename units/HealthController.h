#pragma once
// The health component of a unit: health with an armour pool in front of it, the unit's bars and
// its alive flag. It implements the damage interface once and hands each call to the rule of its
// kind (enemy, soldier, wall) through the hooks below.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "units/IDamageable.h"

class ArmorBar;
class HealthBar;
class Target;

class HealthController : public engine::Component, public IDamageable {
public:
    engine::Handle<HealthBar> _healthBar;  ///< the unit's health bar
    engine::Handle<ArmorBar> _armorBar;    ///< the unit's armour counter
    int weaponCount = 0;                   ///< designer value; not read
    float healthRatio = 0.0f;              ///< designer value; not read
    float maxHealth = 0.0f;                ///< maximum health, points
    float currentHealth = 0.0f;            ///< current health, 0 to the maximum
    float currentArmor = 0.0f;             ///< armour pool in front of health, never below 0
    engine::Handle<Target> target;         ///< the target marker on the same object
    bool alive = true;                     ///< false from death on; a dead unit ignores hits

    // ---- the damage interface ----
    void GetDamage(float damage, engine::Transform* fromWhat, int impulse, int weaponID) final;
    void HealthRegen(float regenAmount) final;
    void ArmorRegen(float regenAmount) final;

    /// Ends the unit: clears `alive`, stops every gun on the unit and its active descendants,
    /// then runs the kind's death response.
    void Death(engine::Transform* fromWhat);
    /// Animates the bar to maxHealth and refills health to it; a higher health is kept.
    void HealthRepair();

    // ---- hooks of each kind ----
    virtual void SpecificStart() = 0;
    virtual void HealthInitialize() = 0;
    virtual void SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) = 0;
    /// Heals by `regenAmount` percent of the maximum.
    virtual void HealthRegenSpesific(float regenAmount) = 0;
    virtual void SpesificDeathResponse(engine::Transform* fromWhat) = 0;

    void OnCreate() override;
    void Start() override;

protected:
    /// The maximum the bar shows against (the wall uses its total health).
    virtual float BarMaximum() const { return maxHealth; }
    /// Bar animation of a change of `change` points from the current health.
    void BarChange(float change) const;
    /// Armour before health: true when the armour took the whole hit of `d` points (health is
    /// untouched); otherwise the armour is emptied and the whole hit goes on to health.
    bool ArmorAbsorbs(float d);
    /// Health step of the enemy and the soldier: takes `d` points or dies. True when it died.
    bool HealthStep(float d, engine::Transform* fromWhat);
    /// Heal of `regenAmount` percent of `maximum`, capped at it.
    void HealAgainst(float maximum, float regenAmount);
};
