#pragma once
// Marker of a hand-board buy button's object; no fields or operations.

#include "engine/core/Component.h"

class BuySlotButton : public engine::Component {};
