/*
 * Opens the card panel, applies the pick and closes the panel again, while also pricing two paid
 * buttons. upgradeButtons is the lasting pool; at an opening it is pruned and copied to
 * selectableUpgrades, and the drawn cards go to randomUpgrades, which a paid replacement refills
 * from that copy. A pick writes the new level and value through the pointers of its card
 * definition, then starts ContinueDelay, which empties both per-opening lists. state_ and
 * Globals::gameActive bracket this cycle, so a path that opens the panel must end in
 * ContinueDelay, or the run stays paused.
 */
#include "upgrades/UpgradeManager.h"

#include <string>

#include "arena/PuzzleArea.h"
#include "board/ItemsCreatorSubPanels.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "handboard/Item.h"
#include "handboard/Slot.h"
#include "handboard/SlotManager.h"
#include "handboard/SlotPanel.h"
#include "units/PlayerController.h"
#include "uikit/Display.h"
#include "units/PlayerHealthController.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradeSettings.h"

namespace {

using CardHandle = engine::Handle<UpgradeButton>;
using ui::SetText;
using ui::Show;

void ShowCard(UpgradeButton* card, bool shown) {
    // Callers pass handles that may be empty, and those arrive here as null and are skipped.
    if (card) card->gameObject().SetActive(shown);
}

void HidePickButton(UpgradeButton* card) {
    if (!card) return;
    if (engine::Button* button = card->moneyButton.Get()) button->gameObject().SetActive(false);
}

void Erase(std::vector<CardHandle>& list, UpgradeButton* card) {
    // Removes the first match only and does nothing when the card is absent, so ContinueDelay can
    // call it for a card that is not in the list.
    const auto at = std::find(list.begin(), list.end(), CardHandle(card));
    if (at != list.end()) list.erase(at);
}

// Tables when the scene gave none: every card is at its maximum and the panel never opens.
const UpgradeSettings& NoTables() {
    static const UpgradeSettings none;
    return none;
}

}  // namespace

// ---- start and price checks ----

void UpgradeManager::Start() {
    const UpgradeSettings& settings = upgradeSettings ? *upgradeSettings : NoTables();
    // Values are derived from the levels, so they are rebuilt here before the cards and price
    // checks below run. A definition without both a level and a value pointer is passed over.
    for (const UpgradeCardDef* def : upgradecards::All())
        if (def->level && def->value) *def->value = def->group.Value(settings, *def->level);
    InitButtonValues();
    ReRollMoneyEnoughCheck();
    ReRollUpgradeMoneyEnoughCheck();
}

void UpgradeManager::InitButtonValues() {
    const UpgradeSettings& settings = upgradeSettings ? *upgradeSettings : NoTables();
    for (const CardHandle& card : upgradeButtons)
        if (UpgradeButton* c = card.Get()) c->UpgradeValueInit(settings);
}

// With the default fields the first roll costs 3 + 3 * 0 = 3, and after two rolls the price is 3 +
// 3 * 2 = 9.
int UpgradeManager::RollPrice() const { return reRollFirstValue + reRollFactor * Globals::rerollCounter; }

// There is no separate base price, hence the + 1: with a factor of 10 the first use costs 10 and
// the second 20.
int UpgradeManager::RerollPrice() const { return reRollUpgradeFactor * (Globals::rerollUpgradeCounter + 1); }

void UpgradeManager::IsEnoughMoneyCheck() {
    ReRollMoneyEnoughCheck();
    ReRollUpgradeMoneyEnoughCheck();
}

void UpgradeManager::ReRollMoneyEnoughCheck() {
    const int price = RollPrice();
    // Without a SlotsManagement instance the answer is no soldier, which keeps the button off
    // however much money there is.
    const bool soldier = SlotsManagement::Instance && SlotsManagement::Instance->_soldierActive;
    if (engine::Button* roll = reRollButton.Get()) {
        // Exactly the price is enough here. Step 6 of the tutorial blocks only the switching on; a
        // lack of money or of a soldier still switches the button off.
        if (Globals::moneyAmount < price || !soldier)
            roll->interactable = false;
        else if (engine::Settings::GetInt("itemdroptutorial", 0) != 6)
            roll->interactable = true;  // at board tutorial step 6 the tutorial owns the button
    }
    SetText(reRollCost, "ROLL       " + std::to_string(price));
}

void UpgradeManager::ReRollUpgradeMoneyEnoughCheck() {
    const int price = RerollPrice();
    // The comparison is strict: at a price of 10 the player needs 11. ReRollUpgradeClick refuses
    // on the same terms, so change both together.
    if (engine::Button* reroll = reRollUpgradeButton.Get())
        reroll->interactable = price < Globals::moneyAmount && randomCount > 0;
    SetText(reRollUpgradeCost, "REROLL       " + std::to_string(price));
}

