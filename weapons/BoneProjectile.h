#pragma once
// A thrown bone: the arc throw with a dip of 1.2 to 2 in depth instead of a rise up the field.

#include "weapons/ArcThrowProjectile.h"

class BoneProjectile : public ArcThrowProjectile {
public:
    BoneProjectile() {
        arcLow = 1.2f;
        arcHigh = 2.0f;
        depthDip = true;
    }
};
