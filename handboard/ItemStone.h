#pragma once
// The one kind of hand item the game makes.

#include "handboard/Item.h"

class ItemStone : public Item {};
