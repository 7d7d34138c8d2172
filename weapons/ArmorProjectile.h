#pragma once
// An armour lob: on landing it adds armorRegenAmount points of armour to its target; its particle
// shows where it lands.

#include "weapons/SupportLob.h"

class ArmorProjectile : public SupportLob {
public:
    /// ArmorRegen with armorRegenAmount on the target's damage interface, when it has one.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;

protected:
    void Arrive(engine::Transform* target) override;
};
