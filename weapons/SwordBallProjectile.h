#pragma once
// Ball of the family that keeps facing its aim point (the family's default turn).

#include "weapons/BallFamilyProjectile.h"

class SwordBallProjectile : public BallFamilyProjectile {};
