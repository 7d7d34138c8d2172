#pragma once
// A spawn point of the pickup spawners: where a product lands (its world position).

#include "engine/core/Component.h"

class SpawnPos : public engine::Component {};
