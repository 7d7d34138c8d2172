#pragma once
// The boss weapon's missile: thrown as the stone; on arrival the hit when the target object still
// exists, and the hit particle where the missile lands in every case.

#include "weapons/ArcThrowProjectile.h"

class BossProjectile : public ArcThrowProjectile {
protected:
    engine::Routine Arrive() override;
};
