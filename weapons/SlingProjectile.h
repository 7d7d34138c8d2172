#pragma once
// A sling shot: thrown as the stone.

#include "weapons/ArcThrowProjectile.h"

class SlingProjectile : public ArcThrowProjectile {
};
