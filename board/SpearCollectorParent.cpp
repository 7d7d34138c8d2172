/*
 * Passes each object the tip touches to the owning spear, together with the ordered points.
 */
#include "board/SpearCollectorParent.h"

#include "board/SpearCollector.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

void SpearCollectorParent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (SpearCollector* spear = _spearCollector.Get()) spear->TipEnter(other.gameObject(), collectTargetList);
}
