/*
 * Defines the descriptions that make the cards differ, and lists them in All. Each one ties a
 * table group to the addresses of a level and a value in Globals and to a manager method, followed
 * by the display and leave choices. Because addresses are held and not copies, a card reads the
 * current level each time it asks. The initializers are positional, so their order must follow the
 * fields of UpgradeCardDef.
 */
#include "upgrades/UpgradeCards.h"

#include "flow/Globals.h"
#include "upgrades/UpgradeManager.h"

namespace upgradecards {

namespace {

using S = UpgradeSettings;
using Kind = UpgradeCardKind;
using Text = UpgradeValueText;
using Leave = UpgradeLeaveRule;
constexpr bool kBars = true;    // a pick shows the new bar at once
constexpr bool kNoBars = false;  // bars catch up at the next showing

}  // namespace

// A table group by its stem: the value (or whole-number) array and its three companions.
#define UPGRADE_GROUP(g) UpgradeGroup{&S::g, nullptr, &S::g##Cost, &S::g##UpgradeName, &S::g##UpgradeExplain}
// The argument is pasted into the names of the companion arrays: _moveCount also needs
// _moveCountCost, _moveCountUpgradeName and _moveCountUpgradeExplain in UpgradeSettings. The null
// first pointer makes Size and Value use the whole-number array.
#define COUNT_GROUP(g) UpgradeGroup{nullptr, &S::g, &S::g##Cost, &S::g##UpgradeName, &S::g##UpgradeExplain}

// clang-format off
const UpgradeCardDef attackSpeed{UPGRADE_GROUP(attackSpeed), &Globals::attackSpeedLevel, &Globals::attackSpeedUpgradeValue,
    &UpgradeManager::AttackSpeedUpgrade, Kind::Plain, Text::Percent, kBars, Leave::Never};
// The gain label is the fixed text +%5 and does not follow the table, so a change of the table's
// steps needs a matching text choice.
const UpgradeCardDef ballMoveSpeed{UPGRADE_GROUP(ballMoveSpeed), &Globals::ballMoveSpeedLevel, &Globals::ballMoveSpeedValue,
    &UpgradeManager::BallMoveSpeedUpgrade, Kind::Backdrop, Text::FixedPercentFive, kBars, Leave::AboveLevelTwo};
// At level 0 the gain label is blank; from level 1 on it shows the difference to the next entry.
const UpgradeCardDef cannonBall{UPGRADE_GROUP(cannonBall), &Globals::cannonBallLevel, &Globals::cannonBallValue,
    &UpgradeManager::CannonBallUpgrade, Kind::Backdrop, Text::PercentBlankAtZero, kBars, Leave::AboveLevelTwo};
// The table stem is coinDropProbability, while the level field is coinDropLevel; the macro needs
// the stem exactly as the tables spell it.
const UpgradeCardDef coinDrop{UPGRADE_GROUP(coinDropProbability), &Globals::coinDropLevel, &Globals::coinDropProbabilityValue,
    &UpgradeManager::CoinDropUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
const UpgradeCardDef criticalChance{UPGRADE_GROUP(criticalChance), &Globals::criticalChanceLevel, &Globals::criticalChanceUpgradeValue,
    &UpgradeManager::CriticalChanceUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
const UpgradeCardDef criticalDamage{UPGRADE_GROUP(criticalDamage), &Globals::criticalDamageLevel, &Globals::criticalDamageUpgradeValue,
    &UpgradeManager::CriticalDamageUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
const UpgradeCardDef damage{UPGRADE_GROUP(damage), &Globals::damageLevel, &Globals::damageUpgradeValue,
    &UpgradeManager::DamageUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
// Without kBars, UpgradeBarInit does nothing after a pick; the new bar appears when
// UpgradeValueInit next fills the card.
const UpgradeCardDef defense{UPGRADE_GROUP(defense), &Globals::defenseLevel, &Globals::defenseUpgradeValue,
    &UpgradeManager::DefenseUpgrade, Kind::Plain, Text::Percent, kNoBars, Leave::Never};
const UpgradeCardDef dodge{UPGRADE_GROUP(dodge), &Globals::dodgeLevel, &Globals::dodgeUpgradeValue,
    &UpgradeManager::DodgeUpgrade, Kind::Plain, Text::Percent, kNoBars, Leave::Never};
// Shows its gain with a plain plus sign, where most of the table-driven cards use a percent sign.
const UpgradeCardDef energyEarn{UPGRADE_GROUP(energyEarn), &Globals::energyEarnLevel, &Globals::energyEarnUpgradeValue,
    &UpgradeManager::EnergyEarnUpgrade, Kind::Plain, Text::Plus, kNoBars, Leave::AboveLevelTwo};
const UpgradeCardDef energyRegen{UPGRADE_GROUP(energyRegen), &Globals::energyRegenLevel, &Globals::energyRegenUpgradeValue,
    &UpgradeManager::EnergyUpgrade, Kind::Plain, Text::Percent, kNoBars, Leave::AboveLevelTwo};
const UpgradeCardDef fireBall{UPGRADE_GROUP(fireBall), &Globals::fireBallLevel, &Globals::fireBallValue,
    &UpgradeManager::FireBallUpgrade, Kind::Backdrop, Text::PercentBlankAtZero, kBars, Leave::AboveLevelTwo};
// With no level field, Level() is 0, so the gain is always entry 1 minus entry 0: entries 2 and 3
// would read as a gain of 1. The cost array is bound but not used for the label, since count cards
// keep their own cost.
const UpgradeCardDef fireDamageCount{COUNT_GROUP(_fireDamageCount), nullptr, nullptr,
    &UpgradeManager::FireDamageCountUpgrade, Kind::Count, Text::Plus, kNoBars, Leave::Never};
// The closing false is checksPickButton: IsEnoughMoney returns at once for this card and leaves
// the button's interactable state alone. At its maximum, UpgradeValueInit still hides the button.
const UpgradeCardDef itemLevelUp{UPGRADE_GROUP(itemLevelUp), &Globals::itemLevelUpLevel, &Globals::itemLevelUpValue,
    &UpgradeManager::ItemLevelUpUpgrade, Kind::Backdrop, Text::FixedOneLevel, kBars, Leave::Always, false};
const UpgradeCardDef lighteningCount{COUNT_GROUP(_lighteningCount), nullptr, nullptr,
    &UpgradeManager::LigtheningCountUpgrade, Kind::Count, Text::Plus, kNoBars, Leave::Never};
const UpgradeCardDef luck{UPGRADE_GROUP(luck), &Globals::luckLevel, &Globals::luckUpgradeValue,
    &UpgradeManager::LuckUpgrade, Kind::Plain, Text::Percent, kNoBars, Leave::Never};
const UpgradeCardDef maxHealth{UPGRADE_GROUP(maxHealth), &Globals::maxHealthLevel, &Globals::maxHealthUpgradeValue,
    &UpgradeManager::MaxHealthUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
const UpgradeCardDef moveCount{COUNT_GROUP(_moveCount), nullptr, nullptr,
    &UpgradeManager::MoveCountUpgrade, Kind::Count, Text::Plus, kNoBars, Leave::Never};
const UpgradeCardDef poisenDamageCount{COUNT_GROUP(_poisenDamageCount), nullptr, nullptr,
    &UpgradeManager::PoisenDamageCountUpgrade, Kind::Count, Text::Plus, kNoBars, Leave::Never};
// Backdrop cards take their backdrop from the level, so BGListGO should hold as many entries as
// the maximum level, one less than the table's size.
const UpgradeCardDef wallRegen{UPGRADE_GROUP(wallRegen), &Globals::wallRegenLevel, &Globals::wallRegenUpgradeValue,
    &UpgradeManager::WallRegenUpgrade, Kind::Backdrop, Text::Percent, kBars, Leave::AboveLevelTwo};
const UpgradeCardDef weaponMaxHealth{UPGRADE_GROUP(weaponMaxHealth), &Globals::weaponMaxHealthLevel, &Globals::weaponMaxHealthUpgradeValue,
    &UpgradeManager::WeaponMaxHealthUpgrade, Kind::Plain, Text::Percent, kNoBars, Leave::Never};
// clang-format on

#undef UPGRADE_GROUP
#undef COUNT_GROUP

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers. The entries are pointers to the descriptions above, not copies. A new description has
// to be added here by hand, or code that goes through this list will miss it.
const std::vector<const UpgradeCardDef*>& All() {
    static const std::vector<const UpgradeCardDef*> all{
        &attackSpeed, &ballMoveSpeed, &cannonBall, &coinDrop, &criticalChance, &criticalDamage, &damage, &defense,
        &dodge, &energyEarn, &energyRegen, &fireBall, &fireDamageCount, &itemLevelUp, &lighteningCount, &luck,
        &maxHealth, &moveCount, &poisenDamageCount, &wallRegen, &weaponMaxHealth};
    return all;
}

}  // namespace upgradecards
