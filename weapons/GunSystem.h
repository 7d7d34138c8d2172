#pragma once
// Base of every gun: the numbers its shots are made of, a per-frame fire timer that runs while a
// battle is live, start and stop, a manual trigger, and the one shot a concrete gun defines
// (AttackSpesific: choose targets, ask the spawn service for projectiles).
//
// The timer: while the battle gate is open the frame time is added to attackCooldowmTimer; once
// it is strictly greater than the interval
//     attackCooldown x attackCooldownFactor / (1 + (attack-speed card % + attack-speed skill %) / 100)
// the timer goes back to 0 (the overshoot is dropped) and the gun fires. The comparison runs
// whether or not the gate is open, so a held timer fires once when the interval shrinks below it.
// Every GunStart adds one more timer step to OnUpdate: a gun started twice fires twice as often.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
class HandAttackAnimation;
class Item;
class Targeter;
class WeaponCooldown;

class GunSystem : public engine::Component {
public:
    /// Per-frame action of the gun (GunStart adds the timer step; cleared by GunStop and by the
    /// death of its unit).
    std::function<void()> OnUpdate;
    float damageFactor = 1.0f;                         ///< multiplier handed to every projectile
    engine::Handle<engine::Transform> gunBaseTR;       ///< the turning part of the gun
    float attackRange_Y = 0.0f;                        ///< half height of the rectangular range, world units
    float attackRange_X = 0.0f;                        ///< half width of the rectangular range, world units
    engine::Template projectileTR;                     ///< projectile template handed to the spawn service
    engine::Handle<WeaponCooldown> currentWeaponCooldown;  ///< icon a support gun fills after each shot
    engine::Handle<engine::Transform> projectileSpawnPosTR;  ///< launch point
    std::vector<engine::Handle<engine::Transform>> projectileSpawnPosListTR;  ///< pass-by points of a volley
    engine::Handle<Targeter> _targeter;                ///< not read
    float curveFactor = 0.0f;                          ///< dip of ball flights, world units
    float attackCooldowmTimer = 0.0f;                  ///< seconds since the last timed shot
    float explosionRadius = 0.0f;                      ///< splash radius, world units; 0: one target
    float attackCooldown = 0.0f;                       ///< base seconds between timed shots
    float prjectileDamage = 0.0f;                      ///< base damage of one shot, points
    float healthRegenAmount = 0.0f;                    ///< not read
    float armorRegenAmount = 0.0f;                     ///< armour one shot of the armour gun restores
    int banknoteAmount = 1;                            ///< banknotes one shot of the money gun pays
    int banknoteValue = 1;                             ///< value of each of those banknotes
    bool strongestWeapon = false;                      ///< the hero's strongest weapon, thrown from the hand
    engine::Handle<engine::GameObject> strongWeaponProjectileGO;  ///< weapon shown in the hero's hand
    engine::Handle<HandAttackAnimation> handAttackAnimation;     ///< the hand that throws it
    bool isThereTarget = false;                        ///< the last search found a target
    engine::Handle<Item> currentItem;                  ///< hand item whose icons turn toward targets

    /// One trigger of the gun. `cooldown`: the interval the timer just used, or 0 for a manual or
    /// arena trigger. `spawnPos`: the launch point at the trigger (world units).
    virtual void AttackSpesific(float cooldown, glm::vec3 spawnPos) = 0;

    /// Starts timed firing: timer to 0, one more timer step in OnUpdate, the hand-held weapon shown.
    void GunStart();
    /// Ends timed firing and everything else in OnUpdate.
    void GunStop();
    /// Fires once now with cooldown 0, bypassing the timer and the run flags.
    void ManuelAttack();
    /// Subscribes GunStart and GunStop to the static events of the same names.
    void RegisterGun();
    /// Removes both subscriptions.
    void RemoveGun();
    /// The timer's current interval, seconds (see the file comment).
    float AttackInterval() const;
    /// Turns gunBaseTR toward `targetTr` over 1/8 s: y angle atan2(dx, dy + 5) x 0.5 degrees, x and
    /// z kept (no gun of the game calls it).
    void TurnToTargetRotation(engine::Transform* targetTr);
    /// The overkill guard: marks `target`'s enemy untargetable when `dealt` (the damage the shot
    /// just launched at it will deal, points) is strictly above its health.
    static void OverkillGuard(engine::Transform* target, float dealt);

    void Update() override;

protected:
    /// A gun that goes leaves the static events, so a later GunStart or GunStop never reaches it.
    void AfterDestroy() override;

private:
    /// The timer steps as OnUpdate holds them: small enough to copy without allocating.
    struct TimerAction {
        engine::Handle<GunSystem> gun;
        void operator()() const;
    };
    void Attacking();
    engine::Routine TurnBase(glm::quat from, glm::quat to);
    int timerSteps_ = 0;  // copies of the timer step in OnUpdate (when it holds a TimerAction)
    bool missingLaunchLogged_ = false;
    bool LaunchPoint(glm::vec3* at);
};
