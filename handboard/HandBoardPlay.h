#pragma once
// What makes the hand board playable on its own: at its start it opens the run (items may be
// tapped and dragged), builds the creator's pool with its starting item and refreshes the buy
// buttons; NEW ITEM makes one hand item as the energy shop does, and USE fires every placed
// item's gun once (at the practice enemy, when the scene has a battle registry; otherwise the item
// only turns its icons toward `target`) and each shot wears the item by `wearPerUse` points.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
class ItemCreatorSubPanel;
class SlotBuyButton;
class SlotBuyManager;

class HandBoardPlay : public engine::Component {
public:
    engine::Handle<ItemCreatorSubPanel> creator;   ///< the hand board's creator
    engine::Handle<SlotBuyManager> buy;            ///< the money-priced buttons
    engine::Handle<SlotBuyButton> energyBuy;       ///< the energy-priced button
    engine::Handle<engine::Transform> target;      ///< what USE aims at on a board without enemies
    int wearPerUse = 25;                           ///< health points one use takes from an item

    /// Makes one hand item of the level the energy shop makes (level index / 5, at most 4);
    /// nothing while an item made earlier still waits, unplaced, at the create point.
    void NewItem();
    /// Every placed item's gun fires once and the item is worn by wearPerUse.
    void Use();

    void Start() override;
};
