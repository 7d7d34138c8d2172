/*
 * Colours one board cell as drag feedback and passes the shaking on to its occupant; the items and
 * the drag helpers decide when.
 */
#include "board/FurnitureSlot.h"

#include "board/FurnitureItem.h"
#include "engine/render/ShapeRenderer.h"

void FurnitureSlot::SetColor(const glm::vec4& color) {
    if (engine::ShapeRenderer* bg = spriteBG.Get()) bg->color = color;
}

void FurnitureSlot::SelectableColorInit() { SetColor(selectableColor); }

void FurnitureSlot::NoneSelectableColorInit() {
    // An occupied cell refuses differently from an empty one: the shaking marks the item that is
    // in the way.
    if (FurnitureItem* item = currentItem.Get()) {
        SetColor(fullColor);
        item->SetShake(true);
    } else {
        SetColor(noneSelectableColor);
    }
}

void FurnitureSlot::EmptyColorInit() {
    SetColor(normalColor);
    if (FurnitureItem* item = currentItem.Get()) item->SetShake(false);
}

void FurnitureSlot::DroppedColorInit() { StartRoutine(DroppedColor()); }

engine::Routine FurnitureSlot::DroppedColor() {
    co_await engine::WaitForSeconds(0.1);
    SetColor(transparentColor);
    co_await engine::WaitForSeconds(0.5);
    SetColor(transparentColor);
}