// ---- opening the panel ----

void UpgradeManager::RandomUpgradeSelect() {
    if (Globals::winFailActive) return;
    // A second opening would show more cards than the panel has places for, and one during the
    // close would be shut by it: only a closed panel opens.
    if (state_ != PanelState::Closed) return;
    // Set again at each opening, so a different value left in this public field does not carry
    // over.
    randomCount = 3;
    OpenUpgradeButtons();
}

int UpgradeManager::CalculateProbabilityUpgrade() {
    // Empty handles add nothing here or in the running sum below, so both passes cover the same
    // weights.
    int total = 0;
    for (const CardHandle& card : upgradeButtons)
        if (const UpgradeButton* c = card.Get()) total += c->selectProbability;
    const int r = world().random().Range(0, total);
    int running = 0;
    for (size_t i = 0; i < upgradeButtons.size(); ++i) {
        if (const UpgradeButton* c = upgradeButtons[i].Get()) running += c->selectProbability;
        // With weights 5, 3 and 2 the total is 10: r = 4 gives index 0, r = 5 gives index 1
        // because 5 > 5 fails and 8 > 5 holds, and r = 9 gives index 2. The strict comparison also
        // means that a card of weight 0 is not chosen while another card has weight.
        if (running > r) return int(i);
    }
    return 0;
}

void UpgradeManager::OpenUpgradeButtons() {
    const UpgradeSettings& settings = upgradeSettings ? *upgradeSettings : NoTables();
    // Cards at their maximum offer nothing and would leave only a paid way out: they leave the pool.
    std::erase_if(upgradeButtons, [&settings](const CardHandle& card) {
        const UpgradeButton* c = card.Get();
        return !c || c->IsAtMaximum(settings);
    });
    // With nothing to offer the run goes on rather than pausing behind an empty panel.
    if (upgradeButtons.empty()) return;

    // Set only after the empty-pool return above, because ContinueDelay is what sets it back to
    // true and it runs only for a panel that opened.
    Globals::gameActive = false;
    state_ = PanelState::Open;
    // The copy is taken before the draws reorder the pool. Both per-opening lists are expected to
    // be empty here, which ContinueDelay ensures before it sets the state to Closed.
    for (const CardHandle& card : upgradeButtons) {
        selectableUpgrades.push_back(card);
        ShowCard(card, false);
    }
    Show(upgradePanelGO, true);

    // A pool with fewer than three cards shows them all.
    const size_t n = std::min<size_t>(upgradeButtons.size(), 3);
    for (size_t i = 0; i < n; ++i) {
        // Each draw covers the whole pool, including cards already moved. A card drawn twice just
        // moves to the end again, so the last n entries are always n different positions of the
        // pool.
        const int drawn = CalculateProbabilityUpgrade();
        // The index holds only until the list is reordered, so it is used at once. The temporary
        // copy keeps the argument from referring into the vector being shifted.
        MoveToEnd(upgradeButtons, CardHandle(upgradeButtons[size_t(drawn)]));
    }
    // Read from the back, so the last draw is shown first. Pool A B C D with draws B, D, A becomes
    // C B D A, and the panel shows A, D, B.
    for (size_t i = 0; i < n; ++i) randomUpgrades.push_back(upgradeButtons[upgradeButtons.size() - 1 - i]);

    // Shown cards are initialized again because levels may have risen since Start.
    for (const CardHandle& card : randomUpgrades) {
        ShowCard(card, true);
        if (UpgradeButton* c = card.Get()) c->UpgradeValueInit(settings);
    }
    for (size_t i = 0; i < randomUpgrades.size(); ++i) {
        UpgradeButton* card = randomUpgrades[i].Get();
        if (!card) continue;
        // Gives three places: (-380, -140), (0, 0) and (380, -140), the middle one raised. A
        // single card takes the left place.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform()))
            rect->SetAnchoredPosition({-380.0f + 380.0f * float(i), i == 1 ? 0.0f : -140.0f});
    }
}

// ---- picks ----

void UpgradeManager::PickTableCard(UpgradeButton* upgBt, const UpgradeCardDef& def, Effect effect) {
    const UpgradeSettings& settings = upgradeSettings ? *upgradeSettings : NoTables();
    // The level rises before the table lookup, so the stored value belongs to the new level. Both
    // pointers are used unchecked: a definition passed here must have a level and a value.
    const int level = ++*def.level;
    *def.value = def.group.Value(settings, level);
    selectedUpgrade = upgBt;
    // The weapon-health card shows its bar before its heal; every other card after its effect.
    if (effect == Effect::HandItemHeal) {
        if (upgBt) upgBt->UpgradeBarInit();
        ApplyEffect(effect);
    } else {
        ApplyEffect(effect);
        if (upgBt) upgBt->UpgradeBarInit();
    }
    // The rule looks at the level after the rise: under AboveLevelTwo a pick from 1 to 2 keeps the
    // card in the pool, and one from 2 to 3 removes it.
    const bool leaves =
        def.leave == UpgradeLeaveRule::Always || (def.leave == UpgradeLeaveRule::AboveLevelTwo && level > 2);
    AfterPick(upgBt, leaves);
}

