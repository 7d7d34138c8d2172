#pragma once
// Health of a soldier: the armour rule, the hit flash, the soldier-health skill bonus on its
// maximum, and the soldier's death.

#include "units/HealthController.h"

namespace engine {
class Rigidbody;
}
class Ragdoll;
class Soldier;

class SoldierHealthController : public HealthController {
public:
    engine::Handle<engine::Rigidbody> _rb;   ///< looked up at creation; not read
    engine::Handle<Ragdoll> _ragdollToggle;  ///< looked up at creation; not read
    engine::Handle<Soldier> _soldier;        ///< the unit, looked up at creation
    float ratio = 2.0f;                      ///< not read

    /// Maximum and current health = `_maxHealth` plus the soldier-health skill percent; bar filled.
    void HealthInit(float _maxHealth);

    void SpecificStart() override;
    void HealthInitialize() override {}
    void SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) override;
    void HealthRegenSpesific(float regenAmount) override;
    void SpesificDeathResponse(engine::Transform* fromWhat) override;

    void OnCreate() override;
};
