#pragma once
// A healing lob: on landing it heals its target by healthRegenAmount percent of the target's
// maximum health and shows "+" and the amount above it; its particle shows where it lands.

#include "weapons/SupportLob.h"

class SoupProjectile : public SupportLob {
public:
    /// HealthRegen with healthRegenAmount on the target's damage interface, when it has one.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;

protected:
    void Arrive(engine::Transform* target) override;
};
