#pragma once
// One merge level's behaviour object of a board item (declared with what the board shows and
// hides per level; the battle behaviour comes with the item behaviours).

#include "engine/core/Component.h"

class SupporterCooldowner : public engine::Component {};
