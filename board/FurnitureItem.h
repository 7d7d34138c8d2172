#pragma once
// A furniture item: the second draggable board kind. The player drags it between the item shop's
// cells and the furniture cells; two items of one kind merge additively (levels a + b + 1 below
// itemMaxLevel; the survivor grows by the moving item's level + 1). Partners are gathered while
// the item is dragged over them, a drop onto cells merges with a fitting occupant or sends the
// others back to the shop, and nothing is bought. The scene provides the items; nothing in
// battle runs them.
//
// One move (drop, merge or return) runs at a time, and picking the item up ends it, so a slide
// never registers an item that the pointer has taken elsewhere. A merge re-checks its partner
// when it lands: a partner that has gone, or has grown too far meanwhile, sends the item back to
// the shop instead of raising a level past the bound.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine
class FurnitureSlot;
class ItemsCreatorSubPanels;
class ItemSubSlots;

class FurnitureItem : public engine::Component {
public:
    int itemId = 0;          ///< kind: only equal kinds merge
    int itemMergeLevel = 0;  ///< current level, 0-based
    int itemMaxLevel = 2;    ///< bound of the additive merge
    int slotCount = 1;       ///< cells the item must cover to be placed
    std::vector<engine::Handle<engine::GameObject>> itemSpriteList;     ///< one picture per level
    std::vector<engine::Handle<engine::GameObject>> mergeParticleList;  ///< merge effect, entry (level - 1)
    engine::Handle<engine::Animator> itemAnimation;           ///< bool "shake"
    engine::Handle<ItemsCreatorSubPanels> itemCreatorSubPanel;  ///< the shop the item returns to
    engine::Handle<ItemSubSlots> targetSubSlot;               ///< the shop cell it sits in
    engine::Handle<FurnitureSlot> targetSlot;                 ///< the cell it was placed on
    std::vector<engine::Handle<FurnitureSlot>> targetSlotList;  ///< cells it overlaps now
    std::vector<engine::Handle<FurnitureItem>> mergableItems;   ///< partners met while dragging
    engine::Handle<FurnitureItem> targetItem;                 ///< the partner chosen for a merge
    bool collisionActive = true;  ///< may be taken as a drag-over partner (false once dropped onto cells)
    bool isDragging = false;      ///< the pointer holds this item
    bool isDragged = false;       ///< the pointer moved since the press
    glm::vec3 mousePos{0.0f};     ///< pointer world position at the press, world units
    glm::vec3 offset{0.0f};       ///< item position minus mousePos, world units
    engine::Handle<engine::Camera> mainCamera;  ///< the board manager's draggable camera
    uint32_t draggableLayerMask = 0;            ///< mask of layer "Draggable"

    /// The one furniture item being dragged; an object that no longer exists counts as none.
    static inline engine::Handle<engine::GameObject> selectedObject;

    /// Slides run at 8 x frame time: an eighth of a second.
    static constexpr float kSlideSpeed = 8.0f;
    /// Sorting order of the pictures while dragged, and after the release.
    static constexpr int kDraggedOrder = 20;
    static constexpr int kDroppedOrder = 10;

    /// Shows the picture of the current level only.
    void ItemInitialize();
    /// Replays the merge effect of the current level (entry itemMergeLevel - 1).
    void MergeThis();
    /// Sets the sorting order of every picture to `orderNo` (the picture's own layers keep their
    /// order above it).
    void OrderInLayer(int orderNo);
    /// Takes the item out of its shop cell or its cells (at the first move of a drag).
    void SlotOutItem();
    /// Starts the drop onto the overlapped cells.
    void DropInSlot_Item();
    /// Starts the return to the nearest free shop cell (adding one when none is free).
    void GoSubPanel();
    /// Does nothing: a furniture item has no battle behaviour.
    void ItemRunStart() {}
    /// Sets the animator bool "shake".
    void SetShake(bool shaking);

    /// The additive-merge test: another item of the same kind whose level, plus this one's, plus
    /// one stays below itemMaxLevel.
    bool IsMergeable(const FurnitureItem& other) const;
    /// At least slotCount overlapped cells, all of one slotID.
    bool IsValidTarget() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    glm::vec3 PointerWorld() const;
    void Release();
    void FadeListedCells();
    /// Takes a placed item off its cells and registries (a take-out, or sent back by a drop).
    void LeaveCells();
    void StartMove(engine::Routine move);
    /// Marks the nearest free shop cell (adding one when none is free) as this item's and parents
    /// the item to it; nullptr when the shop has no cell to give.
    ItemSubSlots* TakeShopCell();
    engine::Routine Slide(glm::vec3 target);
    engine::Routine Drop();
    engine::Routine Merge();
    engine::Routine ReturnToShop(engine::Handle<ItemSubSlots> cell);
    engine::Routine ColliderBlink();
    engine::RoutineHandle move_;
    engine::RoutineHandle blink_;
};
