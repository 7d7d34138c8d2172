#pragma once
// A pickup that turns into a soldier joining the battle at once, toward the enemy nearest the
// soldiers' first target (or their last target when no enemy is left).

#include "board/Collectable.h"
#include "engine/core/Registry.h"

class GunSystem;

class CollectableSoldier : public Collectable {
public:
    engine::Handle<GunSystem> rangeGun;   ///< a gun started with the soldier, optional
    engine::Template _soldierPrefab;      ///< the soldier made

    /// The pickup turns into its soldier and is gone 0.1 s later.
    void MoveToSoldier();
};