void UpgradeManager::PickCountCard(UpgradeButton* upgBt) {
    // Count cards change no level or value here, and passing false keeps them in the pool after
    // the pick.
    selectedUpgrade = upgBt;
    if (upgBt) upgBt->UpgradeBarInit();
    AfterPick(upgBt, false);
}

void UpgradeManager::AfterPick(UpgradeButton* upgBt, bool removeUpgradeActive) {
    ReRollMoneyEnoughCheck();
    ReRollUpgradeMoneyEnoughCheck();
    StartRoutine(ContinueDelay(upgBt, removeUpgradeActive));
}

void UpgradeManager::ApplyEffect(Effect effect) {
    switch (effect) {
        case Effect::None:
            break;
        case Effect::WallRefill:
            if (PlayerController* base = PlayerController::Instance) {
                // The total is set up first, so that the percentage heal that follows works on the
                // refreshed wall.
                base->HealthInitialize();
                if (PlayerHealthController* wall = base->playerHealthController.Get())
                    wall->HealthRegenSpesific(kWallHealPercent);
            }
            break;
        case Effect::HandItemHeal:
            // The occupant of every hand's hand cell takes the new ceiling and heals by half.
            if (SlotManager* hand = SlotManager::Instance)
                for (const auto& entry : hand->slotPanels) {
                    const SlotPanel* panel = entry.Get();
                    // Only the first slot of a panel is looked at. A missing panel, an empty slot
                    // list or an unoccupied cell ends in a null item and is skipped.
                    const Slot* cell = panel && !panel->allSlots.empty() ? panel->allSlots.front().Get() : nullptr;
                    if (Item* item = cell ? cell->currentItem.Get() : nullptr) {
                        item->TotalHealthInitialize();
                        item->HealthRegen(kHandItemHealPercent);
                    }
                }
            break;
        case Effect::ArenaLevelUp:
            // A scene without a ball arena has no gun block to level up.
            if (PuzzleArea* arena = PuzzleArea::Instance) arena->RandomItemLevelUp();
            break;
    }
}

// The operations from here on differ only in definition and effect. Three name an extra effect
// (item level-up, maximum health, weapon health), and the four count cards go through
// PickCountCard.
void UpgradeManager::AttackSpeedUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::attackSpeed); }
void UpgradeManager::BallMoveSpeedUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::ballMoveSpeed); }
void UpgradeManager::CannonBallUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::cannonBall); }
void UpgradeManager::CoinDropUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::coinDrop); }
void UpgradeManager::CriticalChanceUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::criticalChance); }
void UpgradeManager::CriticalDamageUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::criticalDamage); }
void UpgradeManager::DamageUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::damage); }
void UpgradeManager::DefenseUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::defense); }
void UpgradeManager::DodgeUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::dodge); }
void UpgradeManager::EnergyEarnUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::energyEarn); }
void UpgradeManager::EnergyUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::energyRegen); }
void UpgradeManager::FireBallUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::fireBall); }
void UpgradeManager::FireDamageCountUpgrade(UpgradeButton* upgBt) { PickCountCard(upgBt); }
void UpgradeManager::ItemLevelUpUpgrade(UpgradeButton* upgBt) {
    PickTableCard(upgBt, upgradecards::itemLevelUp, Effect::ArenaLevelUp);
}
void UpgradeManager::LigtheningCountUpgrade(UpgradeButton* upgBt) { PickCountCard(upgBt); }
void UpgradeManager::LuckUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::luck); }
void UpgradeManager::MaxHealthUpgrade(UpgradeButton* upgBt) {
    PickTableCard(upgBt, upgradecards::maxHealth, Effect::WallRefill);
}
void UpgradeManager::MoveCountUpgrade(UpgradeButton* upgBt) { PickCountCard(upgBt); }
void UpgradeManager::PoisenDamageCountUpgrade(UpgradeButton* upgBt) { PickCountCard(upgBt); }
void UpgradeManager::WallRegenUpgrade(UpgradeButton* upgBt) { PickTableCard(upgBt, upgradecards::wallRegen); }
void UpgradeManager::WeaponMaxHealthUpgrade(UpgradeButton* upgBt) {
    PickTableCard(upgBt, upgradecards::weaponMaxHealth, Effect::HandItemHeal);
}

// ---- closing ----

void UpgradeManager::ContinueButtonClick(UpgradeButton* upgBt, bool removeUpgradeActive) {
    // Shares the closing routine with the picks but leaves levels and values untouched.
    StartRoutine(ContinueDelay(upgBt, removeUpgradeActive));
}

