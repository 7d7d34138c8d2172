#pragma once
// A thrown banana: thrown as the stone.

#include "weapons/ArcThrowProjectile.h"

class BananaProjectile : public ArcThrowProjectile {
};
