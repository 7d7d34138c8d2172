#pragma once
// A thrown torch: thrown as the stone; on arrival, when its target object still exists, it hits
// every enemy closer than explosionRadius x the range factor in the x-y plane (its own target only
// if that near), each with its damage number at the hit enemy; then its particle where it lands,
// in every case, and a 0.1 s wait.

#include "weapons/ArcThrowProjectile.h"

class TorchProjectile : public ArcThrowProjectile {
protected:
    engine::Routine Arrive() override;
    glm::vec3 DamageNumberAt(engine::Transform* targetTR) const override;

private:
    void TorchSplash();
};
