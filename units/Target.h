#pragma once
// Marks an object that projectiles may hit and says whether it still lives. It answers the damage
// interface with no effect, so a unit's health component must be the one a lookup finds: the
// builders add it before this marker (DamageableOf answers with the first implementing component).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "units/IDamageable.h"

class Enemy;

class Target : public engine::Component, public IDamageable {
public:
    engine::Handle<engine::Transform> targetPosTR;  ///< not read
    engine::Handle<Enemy> _enemy;                   ///< not read
    bool targetAlive = true;                        ///< projectiles hit the object only while true
    bool isTargetable = true;
    bool isEnemy = false;                           ///< not read

    void GetDamage(float, engine::Transform*, int, int) override {}
    void HealthRegen(float) override {}
    void ArmorRegen(float) override {}

    void OnEnable() override {
        targetAlive = true;
        isTargetable = true;
    }
};
