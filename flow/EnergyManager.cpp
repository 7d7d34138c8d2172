/*
 * Keeps the shop display in step with the global energy wallet while coroutines refill it, lock
 * the buy button and animate the label. StartGame must run first: it stores the current price and
 * starts the refill loop. Refills and purchases both end in CheckEnergyAmount, which recomputes
 * the price and the state of the buttons. The tutorial ties them together, since a refill opens it
 * and a purchase closes it.
 */
#include "flow/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "handboard/Item.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotManager.h"
#include "uikit/Display.h"

namespace {

// Rounds rather than truncates, so 2.6 prints as 3; EnergyLabel therefore sends only whole values
// here.
std::string NoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", double(value));
    return text;
}

/// The wallet with no decimals when whole, else with one.
std::string EnergyLabel(float value) {
    if (value == std::floor(value)) return NoDecimals(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(value));
    return text;
}

// Both settings count as 0 until their tutorial has been triggered and are 1 from then on, so
// neither starts twice across sessions.
constexpr const char* kEnergyTutorialKey = "energytutorial";
constexpr const char* kMergeTutorialKey = "mergetutorial";

}  // namespace

void EnergyManager::Start() {
    engine::CheckRequired(*this, "EnergyManager",
                          {{"energyCooldownSlider", energyCooldownSlider}, {"energyText", energyText},
                           {"itemBuyButton", itemBuyButton}, {"itemCostText", itemCostText}, {"tapGO", tapGO},
                           {"tutorialBG_GO", tutorialBG_GO}});
}

float EnergyManager::Price() const {
    // The comparison is with 5, not with the base: the third purchase costs 2, and from then on
    // the price is the purchase count.
    const float a = itemBaseCostValue + float(buyItemCounter / 2);
    return a > 5.0f ? float(buyItemCounter) : a;
}

void EnergyManager::ShowEnergy() { ui::SetText(energyText, EnergyLabel(Globals::currentEnergy)); }

void EnergyManager::CheckEnergyAmount() {
    // The price is stored as well as shown, because BuyItem later charges this stored value.
    itemcurrentCost = Price();
    ui::SetText(itemCostText, NoDecimals(itemcurrentCost));
    ShowEnergy();
    if (engine::Button* button = itemBuyButton.Get()) button->interactable = itemcurrentCost <= Globals::currentEnergy;
    for (const engine::Handle<SlotBuyButton>& entry : slotBuyButtons)
        if (SlotBuyButton* button = entry.Get()) button->ButtonActiveCheck();
}

void EnergyManager::StartGame() {
    CheckEnergyAmount();
    // One loop: binding the start twice does not double the refills.
    StopRoutine(refill_);
    refill_ = StartRoutine(EnergyRefill());
}

bool EnergyManager::RefillMayGoOn() const {
    // The tutorial opens at 3 energy, while a first item costs 5 at the default base. Refills must
    // go on during its pause, or the player could never afford the purchase that ends it.
    if (tutorialShowing_) return Globals::gameActive && !Globals::winFailActive;
    return Globals::battleGateOpen();
}

engine::Routine EnergyManager::EnergyRefill() {
    if (engine::Slider* slider = energyCooldownSlider.Get()) slider->SetValue(0.0f);
    while (true) {
        // The bonus is a percentage: 0.5 fills a second with an upgrade value of 20 gives 0.6, a
        // refill about every 1.7 s. At a rate of 0 the slider never fills and no energy is added.
        const float rate = energyCooldown * (1.0f + Globals::energyRegenUpgradeValue / 100.0f);
        float c = 0.0f;
        while (c < 1.0f) {
            c = std::clamp(c + rate * world().deltaTime(), 0.0f, 1.0f);
            if (engine::Slider* slider = energyCooldownSlider.Get()) slider->SetValue(c);
            co_await engine::NextFrame{};
        }
        // The gate is tested only between fills, so a fill under way when the battle stops still
        // completes and pays.
        Globals::currentEnergy += energyPerAmount;
        ShowEnergy();
        CheckEnergyAmount();
        if (engine::Settings::GetInt(kEnergyTutorialKey, 0) == 0 && Globals::currentEnergy >= kTutorialEnergy &&
            Globals::battleGateOpen())
            ShowEnergyTutorial(true);
        while (!RefillMayGoOn()) co_await engine::NextFrame{};
    }
}

