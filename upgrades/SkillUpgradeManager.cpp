/*
 * Keeps the permanent skill values in Globals in step with the stored settings and moves the skill
 * track on after a purchase. OnCreate loads the values; Start then fills the nodes and calls
 * CheckEnoughMoney on the buyable one. BuySkill raises and stores the ability at once, and leaves
 * the panel work to a routine that waits first. Globals::skillLevel serves as the index of the
 * buyable node, and after OnCreate these methods only read it.
 */
#include "upgrades/SkillUpgradeManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "engine/settings/Settings.h"
#include "flow/Globals.h"
#include "upgrades/PasiveUpgradeScroll.h"
#include "upgrades/SkillUpgradeButton.h"

namespace {

using engine::Settings;

// Tests for a negative index before the cast to size_t, which would turn -1 into a huge number.
// Null can mean an index outside the list or an empty handle, so callers test the result.
SkillUpgradeButton* Node(const std::vector<engine::Handle<SkillUpgradeButton>>& nodes, int index) {
    return index >= 0 && size_t(index) < nodes.size() ? nodes[size_t(index)].Get() : nullptr;
}

}  // namespace

// Has to run before Start, which picks the buyable node by the skillLevel loaded here. The key
// strings of the three purchasable abilities must match those AddAbility writes, or a purchase
// would not come back on the next load.
void SkillUpgradeManager::OnCreate() {
    Globals::skillLevel = Settings::GetInt("skillLevel", 0);
    Globals::expRadiusValue = Settings::GetFloat("expRadiusValue", 0.0f);
    Globals::newBallLevel = Settings::GetInt("newBallLevel", 0);
    Globals::coinDropChanceAbility = Settings::GetFloat("coinDropChanceAbility", 0.0f);
    Globals::ballMoveSpeedAbility = Settings::GetFloat("ballMoveSpeedAbility", 0.0f);
    Globals::damageAbility = Settings::GetFloat("damageAbility", 0.0f);
    Globals::maxHealthAbility = Settings::GetFloat("maxHealthAbility", 0.0f);
    Globals::soldierHealthAbility = Settings::GetFloat("soldierHealthAbility", 0.0f);
    Globals::attackSpeedAbility = Settings::GetFloat("attackSpeedAbility", 0.0f);
    Globals::defenseAbility = Settings::GetFloat("defenseAbility", 0.0f);
    Globals::dodgeAbility = Settings::GetFloat("dodgeAbility", 0.0f);
    Globals::luckAbility = Settings::GetFloat("luckAbility", 0.0f);
    Globals::criticalChanceAbility = Settings::GetFloat("criticalChanceAbility", 0.0f);
    Globals::criticalAbility = Settings::GetFloat("criticalAbility", 0.0f);
    Globals::handLevelAbility = Settings::GetFloat("handLevelAbility", 0.0f);
    Globals::cannonCount = Settings::GetInt("cannonCount", 0);
    Globals::startBallCount = Settings::GetInt("startBallCount", 0);
    Globals::splitBall = Settings::GetInt("splitBall", 0);
    Globals::freezeBall = Settings::GetInt("freezeBall", 0);
    Globals::fastBall = Settings::GetInt("fastBall", 0);
}

void SkillUpgradeManager::Start() {
    engine::CheckRequired(*this, "SkillUpgradeManager",
                          {{"notifyGO", notifyGO}, {"_pasiveUpgradeScroll", _pasiveUpgradeScroll}, {"menuTapGO", menuTapGO}});
    if (!skillSettings) engine::ReportMissing("SkillUpgradeManager", "skillSettings");
    InitAllSkills();
    if (Globals::skillLevel < NodeCount())
        if (SkillUpgradeButton* buyable = Node(skillUpgradeButtons, Globals::skillLevel)) buyable->CheckEnoughMoney();
}

int SkillUpgradeManager::NodeCount() const {
    // A record longer than the scene's nodes shows only the nodes there are.
    const size_t records = skillSettings ? skillSettings->skills.size() : 0;
    // With 12 records and 10 nodes this gives 10. Without a record it gives 0, which also keeps
    // InitAllSkills from dereferencing a null skillSettings.
    return int(std::min(records, skillUpgradeButtons.size()));
}

void SkillUpgradeManager::InitAllSkills() {
    for (int i = 0; i < NodeCount(); ++i)
        if (SkillUpgradeButton* node = Node(skillUpgradeButtons, i)) node->InitialSkillValues(skillSettings->skills[size_t(i)], i);
}

// Goes by each node's skillId, not its place in the list, and covers the whole list, including
// nodes beyond NodeCount.
void SkillUpgradeManager::AllSkillPanelClose() {
    for (const auto& handle : skillUpgradeButtons)
        if (SkillUpgradeButton* node = handle.Get())
            if (node->skillId != Globals::skillLevel)
                if (engine::GameObject* panel = node->skillPanel.Get()) panel->SetActive(false);
}

void SkillUpgradeManager::BuySkill(SkillType skillType, int skillValue) {
    AddAbility(skillType, skillValue);
    AfterPurchase();
}

// Stores the new total, not the step: an ability at 5 raised by 3 is saved as 8. A type without a
// case here changes and stores nothing.
void SkillUpgradeManager::AddAbility(SkillType skillType, int skillValue) {
    switch (skillType) {
        case SkillType::SoldierHealth:
            Globals::soldierHealthAbility += float(skillValue);
            Settings::SetFloat("soldierHealthAbility", Globals::soldierHealthAbility);
            break;
        case SkillType::SoldierDamage:
            Globals::damageAbility += float(skillValue);
            Settings::SetFloat("damageAbility", Globals::damageAbility);
            break;
        case SkillType::MaxHealth:
            Globals::maxHealthAbility += float(skillValue);
            Settings::SetFloat("maxHealthAbility", Globals::maxHealthAbility);
            break;
    }
}

void SkillUpgradeManager::AfterPurchase() { StartRoutine(BuyUpgrade_Delay()); }

engine::Routine SkillUpgradeManager::BuyUpgrade_Delay() {
    // The level is read after this wait, so a change made meanwhile decides which panel stays open
    // and which node is clicked.
    co_await engine::WaitForSeconds(kAfterBuyDelay);
    AllSkillPanelClose();
    if (PasiveUpgradeScroll* scroll = _pasiveUpgradeScroll.Get()) scroll->SmoothDownMove_AfterUpgrade();
    if (Globals::skillLevel < NodeCount())
        if (SkillUpgradeButton* buyable = Node(skillUpgradeButtons, Globals::skillLevel)) buyable->SkillButtonClick();
}