// The card comes in as a handle held by the routine, because it is used again after the waits,
// long after the caller has returned.
engine::Routine UpgradeManager::ContinueDelay(CardHandle upgBt, bool removeUpgradeActive) {
    state_ = PanelState::Closing;
    // Taken out before the loop below, so the chosen card stays visible during the waits while the
    // others disappear at once.
    Erase(randomUpgrades, upgBt);
    Erase(selectableUpgrades, upgBt);
    for (const CardHandle& card : randomUpgrades) {
        HidePickButton(card);
        ShowCard(card, false);
    }
    randomUpgrades.clear();
    selectableUpgrades.clear();

    co_await engine::WaitForSeconds(kCloseFirstWait);
    co_await engine::WaitForSeconds(kCloseSecondWait);

    // Must run before the removal from the pool: a card already erased would be missed by this
    // loop and stay active.
    for (const CardHandle& card : upgradeButtons) ShowCard(card, false);
    Show(upgradePanelGO, false);
    Globals::gameActive = true;
    if (removeUpgradeActive) Erase(upgradeButtons, upgBt);
    // Comes last, so a new opening is accepted only when the lists and the pool are settled.
    state_ = PanelState::Closed;
}

// ---- paid buttons ----

void UpgradeManager::Charge(int price) {
    if (UIManager* ui = UIManager::Instance) {
        ui->MoneyUpdate(-price);
    } else {
        // With no UIManager present, the subtraction and the refresh of both buttons are done here
        // directly.
        Globals::moneyAmount -= price;
        IsEnoughMoneyCheck();
    }
}

void UpgradeManager::ReRollButtonClick() {
    // Read before the counter rises, so the player pays the price that was displayed: 3 on the
    // first roll by default, after which the label shows 6.
    const int price = RollPrice();
    if (Globals::moneyAmount < price) return;
    Charge(price);
    Globals::rerollCounter += 1;
    if (ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Instance) shop->ReRoll(false);
    // Started after the counter has risen, because the routine writes the next price to the label.
    StartRoutine(IsEnoughMoneyCheck_Delay());
}

void UpgradeManager::ReRollUpgradeClick() {
    const int price = RerollPrice();
    if (price >= Globals::moneyAmount) return;
    // Only shown cards can be replaced, and only by as many as the pool still holds: anything else
    // would charge for nothing or read past the list.
    if (state_ != PanelState::Open || randomCount <= 0 || selectableUpgrades.size() < size_t(randomCount)) return;
    Charge(price);
    Globals::rerollUpgradeCounter += 1;
    OpenUpgradeButtonsReRoll();
    StartRoutine(IsEnoughMoneyCheckUpgradeReRoll_Delay());
}

void UpgradeManager::OpenUpgradeButtonsReRoll() {
    const UpgradeSettings& settings = upgradeSettings ? *upgradeSettings : NoTables();
    // Shown cards go to the back and the next ones are taken from the front. From A B C D E with
    // A, D, B shown, the list becomes C E A D B and the panel shows C, E, A. With six or more
    // cards and three shown, none repeats at once.
    for (const CardHandle& card : randomUpgrades) {
        MoveToEnd(selectableUpgrades, card);
        ShowCard(card, false);
    }
    // Relies on the size check in ReRollUpgradeClick. Moving cards keeps the list's length, so
    // repeated use during one opening does not shrink it.
    randomUpgrades.assign(selectableUpgrades.begin(), selectableUpgrades.begin() + randomCount);
    // Showing must follow the hiding above: a card in both the old and the new set, such as A in
    // that example, would otherwise end up hidden.
    for (const CardHandle& card : randomUpgrades) {
        ShowCard(card, true);
        if (UpgradeButton* c = card.Get()) c->UpgradeValueInit(settings);
    }
}

engine::Routine UpgradeManager::IsEnoughMoneyCheck_Delay() {
    SetText(reRollCost, "ROLL       " + std::to_string(RollPrice()));
    if (engine::Button* roll = reRollButton.Get()) roll->interactable = false;
    co_await engine::WaitForSeconds(kLockSeconds);
    // Runs the full check instead of just unlocking, since the money left may not cover the raised
    // price.
    IsEnoughMoneyCheck();
}

engine::Routine UpgradeManager::IsEnoughMoneyCheckUpgradeReRoll_Delay() {
    SetText(reRollUpgradeCost, "REROLL       " + std::to_string(RerollPrice()));
    if (engine::Button* reroll = reRollUpgradeButton.Get()) reroll->interactable = false;
    // The lock ends in the check of both buttons, as the payment lowered the money they share.
    co_await engine::WaitForSeconds(kLockSeconds);
    IsEnoughMoneyCheck();
}
