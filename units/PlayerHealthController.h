#pragma once
// Health of the wall at the base: dodge and defence before the armour rule, a red flash on every
// hit that reaches health, a regeneration sequence restarted by each hit, maximum health with
// the upgrade and skill bonuses, and the failed level when it falls.

#include "engine/core/Routine.h"
#include "units/HealthController.h"

namespace engine {
class Rigidbody;
class ShapeRenderer;
}  // namespace engine
class Player;
class Ragdoll;

class PlayerHealthController : public HealthController {
public:
    engine::Handle<engine::Rigidbody> _rb;           ///< not read
    engine::Handle<Ragdoll> _ragdollToggle;          ///< figure thrown at the wall's death, if set
    engine::Handle<Player> player;                   ///< the hero on the same object
    bool regenActive = false;                        ///< the running regeneration may go on
    float regenerationValue = 0.0f;                  ///< designer value; not read
    float regenPeriod = 0.0f;                        ///< seconds between two regeneration ticks (scene value, > 0)
    float regenReactiveTime = 0.0f;                  ///< seconds without hits before regeneration resumes (scene value, > 0)
    float totalHealth = 0.0f;                        ///< maximum health after bonuses, points
    engine::Handle<engine::ShapeRenderer> wallSprite;///< flashes red on a hit

    /// Total and current health = maximum health plus the max-health card and skill percents;
    /// the bar is filled. Called at every run start and by the max-health card.
    void TotalHealthInitialize();

    void SpecificStart() override;
    /// Total health with 10 per level index added; current health is left as it is.
    void HealthInitialize() override;
    void SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) override;
    /// Heals `regenAmount` percent of the total health, only while below it.
    void HealthRegenSpesific(float regenAmount) override;
    void SpesificDeathResponse(engine::Transform* fromWhat) override;

    /// True while a regeneration sequence runs.
    bool RegenerationRunning() const { return regenRoutine_.Running(); }

protected:
    float BarMaximum() const override { return totalHealth; }

private:
    void RestartRegeneration();
    engine::Routine RedFlash();
    engine::Routine Regeneration();
    engine::RoutineHandle regenRoutine_;
};
