#pragma once
// A gold lob: on landing it releases banknoteAmount banknotes worth banknoteValue each where it
// lands; they fly to the money counter and are credited when they arrive. No particle.

#include "weapons/SupportLob.h"

class GoldProjectile : public SupportLob {
public:
    /// The banknotes at the lob's own position; `targetTR` is not consulted.
    void ProjectileHitBehaviour(engine::Transform* targetTR) override;

protected:
    void Arrive(engine::Transform* target) override;
};
