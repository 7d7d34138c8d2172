#pragma once
// State tag of an enemy; only `dead` is ever set (at death).

enum class EnemyStates : int { attack = 0, followingPlayer = 1, idle = 2, dead = 3 };
