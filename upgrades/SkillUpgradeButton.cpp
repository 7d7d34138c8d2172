/*
 * Fills a skill node from its record and picks its views by comparing its index with the global
 * track position. A click opens the detail panel, whose view is chosen by the same comparison. A
 * purchase first changes stars, level and ability, then waits briefly before the manager and this
 * node refresh what is shown, so the views are drawn from the new level.
 */
#include "upgrades/SkillUpgradeButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "uikit/Display.h"
#include "upgrades/SkillUpgradeManager.h"

namespace {

using ui::SetText;
using ui::Show;

void Paint(const engine::Handle<engine::Image>& image, const SkillSprite& sprite) {
    if (engine::Image* target = image.Get()) {
        target->shape = sprite.shape;
        target->color = sprite.color;
    }
}

}  // namespace

void SkillUpgradeButton::InitialSkillValues(const Skills& skilStrct, int id) {
    skillId = id;
    cost = skilStrct.cost;
    value = skilStrct.value;
    SetText(costText, std::to_string(cost));
    // A free node shows the free caption in place of a price, so the "0" written above is cleared
    // again.
    if (cost == 0) {
        SetText(costText, "");
        Show(textFreeGO, true);
        Show(textBuyGO, false);
        Show(starIconGO, false);
    }
    SetText(valueText, "+%" + std::to_string(value));
    SetText(skillExplainText, skilStrct.skillExplain);
    SetText(skillExplainForHandText, "");
    _skillType = skilStrct.skillType;
    Paint(skillOpenedImg, skilStrct.skillSprite);
    Paint(skillBuyableImg, skilStrct.skillSprite);
    Paint(skillLockedImg, skilStrct.skillLockedSprite);
    for (const auto& label : skillNameTextList) SetText(label, skilStrct.skillName);
    SetText(skillLevelText, std::to_string(id + 1));

    // With a track position of 2, nodes 0 and 1 are opened, node 2 is buyable and node 3 onward is
    // locked.
    const int level = Globals::skillLevel;
    if (id < level) {
        Show(skillOpenedGO, true);
        Show(skillLockedGO, false);
        Show(skillBuyableGO, false);
    } else if (id == level) {
        Show(skillOpenedGO, false);
        Show(skillLockedGO, false);
        Show(skillBuyableGO, true);
        // Just one index can equal the level, so a pass over the track opens a single detail
        // panel.
        SkillButtonClick();
    } else {
        Show(skillOpenedGO, false);
        Show(skillBuyableGO, false);
        Show(skillLockedGO, true);
        SetText(skillLevelText, "");
    }
}

void SkillUpgradeButton::SkillButtonClick() {
    // Closing comes first so that this node's own panel is the one left open.
    if (SkillUpgradeManager* manager = SkillUpgradeManager::Need("SkillUpgradeButton.SkillButtonClick"))
        manager->AllSkillPanelClose();
    Show(skillPanel, true);
    SkillLevelCheck();
}

// Reads the global level on every call, so the same method shows the buy view before a purchase
// and the purchased view after it.
void SkillUpgradeButton::SkillLevelCheck() {
    const int level = Globals::skillLevel;
    if (skillId < level) {
        Show(skillPurchasedPanel, true);
        Show(skillPurchasablePanel, false);
        Show(skillLockedPanel, false);
    } else if (skillId == level) {
        Show(skillPurchasedPanel, false);
        Show(skillPurchasablePanel, true);
        Show(skillLockedPanel, false);
        CheckEnoughMoney();
    } else {
        Show(skillPurchasedPanel, false);
        Show(skillPurchasablePanel, false);
        Show(skillLockedPanel, true);
    }
}

// Stars equal to the cost are enough. SkillLevelCheck calls this only for the node at the track
// position, so the manager's shared hint speaks for that node.
void SkillUpgradeButton::CheckEnoughMoney() {
    const bool enough = Globals::starAmount >= cost;
    if (engine::Button* button = buyButton.Get()) button->interactable = enough;
    if (SkillUpgradeManager* manager = SkillUpgradeManager::Instance) Show(manager->notifyGO, enough);
}

void SkillUpgradeButton::BuyButtonClick() {
    // The purchase runs on the manager's object, which is always active: a menu closed within
    // the purchase's 0.1 s would end a sequence on the node and leave the track's views stale
    // (the bought node still buyable, with no buy button, the next one locked).
    SkillUpgradeManager* manager = SkillUpgradeManager::Need("SkillUpgradeButton.BuyButtonClick");
    if (manager)
        manager->StartRoutine(BuyDelay());
    else
        StartRoutine(BuyDelay());
    // The stored flag limits this hint to the first purchase; it is set even when there is no
    // manager to show the hint.
    if (engine::Settings::GetInt("upgradetuto", 0) == 0) {
        engine::Settings::SetInt("upgradetuto", 1);
        if (manager) Show(manager->menuTapGO, true);
    }
}

engine::Routine SkillUpgradeButton::BuyDelay() {
    // Hiding this panel takes the buy button away during the wait, so the node is not bought
    // twice.
    Show(skillPurchasablePanel, false);
    Show(unlockedParticle, true);
    if (UIManager* hud = UIManager::Need("SkillUpgradeButton.BuyButtonClick")) hud->StarUpdate(-cost);
    Globals::skillLevel += 1;
    engine::Settings::SetInt("skillLevel", Globals::skillLevel);
    // The ability is stored in the same step as the spent stars and the track position, so no
    // purchase is left half made (a game quit within the wait below).
    SkillUpgradeManager* manager = SkillUpgradeManager::Instance;
    if (manager) manager->AddAbility(_skillType, value);
    // The routine may run on the manager's object and outlive this node, so a handle is kept and
    // tested after the wait before members are used. The manager is fetched again for the same
    // reason.
    const engine::Handle<SkillUpgradeButton> self = this;
    co_await engine::WaitForSeconds(kBuyDelay);
    manager = SkillUpgradeManager::Instance;
    if (!manager || !self) co_return;
    manager->AfterPurchase();
    manager->InitAllSkills();
    // The level has already advanced: buying node 2 moved it from 2 to 3, so this now picks the
    // purchased view.
    SkillLevelCheck();
}
