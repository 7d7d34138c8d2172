/*
 * Shows and hides the menu panels and hands over to the run when Start is pressed. Start picks the
 * hints from stored settings and ends on the main menu; Start_Button marks the game active, drops
 * the hand items and calls on the other managers. Unlock popups run as delayed routines numbered
 * by itemID_Counter, while the ratio popup refills one shared entry. Both popup paths hide the
 * Start button: ClosePopups brings it back for the first, a timed routine for the second.
 */
#include "flow/MenuManager.h"

#include <algorithm>
#include <cmath>

#include "board/MergeTutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/NewItemData.h"
#include "flow/UIManager.h"
#include "handboard/Item.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/SlotBuyManager.h"
#include "handboard/SlotManager.h"
#include "units/PlayerController.h"
#include "units/PlayerHealthController.h"
#include "uikit/Display.h"

using ui::Show;

void MenuManager::Start() {
    engine::CheckRequired(*this, "MenuManager",
                          {{"mainMenuGO", mainMenuGO}, {"skillMenuGO", skillMenuGO}, {"moneyPanel", moneyPanel},
                           {"starPanel", starPanel}, {"startButtonGO", startButtonGO},
                           {"startTapGO", startTapGO}, {"upgradeMenuTapGO", upgradeMenuTapGO},
                           {"upgradeButtonTapGO", upgradeButtonTapGO}, {"bottomButtonMenuGO", bottomButtonMenuGO},
                           {"buttonYeyGO", buttonYeyGO}, {"congTextGO", congTextGO},
                           {"itemPopUpParentGO", itemPopUpParentGO}, {"itemPopUpParentGO2", itemPopUpParentGO2},
                           {"itemPopUp", itemPopUp}});
    // The stored value moves from 0 to 1 in Start_Button, and from 1 to 2 here at the next start,
    // which also shows the skill-menu hint. With 2 stored, neither hint is switched on.
    const int firstStart = engine::Settings::GetInt("firststarttutorial", 0);
    if (firstStart == 0) {
        Show(startTapGO, true);
        Show(bottomButtonMenuGO, false);
    } else {
        Show(bottomButtonMenuGO, true);
    }
    if (firstStart == 1) {
        engine::Settings::SetInt("firststarttutorial", 2);
        Show(upgradeMenuTapGO, true);
    }
    Open_MainMenu();
}

void MenuManager::Open_MainMenu() {
    Show(mainMenuGO, true);
    Show(skillMenuGO, false);
    Show(weaponUpgradeMenuGO, false);
    Show(moneyPanel, false);
}

void MenuManager::Open_SkillMenu() {
    Show(mainMenuGO, false);
    Show(skillMenuGO, true);
    // The flag is stored as the hint is shown, so later openings skip this branch.
    if (engine::Settings::GetInt("skillupgradetutorial", 0) == 0) {
        engine::Settings::SetInt("skillupgradetutorial", 1);
        Show(upgradeButtonTapGO, true);
    }
}

void MenuManager::Open_WeaponUpgradeMenu() {
    Show(mainMenuGO, false);
    Show(weaponUpgradeMenuGO, true);
    Show(moneyPanel, true);
}

void MenuManager::Start_Button() {
    Show(itemPopUpParentGO2, false);
    if (engine::Settings::GetInt("firststarttutorial", 0) == 0) engine::Settings::SetInt("firststarttutorial", 1);
    Globals::gameActive = true;
    Show(mainMenuGO, false);
    Show(skillMenuGO, false);
    Show(moneyPanel, true);
    Show(starPanel, false);
    Globals::itemClickActive = true;
    // Pre-placed hand items; a scene with fewer than the skill asks for drops what it has.
    const int wanted = static_cast<int>(Globals::handLevelAbility);
    if (SlotManager* hand = SlotManager::Instance) {
        // The smaller number wins, so the index stays inside the list: 3 wanted with 2 entries
        // gives 2. A wanted number of 0 or less runs no pass.
        const int count = std::min<int>(wanted, int(hand->itemHandLevelList.size()));
        for (int i = 0; i < count; ++i) {
            Item* item = hand->itemHandLevelList[size_t(i)].Get();
            if (!item) continue;
            // The item is activated and given its panel before its routine starts, so both are in
            // place when DropInSlot_Item runs.
            item->gameObject().SetActive(true);
            item->itemCreatorSubPanel = ItemCreatorSubPanel::Instance;
            StartRoutine(DropHandItem(engine::Handle<Item>(item)));
        }
    }
    if (SlotBuyManager::Need("MenuManager.Start_Button")) SlotBuyManager::Instance->CheckEnoughMoney();
    Show(recycleGO, true);
    if (LevelManager::Need("MenuManager.Start_Button")) LevelManager::Instance->PuzzleAreaCreate();
    if (PlayerController* base = PlayerController::Need("MenuManager.Start_Button"))
        if (PlayerHealthController* wall = base->playerHealthController.Get()) wall->TotalHealthInitialize();
    if (UIManager::Need("MenuManager.Start_Button")) Show(UIManager::Instance->itemSelectPanelGO, true);
    // Runs once per stored settings: the flag is written before the tutorial call, and later runs
    // find 1.
    if (engine::Settings::GetInt("itemdroptutorial", 0) == 0) {
        engine::Settings::SetInt("itemdroptutorial", 1);
        if (MergeTutorialManager::Instance) MergeTutorialManager::Instance->HandTutorialStart_1();
    }
}

