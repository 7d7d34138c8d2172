#pragma once
// The energy wallet of a run (Globals::currentEnergy) and its shop: a refill loop adds
// `energyPerAmount` each time the cool-down slider fills, energy pickups add more through
// EnergyUpdate, and the buy button buys a hand-board item at a price that grows with the
// purchases. Also runs the one-time energy tutorial (a tap hand over a dimmed battle) and, after
// purchases, looks for two equal hand items to start the merge tutorial.
//
// The tutorial pauses the battle by clearing Globals::gameActive2. So that the player can always
// leave it, it starts only while the battle runs, its refills go on while it shows, and the
// purchase that ends it is let through although the battle flag is clear.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class Item;
class SlotBuyButton;

class EnergyManager : public Singleton<EnergyManager> {
public:
    /// Energy at which the first refill shows the energy tutorial.
    static constexpr float kTutorialEnergy = 3.0f;
    /// Seconds the buy button stays locked after a purchase.
    static constexpr float kBuyLockSeconds = 0.5f;
    /// Seconds from a purchase to the merge tutorial's look at the hand items.
    static constexpr float kMergeCheckDelay = 1.0f;
    /// Item ids the merge tutorial looks at, 0 to this.
    static constexpr int kLastMergeTutorialId = 5;
    /// Count-up speed of the energy label after a pickup, per second.
    static constexpr float kCountUpSpeed = 8.0f;

    std::vector<engine::Handle<SlotBuyButton>> slotBuyButtons;  ///< hand-board buttons that follow the energy
    engine::Handle<engine::Slider> energyCooldownSlider;         ///< refill progress, 0..1
    engine::Handle<engine::Text> energyText;                     ///< the energy wallet
    float energyPerAmount = 0.0f;                                ///< energy added by each refill
    float energyCooldown = 0.0f;                                 ///< slider fills per second, before the card bonus
    float currentEnergy = 0.0f;                                  ///< read by nothing (the wallet is in Globals)
    engine::Handle<engine::Button> itemBuyButton;                ///< the energy buy button
    engine::Handle<engine::Text> itemCostText;                   ///< the current price
    float itemBaseCostValue = 5.0f;                              ///< base price, energy
    float itemcurrentCost = 0.0f;                                ///< price of the last availability check, energy
    int buyItemCounter = 0;                                      ///< purchases with this button in this scene
    engine::Handle<engine::GameObject> tapGO;                    ///< the energy tutorial's hand
    engine::Handle<engine::GameObject> tutorialBG_GO;            ///< the energy tutorial's backdrop
    bool itemBuyActive = true;                                   ///< false for 0.5 s after a purchase
    std::vector<engine::Handle<Item>> tutorialItemList;          ///< hand items picked for the merge tutorial

    /// Runs the availability check and starts the refill loop (bound in the scene).
    void StartGame();
    /// Buys a hand item for energy (bound to the buy button).
    void BuyItem();
    /// Adds `updateValue` energy (an energy pickup's arrival) and counts the label up.
    void EnergyUpdate(float updateValue);
    /// Price, label, buy button and hand-board buttons for the current energy.
    void CheckEnergyAmount();
    /// Price of the next purchase, energy.
    float Price() const;
    /// True while the energy tutorial shows in this scene.
    bool tutorialShowing() const { return tutorialShowing_; }

    void Start() override;

private:
    engine::Routine EnergyRefill();
    engine::Routine BuyLockDelay();
    engine::Routine MergeTutorialCheckDelay();
    engine::Routine EnergyCountUp(float oldValue, float newValue);
    void ShowEnergy();
    /// Starts (true) or ends (false) the energy tutorial.
    void ShowEnergyTutorial(bool shown);
    /// The refill goes on: the battle gate is open, or only the tutorial's own pause closes it.
    bool RefillMayGoOn() const;

    bool tutorialShowing_ = false;
    engine::RoutineHandle refill_;
};
