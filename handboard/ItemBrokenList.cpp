/*
 * Unparents the container before starting the pieces, so they no longer follow the item's
 * transform.
 */
#include "handboard/ItemBrokenList.h"

#include "engine/core/GameObject.h"
#include "handboard/BrokenPart.h"

void ItemBrokenList::ItemBrake() {
    transform().SetParent(nullptr);
    for (const auto& entry : brokenList)
        if (BrokenPart* piece = entry.Get()) piece->Brake();
}
