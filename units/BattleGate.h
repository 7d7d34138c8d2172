#pragma once
// The battle gate, as the battle units ask it: spawning, enemy walking and wall regeneration wait
// while it is closed.

#include "flow/Globals.h"

/// True while the battle gate is closed (no run, no battle, or the level is over).
inline bool BattlePaused() { return !Globals::battleGateOpen(); }
