#pragma once
// Marks the floor and walls of the furniture pit: a collector machine that touches it ends its dive.

#include "engine/core/Component.h"

class PuzzleWall : public engine::Component {};
