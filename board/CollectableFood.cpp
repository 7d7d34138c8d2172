/*
 * Remembers who takes the food, lets the base class slide it over, and applies the healing on
 * arrival.
 */
#include "board/CollectableFood.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "units/Soldier.h"

void CollectableFood::MoveToSoldier(Soldier* targetSoldier) {
    if (!targetSoldier) return;
    eater_ = targetSoldier;
    TakeOnto(*targetSoldier, collectSprite.Get(), 60);
}

void CollectableFood::OnArrived() {
    // The handle is checked because the soldier may vanish during the slide.
    if (Soldier* soldier = eater_.Get()) soldier->FoodInit(healthRate);
    world().Destroy(&gameObject(), 0.1f);
}
