#pragma once
// A pit piece the collector machines grab (declared for the battle registry's list).

#include "engine/core/Component.h"

class Furniture : public engine::Component {};