// Takes a handle, not a pointer, because the item may be destroyed during the 0.1 s wait; the
// check after the wait then skips the drop.
engine::Routine MenuManager::DropHandItem(engine::Handle<Item> item) {
    co_await engine::WaitForSeconds(0.1);
    if (item) item->DropInSlot_Item();
}

void MenuManager::NewItemsPopupOpen(const NewItemData& itemData) {
    Show(startButtonGO, false);
    Show(itemPopUpParentGO, true);
    Show(buttonYeyGO, true);
    // The routine gets the counter's value before the increment: the first popup has index 0 and
    // opens after 1 s, the second index 1 and opens after 2 s. Calls made together thus open one
    // second apart.
    StartRoutine(PopupSequence(itemID_Counter, itemData.selectableItem, itemData.itemExplain));
    itemID_Counter += 1;
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine MenuManager::PopupSequence(int n, engine::Template selectableItem, std::string explain) {
    Show(congTextGO, true);
    // A scene with fewer popup entries than unlocks shows the ones it has.
    ItemPopUp* entry = n >= 0 && size_t(n) < itemPopUpList.size() ? itemPopUpList[size_t(n)].Get() : nullptr;
    if (entry && entry->textRatio) entry->textRatio->text.clear();
    // The raw pointer is not trusted across the wait: the entry is held by handle and looked up
    // again, and the routine ends if it is gone or the index had no entry.
    const engine::Handle<ItemPopUp> held(entry);
    co_await engine::WaitForSeconds(double(n + 1));
    entry = held.Get();
    if (!entry) co_return;
    entry->gameObject().SetActive(true);
    if (engine::GameObject* copy = world().Instantiate(selectableItem, entry->transform().position(),
                                                        glm::quat(1, 0, 0, 0), &entry->transform())) {
        copy->transform().SetLocalScale(glm::vec3(550.0f));
        // The copy is for display, so the 2D colliders found on it and its children are switched
        // off.
        for (auto* collider : copy->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    }
    if (entry->explainText) entry->explainText->text = explain;
    // From the third popup on (n = 2), every entry in the list shrinks to 0.75, including those
    // opened earlier and those still waiting.
    if (n >= 2)
        for (auto& other : itemPopUpList)
            if (other) other->transform().SetLocalScale(glm::vec3(0.75f));
}

// Rounds to the nearest whole percent, halves away from zero: 0.125 gives 12.5 and so "% 13".
std::string MenuManager::RatioText(float ratio) {
    return "% " + std::to_string(static_cast<long long>(std::lround(ratio * 100.0f)));
}

void MenuManager::NewItemsPopupFillRatio(const NewItemData& itemData, float ratio) {
    Show(startButtonGO, false);
    Show(itemPopUpParentGO2, true);
    if (ItemPopUp* popup = itemPopUp.Get()) {
        popup->gameObject().SetActive(true);
        if (popup->explainText) popup->explainText->text = itemData.itemExplain;
        if (popup->textRatio) popup->textRatio->text = RatioText(ratio);
        // The fill runs opposite to the label: a ratio of 0.25 reads "% 25" and leaves the fill at
        // 0.75.
        if (popup->fillRatio) popup->fillRatio->fillAmount = 1.0f - ratio;
    }
    // Started outside the popup check, so the Start button returns after 2 s even when no ratio
    // popup is set.
    StartRoutine(ShowStartLater());
}

engine::Routine MenuManager::ShowStartLater() {
    co_await engine::WaitForSeconds(2.0);
    Show(startButtonGO, true);
}

// Leaves the ratio popup's parent alone; Start_Button hides that one.
void MenuManager::ClosePopups() {
    Show(itemPopUpParentGO, false);
    Show(buttonYeyGO, false);
    Show(congTextGO, false);
    Show(startButtonGO, true);
}
