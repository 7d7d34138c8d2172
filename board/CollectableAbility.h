#pragma once
// The ability pickup a collected ability pit piece leaves where its flight ends: after a random
// moment it fires `bulletCount` ability projectiles through the spawn service at enemies near the
// base (each shot at a random one of them, undoing their slows), and removes itself a second later.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class CollectableAbility : public engine::Component {
public:
    float prjectileDamage = 10.0f;                              ///< base damage of one projectile, points
    float attackRange = 5.0f;                                   ///< radius around the base's gun range origin, units
    float projectileSpeed = 1.0f;                               ///< speed handed to each projectile
    float projectileRotationSpeed = 1.0f;                       ///< turn speed handed to each projectile
    engine::Template projectileTR;                              ///< the ability projectile
    std::vector<engine::Handle<engine::Transform>> inRangeTargetList;  ///< enemies in range at the attack
    engine::Handle<engine::Transform> targetTr;                 ///< target of the last shot
    bool isThereTarget = false;                                 ///< at least one enemy was in range
    int bulletCount = 1;                                        ///< shots fired at the attack

    /// Starts the attack: a wait of 0 to 1 s, the shots, and the pickup's removal 1 s later.
    virtual void AttackAbility();
    /// Damage of one shot: the base plus the damage card's and the crossbow's percentages.
    float ShotDamage() const;

private:
    engine::Routine Attack();
    void FindTargets();
};
