#pragma once
// One cell of the furniture board: a 2D collider the furniture items overlap, a coloured
// background that gives drag feedback, and a weak reference to the item that occupies it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ShapeRenderer;
}
class FurnitureItem;
class FurnitureSlotPanel;

class FurnitureSlot : public engine::Component {
public:
    int slotID = 0;  ///< placement area: a multi-cell item needs all its cells in one area
    engine::Handle<FurnitureSlotPanel> slotPanel;    ///< the cell's group
    engine::Handle<FurnitureItem> currentItem;       ///< the occupant (weak)
    engine::Handle<engine::ShapeRenderer> spriteBG;  ///< the coloured background
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f}, normalColor{1.0f}, selectableColor{1.0f},
        noneSelectableColor{1.0f}, fullColor{1.0f};  ///< feedback colours, RGBA 0..1

    /// A dragged item fits here: selectable colour.
    void SelectableColorInit();
    /// A dragged item does not fit: full colour and the occupant shakes, or the not-selectable colour.
    void NoneSelectableColorInit();
    /// Normal colour; the occupant stops shaking.
    void EmptyColorInit();
    /// The transparent fade: transparent 0.1 s later and again 0.5 s after that.
    void DroppedColorInit();

private:
    void SetColor(const glm::vec4& color);
    engine::Routine DroppedColor();
};
