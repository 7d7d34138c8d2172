#pragma once
// Food a soldier takes: it slides onto the soldier's carry point, heals the soldier by
// `healthRate` percent and is gone 0.1 s later.

#include "board/Collectable.h"

class CollectableFood : public Collectable {
public:
    float healthRate = 50.0f;                              ///< percent of health the soldier gains
    engine::Handle<engine::ShapeRenderer> collectSprite;   ///< the food's picture

    /// The soldier takes the food.
    void MoveToSoldier(Soldier* targetSoldier);

protected:
    /// Heals the soldier and removes the food 0.1 s later.
    void OnArrived() override;

private:
    engine::Handle<Soldier> eater_;
};
