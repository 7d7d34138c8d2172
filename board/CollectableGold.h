#pragma once
// A gold pickup: pays `moneyAmount` money pickups worth 1 each from where it lies, then is gone.

#include "board/Collectable.h"

class CollectableGold : public Collectable {
public:
    int moneyAmount = 1;  ///< number of money pickups paid

    /// Pays the gold out and removes the pickup 0.1 s later.
    void CollectGold();
};
