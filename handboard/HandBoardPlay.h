#pragma once
// What makes the hand board playable on its own: at its start it opens the run (items may be
// tapped and dragged), builds the creator's pool with its starting item and refreshes the buy
// buttons; NEW ITEM makes one hand item as the energy shop does, and USE fires every placed
// item once at the practice target: its icons turn toward the target and the shot wears it by
// `wearPerUse` points of health.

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
    engine::Handle<engine::Transform> target;      ///< what USE shoots at
    int wearPerUse = 25;                           ///< health points one use takes from an item

    /// Makes one hand item of the level the energy shop makes (level index / 5, at most 4).
    void NewItem();
    /// Every placed item shoots once at the target and is worn by wearPerUse.
    void Use();

    void Start() override;
};
