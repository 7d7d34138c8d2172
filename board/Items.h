#pragma once
// A board item (stub: the merge board completes this class with its kind, level, cost and
// behaviours; the flow only keeps lists of it).

#include "engine/core/Component.h"

class Items : public engine::Component {};
