#pragma once
// A spear's thrust: a fifth of the way to the aim, at launch and while tracking.

#include "weapons/MeleeThrustProjectile.h"

class SpearProjectileMelee : public MeleeThrustProjectile {
public:
    SpearProjectileMelee() {
        launchShare = 1.25f;
        trackShare = 1.25f;
    }
};
