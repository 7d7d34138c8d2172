#pragma once
// Marks an object that projectiles may hit and says whether it still lives. It answers the damage
// interface with no effect, so a unit's health component must be the one a lookup finds: the
// builders add it before this marker (DamageableOf answers with the first implementing component).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "units/IDamageable.h"

class Enemy;

class Target : public engine::Component, public IDamageable {
public:
    /// Seconds a target stays untargetable after TargetableDeactive.
    static constexpr float kUntargetableSeconds = 5.0f;

    engine::Handle<engine::Transform> targetPosTR;  ///< not read
    engine::Handle<Enemy> _enemy;                   ///< not read
    bool targetAlive = true;                        ///< projectiles hit the object only while true
    bool isTargetable = true;                       ///< false for 5 s after TargetableDeactive
    bool isEnemy = false;                           ///< not read

    void GetDamage(float, engine::Transform*, int, int) override {}
    void HealthRegen(float) override {}
    void ArmorRegen(float) override {}
    /// Does nothing.
    void BrickHitLightening() {}
    /// Does nothing.
    void BrickHitHealth(float damage, engine::Transform* targetTR, int impulse, int weaponID) {}
    /// Only while the object is active in the scene: untargetable now, targetable 5 s later.
    void TargetableDeactive();

    void OnEnable() override;

private:
    engine::Routine TargetableAgain();
};
