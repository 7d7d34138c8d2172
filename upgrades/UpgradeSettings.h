#pragma once
// The designer tables of the run upgrades: one group per upgrade kind, each of four parallel
// arrays indexed by card level (index 0 is a run's start value, the last index the maximum
// level). In a group `g`: `g` holds the value in force at each level, `gCost` the cost label of
// the step into each level (entry 0 is never shown), `gUpgradeName` and `gUpgradeExplain` the
// card's name and explanation at each level. The four groups whose names begin with an
// underscore hold whole numbers. Designer data: no code writes it.

#include <string>
#include <vector>

struct UpgradeSettings {
    using Floats = std::vector<float>;
    using Ints = std::vector<int>;
    using Texts = std::vector<std::string>;

    Floats fireBall;  ///< percent added to fire-area damage
    Ints fireBallCost;
    Texts fireBallUpgradeName, fireBallUpgradeExplain;
    Floats cannonBall;  ///< cannon-ball card value (read by no battle rule)
    Ints cannonBallCost;
    Texts cannonBallUpgradeName, cannonBallUpgradeExplain;
    Floats itemLevelUp;  ///< item level-up card value (read by no battle rule)
    Ints itemLevelUpCost;
    Texts itemLevelUpUpgradeName, itemLevelUpUpgradeExplain;
    Floats ballMoveSpeed;  ///< percent added to arena ball speed
    Ints ballMoveSpeedCost;
    Texts ballMoveSpeedUpgradeName, ballMoveSpeedUpgradeExplain;
    Floats coinDropProbability;  ///< coin drop card value (read by no battle rule)
    Ints coinDropProbabilityCost;
    Texts coinDropProbabilityUpgradeName, coinDropProbabilityUpgradeExplain;
    Floats attackSpeed;  ///< percent added to gun fire rate
    Ints attackSpeedCost;
    Texts attackSpeedUpgradeName, attackSpeedUpgradeExplain;
    Floats dodge;  ///< percent chance that a hit on the wall is ignored
    Ints dodgeCost;
    Texts dodgeUpgradeName, dodgeUpgradeExplain;
    Floats damage;  ///< percent added to gun damage
    Ints damageCost;
    Texts damageUpgradeName, damageUpgradeExplain;
    Floats criticalDamage;  ///< percent added to the damage of a critical hit
    Ints criticalDamageCost;
    Texts criticalDamageUpgradeName, criticalDamageUpgradeExplain;
    Floats criticalChance;  ///< critical chance, percent
    Ints criticalChanceCost;
    Texts criticalChanceUpgradeName, criticalChanceUpgradeExplain;
    Floats wallRegen;  ///< wall health added per regeneration tick, points
    Ints wallRegenCost;
    Texts wallRegenUpgradeName, wallRegenUpgradeExplain;
    Floats energyEarn;  ///< energy pickups per enemy kill (truncated)
    Ints energyEarnCost;
    Texts energyEarnUpgradeName, energyEarnUpgradeExplain;
    Floats energyRegen;  ///< percent added to the energy refill rate
    Ints energyRegenCost;
    Texts energyRegenUpgradeName, energyRegenUpgradeExplain;
    Floats maxHealth;  ///< percent added to the wall's maximum health
    Ints maxHealthCost;
    Texts maxHealthUpgradeName, maxHealthUpgradeExplain;
    Floats weaponMaxHealth;  ///< percent added to the health of hand-board items
    Ints weaponMaxHealthCost;
    Texts weaponMaxHealthUpgradeName, weaponMaxHealthUpgradeExplain;
    Floats defense;  ///< percent removed from damage to the wall
    Ints defenseCost;
    Texts defenseUpgradeName, defenseUpgradeExplain;
    Floats luck;  ///< luck card value (read by no battle rule)
    Ints luckCost;
    Texts luckUpgradeName, luckUpgradeExplain;
    Ints _moveCount;  ///< count card values; their cards show their own cost
    Ints _moveCountCost;
    Texts _moveCountUpgradeName, _moveCountUpgradeExplain;
    Ints _lighteningCount;
    Ints _lighteningCountCost;
    Texts _lighteningCountUpgradeName, _lighteningCountUpgradeExplain;
    Ints _fireDamageCount;
    Ints _fireDamageCountCost;
    Texts _fireDamageCountUpgradeName, _fireDamageCountUpgradeExplain;
    Ints _poisenDamageCount;
    Ints _poisenDamageCountCost;
    Texts _poisenDamageCountUpgradeName, _poisenDamageCountUpgradeExplain;
};
