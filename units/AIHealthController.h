#pragma once
// Health of an enemy: the armour rule, the damage flash on a hurt, and on death the removal from
// the battle registry followed by the enemy's rewards and death visuals.

#include "units/HealthController.h"

namespace engine {
class Rigidbody;
}
class Enemy;
class Ragdoll;

class AIHealthController : public HealthController {
public:
    engine::Handle<engine::Rigidbody> _rb;  ///< 3D body, looked up at creation; not read
    engine::Handle<Ragdoll> _ragdollToggle; ///< looked up at creation; not read
    engine::Handle<Enemy> _enemy;           ///< the unit, looked up at creation
    float ratio = 2.0f;                     ///< not read

    void SpecificStart() override;
    void HealthInitialize() override {}
    void SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) override;
    void HealthRegenSpesific(float regenAmount) override;
    void SpesificDeathResponse(engine::Transform* fromWhat) override;

    void OnCreate() override;

private:
    void LookUp();
};
