#pragma once
// The hand board's money-priced buy buttons: each shows its price and can be pressed exactly
// while the money covers it. Buttons without a price (lists of unequal length) stay locked and
// their labels untouched. The price check is virtual so tests can observe it.

#include <vector>

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class SlotPanel;

class SlotBuyManager : public Singleton<SlotBuyManager> {
public:
    std::vector<engine::Handle<SlotPanel>> slotPanelLisForCannon;  ///< read by nothing
    std::vector<engine::Handle<engine::GameObject>> buyPanelList;  ///< read by nothing
    std::vector<engine::Handle<engine::Button>> buyButtonList;     ///< the buy buttons
    std::vector<engine::Handle<engine::Text>> buyTextList;         ///< their price labels, by index
    std::vector<int> cannonCost;                                   ///< their prices in money, by index
    int defaultSlotCount = 8;                                      ///< read by nothing

    /// Refreshes every buy button for the current money.
    virtual void CheckEnoughMoney();
    /// Runs the price check (bindable; nothing calls it).
    void StartGame() { CheckEnoughMoney(); }

    void Start() override;
};
