#pragma once
// The base of the pickups a soldier takes or that pay out on the spot (food, gold, soldier,
// weapon): moving the pickup onto the soldier layer, and the quarter-second slide onto a
// soldier's carry point.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ShapeRenderer;
}
class Soldier;

class Collectable : public engine::Component {
protected:
    /// The pickup's object and all its children go to the layer "Soldier".
    void ToSoldierLayer();
    /// Draws `sprite` at `sortingOrder`, moves to the soldier layer and parents the pickup to the
    /// soldier's carry point (identity local rotation), then slides it onto that point in a quarter
    /// second, then calls OnArrived. False when the soldier has no carry point.
    bool TakeOnto(Soldier& soldier, engine::ShapeRenderer* sprite, int sortingOrder);
    /// The pickup reached the soldier's carry point.
    virtual void OnArrived() {}

private:
    engine::Routine Slide();
};
