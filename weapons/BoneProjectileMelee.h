#pragma once
// A bone club's thrust: a third of the way to the aim at launch, half way while tracking.

#include "weapons/MeleeThrustProjectile.h"

class BoneProjectileMelee : public MeleeThrustProjectile {
public:
    BoneProjectileMelee() {
        launchShare = 1.5f;
        trackShare = 2.0f;
    }
};
