#pragma once
// A thrown stone: the arc throw with an arc of 0.8 to 1.2 up the field, hit and particle at the target.

#include "weapons/ArcThrowProjectile.h"

class StoneProjectile : public ArcThrowProjectile {
};
