#pragma once
// The other healing lob: it lands exactly as the soup does.

#include "weapons/SoupProjectile.h"

class SteakProjectile : public SoupProjectile {};
