#pragma once
// State tag of the base and the hero; only `dead` is ever set.

enum class PlayerStates : int { attack = 0, followingPlayer = 1, idle = 2, dead = 3, hand = 4 };