void EnergyManager::BuyItem() {
    if (!itemBuyActive) return;
    const SlotManager* hands = SlotManager::Instance;
    // While the tutorial shows, its own pause is no reason to refuse: this purchase ends it.
    const bool battleRuns = Globals::gameActive2 || tutorialShowing_;
    // Checked again here and not left to the button state, which dates from the last availability
    // check. Without a slot manager the full-hand test is skipped.
    if (Price() > Globals::currentEnergy || (hands && hands->allSlotIsFull) || !Globals::gameActive || !battleRuns)
        return;
    ++buyItemCounter;
    // Charges the stored price because the counter has already moved on, and Price() would now
    // return the cost of the next item. CheckEnergyAmount below then stores that next price.
    Globals::currentEnergy -= itemcurrentCost;
    if (ItemCreatorSubPanel* creator = ItemCreatorSubPanel::Need("EnergyManager.BuyItem"))
        creator->ItemCreator(std::clamp(Globals::currentLevelIndex / 5, 0, 4));
    CheckEnergyAmount();
    itemBuyActive = false;
    StartRoutine(BuyLockDelay());
    // Once the key is 1 this runs on later purchases too. Outside the tutorial the check above has
    // already required gameActive2, so setting it again does not lift another pause.
    if (engine::Settings::GetInt(kEnergyTutorialKey, 0) == 1) ShowEnergyTutorial(false);
    if (engine::Settings::GetInt(kMergeTutorialKey, 0) == 0) StartRoutine(MergeTutorialCheckDelay());
}

engine::Routine EnergyManager::BuyLockDelay() {
    co_await engine::WaitForSeconds(kBuyLockSeconds);
    itemBuyActive = true;
}

void EnergyManager::ShowEnergyTutorial(bool shown) {
    // Shown, it pauses the battle; hidden again, the battle goes on. The key stays 1 either way.
    Globals::gameActive2 = !shown;
    engine::Settings::SetInt(kEnergyTutorialKey, 1);
    ui::Show(tutorialBG_GO, shown);
    ui::Show(tapGO, shown);
    tutorialShowing_ = shown;
}

engine::Routine EnergyManager::MergeTutorialCheckDelay() {
    co_await engine::WaitForSeconds(kMergeCheckDelay);
    const SlotManager* hands = SlotManager::Instance;
    if (!hands) co_return;
    // The lowest id held at least twice wins: with ids 3, 1, 3, 1 the two items of id 1 are
    // listed. Without a pair the key stays 0, so the next purchase looks again.
    for (int id = 0; id <= kLastMergeTutorialId; ++id) {
        int count = 0;
        for (const engine::Handle<Item>& entry : hands->allItemSlot)
            if (const Item* item = entry.Get(); item && item->itemId == id) ++count;
        if (count < 2) continue;
        for (const engine::Handle<Item>& entry : hands->allItemSlot)
            if (Item* item = entry.Get(); item && item->itemId == id) tutorialItemList.push_back(item);
        engine::Settings::SetInt(kMergeTutorialKey, 1);
        co_return;
    }
}

// The wallet changes at once and only the label lags behind, so a purchase can use the new energy
// during the count-up.
void EnergyManager::EnergyUpdate(float updateValue) {
    const float oldValue = Globals::currentEnergy;
    Globals::currentEnergy = oldValue + updateValue;
    StartRoutine(EnergyCountUp(oldValue, Globals::currentEnergy));
}

engine::Routine EnergyManager::EnergyCountUp(float oldValue, float newValue) {
    float c = 0.0f;
    // The label is written at least once and ends on the new value, after about 0.125 s. From 10
    // to 14 it shows 12 halfway.
    do {
        c = engine::mathf::Clamp01(c + kCountUpSpeed * world().deltaTime());
        ui::SetText(energyText, NoDecimals(oldValue + (newValue - oldValue) * c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}
