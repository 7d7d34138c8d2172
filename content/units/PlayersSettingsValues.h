#pragma once
// The designer's global tuning record.

#include "units/PlayersSettings.h"

/// The record the base and the hero copy into Globals: range 1.25, explosion, cooldown and move
/// speed 1; money and star rewards; conveyor speed.
PlayersSettings& GamePlayersSettings();
