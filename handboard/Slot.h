#pragma once
// One hand cell of the hand board: a 2D trigger that hand items overlap, a coloured background,
// and a weak reference to the item that occupies it. Element 0 of a hand panel's cells is the
// hand cell every check reads.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ShapeRenderer;
}  // namespace engine
class Item;
class SlotPanel;

class Slot : public engine::Component {
public:
    int slotID = 0;                         ///< hand index; also the panel's index in SlotManager.slotPanels
    engine::Handle<SlotPanel> slotPanel;    ///< the panel the cell belongs to
    engine::Handle<Item> currentItem;       ///< the occupant (weak), or none
    engine::Handle<engine::ShapeRenderer> spriteBG;  ///< the background the colour operations recolour
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f}, normalColor{1.0f}, selectableColor{1.0f},
        noneSelectableColor{1.0f}, fullColor{1.0f};  ///< background colours, RGBA 0..1

    /// Background = selectable colour.
    void SelectableColorInit();
    /// Occupied: full colour and the occupant shakes; empty: the not-selectable colour.
    void NoneSelectableColorInit();
    /// Background = normal colour; an occupant stops shaking.
    void NormalColorInit();
    /// The transparent flash: the transparent colour 0.1 s later and again 0.5 s after that.
    void TransparentColorInit();
    /// Shows or hides this cell's hand panel.
    void OpenSlotPanel(bool openActive);
    /// Sends every item of this cell's hand back to the creator row.
    void SlotPanelReset();
    /// Shows or hides the items inside this cell's hand.
    void OpenerItems(bool openActive);

private:
    void SetColor(const glm::vec4& color);
    void Shake(bool shaking);
    engine::Routine TransparentFlash();
};
