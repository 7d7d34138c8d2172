#pragma once
// One cell of the merge board: a 2D trigger the board items overlap, a coloured background that
// gives drag feedback, and a weak reference to the item that occupies it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine
class Items;
class OpenElasticManuel;
class SlotsPanel;

class Slots : public engine::Component {
public:
    int slotID = 0;  ///< group id: a multi-cell item needs all its cells in one group
    int slotNO = 0;  ///< order number: the highlight pop starts slotNO frames late
    engine::Handle<Items> currentItem;        ///< the occupant (weak)
    engine::Handle<SlotsPanel> slotPanel;     ///< the cell's group
    engine::Handle<engine::ShapeRenderer> spriteBG;  ///< the coloured background
    glm::vec4 highLightColor{1.0f}, transparentColor{1.0f, 1.0f, 1.0f, 0.0f}, normalColor{1.0f},
        selectableColor{1.0f}, noneSelectableColor{1.0f}, fullColor{1.0f};  ///< feedback colours, RGBA 0..1
    engine::Handle<engine::GameObject> dropEffect;  ///< shown while an item sits in the cell
    engine::Handle<engine::GameObject> range_GO;    ///< optional range marker of a valid target
    engine::Handle<OpenElasticManuel> openElasticManuel;  ///< the highlight pop
    engine::Handle<engine::Transform> spritesParentTR;    ///< the visuals knocked by soldiers
    engine::Handle<engine::Transform> insidePosTR, outSidePosTR;  ///< the two places the cell slides between
    bool hitActive = true;  ///< soldier contacts are taken

    /// Valid target under a drag: selectable colour, range marker shown.
    void SelectableColorInit();
    /// Invalid target: full colour (occupant shakes) or not-selectable colour.
    void NoneSelectableColorInit();
    /// Left by a dragged item: highlight colour, occupant stops shaking, range marker hidden.
    void EmptyColorInit();
    /// After a drop: transparent 0.1 s later and again 0.5 s after that; range marker hidden.
    void DroppedColorInit();
    /// Empty cell: the staggered highlight pop and colour.
    void HighLightColor();
    /// Empty cell: normal colour.
    void NoneLightColor();
    /// Slides from outSidePosTR to insidePosTR in 1 s.
    void MoveInside();
    /// Slides back, carrying the occupant.
    void MoveOutside();

    /// The occupant if it still exists.
    Items* occupant() const { return currentItem.Get(); }

    /// A falling soldier entering the empty cell is knocked away by it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetColor(const glm::vec4& color);
    void ShowRange(bool shown);
    engine::Routine DroppedColor();
    engine::Routine Slide(glm::vec3 from, glm::vec3 to);
};
