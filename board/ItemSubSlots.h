#pragma once
// One cell of the item shop strip: the masked window an offer sits in, its cost ticket with the
// price (or "FREE") and coin icon, and the buy marker shown while the offer is affordable.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextRenderer;
class Transform;
}  // namespace engine
class FurnitureItem;
class Items;
class ItemsCreatorSubPanels;

class ItemSubSlots : public engine::Component {
public:
    engine::Handle<engine::GameObject> buyAvailableGO;  ///< buy marker, shown while affordable
    engine::Handle<engine::GameObject> costTicketGO;    ///< cost ticket, shown while not bought
    engine::Handle<engine::TextRenderer> costText;      ///< the price ("FREE" for a free offer)
    engine::Handle<engine::GameObject> goldIconGO;      ///< coin icon beside a priced offer
    engine::Handle<engine::Transform> maskTR;           ///< masked parent of the offer
    engine::Handle<Items> currentItem;                  ///< the offer in this cell
    engine::Handle<FurnitureItem> currentFurnitureItem;  ///< a furniture-board offer
    engine::Handle<ItemsCreatorSubPanels> itemCreatorSubPanel;  ///< the owning shop (cells added at run time)

    /// Moves the cell's local x to `xPos` in 0.25 s (y and z kept).
    void MoveSetPos(float xPos);

private:
    engine::RoutineHandle moving_;
};
