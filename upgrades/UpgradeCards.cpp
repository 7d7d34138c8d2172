#include "upgrades/UpgradeCards.h"

#include "flow/Globals.h"
#include "upgrades/UpgradeManager.h"

namespace upgradecards {

using S = UpgradeSettings;

// A table group by its stem: the value (or whole-number) array and its three companions.
#define UPGRADE_GROUP(g) UpgradeGroup{&S::g, nullptr, &S::g##Cost, &S::g##UpgradeName, &S::g##UpgradeExplain}
#define COUNT_GROUP(g) UpgradeGroup{nullptr, &S::g, &S::g##Cost, &S::g##UpgradeName, &S::g##UpgradeExplain}

const UpgradeCardDef attackSpeed{UPGRADE_GROUP(attackSpeed), &Globals::attackSpeedLevel, &Globals::attackSpeedUpgradeValue, &UpgradeManager::AttackSpeedUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef ballMoveSpeed{UPGRADE_GROUP(ballMoveSpeed), &Globals::ballMoveSpeedLevel, &Globals::ballMoveSpeedValue, &UpgradeManager::BallMoveSpeedUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::FixedPercentFive, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef cannonBall{UPGRADE_GROUP(cannonBall), &Globals::cannonBallLevel, &Globals::cannonBallValue, &UpgradeManager::CannonBallUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::PercentBlankAtZero, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef coinDrop{UPGRADE_GROUP(coinDropProbability), &Globals::coinDropLevel, &Globals::coinDropProbabilityValue, &UpgradeManager::CoinDropUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef criticalChance{UPGRADE_GROUP(criticalChance), &Globals::criticalChanceLevel, &Globals::criticalChanceUpgradeValue, &UpgradeManager::CriticalChanceUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef criticalDamage{UPGRADE_GROUP(criticalDamage), &Globals::criticalDamageLevel, &Globals::criticalDamageUpgradeValue, &UpgradeManager::CriticalDamageUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef damage{UPGRADE_GROUP(damage), &Globals::damageLevel, &Globals::damageUpgradeValue, &UpgradeManager::DamageUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef defense{UPGRADE_GROUP(defense), &Globals::defenseLevel, &Globals::defenseUpgradeValue, &UpgradeManager::DefenseUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef dodge{UPGRADE_GROUP(dodge), &Globals::dodgeLevel, &Globals::dodgeUpgradeValue, &UpgradeManager::DodgeUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef energyEarn{UPGRADE_GROUP(energyEarn), &Globals::energyEarnLevel, &Globals::energyEarnUpgradeValue, &UpgradeManager::EnergyEarnUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Plus, false,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef energyRegen{UPGRADE_GROUP(energyRegen), &Globals::energyRegenLevel, &Globals::energyRegenUpgradeValue, &UpgradeManager::EnergyUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, false,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef fireBall{UPGRADE_GROUP(fireBall), &Globals::fireBallLevel, &Globals::fireBallValue, &UpgradeManager::FireBallUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::PercentBlankAtZero, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef fireDamageCount{COUNT_GROUP(_fireDamageCount), nullptr, nullptr, &UpgradeManager::FireDamageCountUpgrade,
                             UpgradeCardKind::Count, UpgradeValueText::Plus, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef itemLevelUp{UPGRADE_GROUP(itemLevelUp), &Globals::itemLevelUpLevel, &Globals::itemLevelUpValue, &UpgradeManager::ItemLevelUpUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::FixedOneLevel, true,
                             UpgradeLeaveRule::Always, false};
const UpgradeCardDef lighteningCount{COUNT_GROUP(_lighteningCount), nullptr, nullptr, &UpgradeManager::LigtheningCountUpgrade,
                             UpgradeCardKind::Count, UpgradeValueText::Plus, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef luck{UPGRADE_GROUP(luck), &Globals::luckLevel, &Globals::luckUpgradeValue, &UpgradeManager::LuckUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef maxHealth{UPGRADE_GROUP(maxHealth), &Globals::maxHealthLevel, &Globals::maxHealthUpgradeValue, &UpgradeManager::MaxHealthUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef moveCount{COUNT_GROUP(_moveCount), nullptr, nullptr, &UpgradeManager::MoveCountUpgrade,
                             UpgradeCardKind::Count, UpgradeValueText::Plus, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef poisenDamageCount{COUNT_GROUP(_poisenDamageCount), nullptr, nullptr, &UpgradeManager::PoisenDamageCountUpgrade,
                             UpgradeCardKind::Count, UpgradeValueText::Plus, false,
                             UpgradeLeaveRule::Never, true};
const UpgradeCardDef wallRegen{UPGRADE_GROUP(wallRegen), &Globals::wallRegenLevel, &Globals::wallRegenUpgradeValue, &UpgradeManager::WallRegenUpgrade,
                             UpgradeCardKind::Backdrop, UpgradeValueText::Percent, true,
                             UpgradeLeaveRule::AboveLevelTwo, true};
const UpgradeCardDef weaponMaxHealth{UPGRADE_GROUP(weaponMaxHealth), &Globals::weaponMaxHealthLevel, &Globals::weaponMaxHealthUpgradeValue, &UpgradeManager::WeaponMaxHealthUpgrade,
                             UpgradeCardKind::Plain, UpgradeValueText::Percent, false,
                             UpgradeLeaveRule::Never, true};

#undef UPGRADE_GROUP
#undef COUNT_GROUP

const std::vector<const UpgradeCardDef*>& All() {
    static const std::vector<const UpgradeCardDef*> all{
        &attackSpeed, &ballMoveSpeed, &cannonBall, &coinDrop, &criticalChance, &criticalDamage,
        &damage, &defense, &dodge, &energyEarn, &energyRegen, &fireBall,
        &fireDamageCount, &itemLevelUp, &lighteningCount, &luck, &maxHealth,
        &moveCount, &poisenDamageCount, &wallRegen, &weaponMaxHealth};
    return all;
}

}  // namespace upgradecards
