/*
 * Gives each card a type of its own that can be constructed without arguments, while the behaviour
 * stays in UpgradeCard. A constructor passes on one description, and the base keeps only its
 * address, so descriptions must outlive the cards; as namespace-scope objects they do. A new card
 * needs an extern declaration, a definition, an entry in All and a class here.
 */
#pragma once
// The 21 upgrade cards of the game. Each is the description-driven UpgradeCard bound to its own
// description (upgradecards::); the descriptions say which table group, shared level and value,
// pick operation, gain text, bars and leave rule a card has.

#include <vector>

#include "upgrades/UpgradeCard.h"

namespace upgradecards {

// These extern declarations also give the objects external linkage. A const object at namespace
// scope is otherwise local to its source file, and the constructors below would not link.
extern const UpgradeCardDef attackSpeed;
extern const UpgradeCardDef ballMoveSpeed;
extern const UpgradeCardDef cannonBall;
extern const UpgradeCardDef coinDrop;
extern const UpgradeCardDef criticalChance;
extern const UpgradeCardDef criticalDamage;
extern const UpgradeCardDef damage;
extern const UpgradeCardDef defense;
extern const UpgradeCardDef dodge;
extern const UpgradeCardDef energyEarn;
extern const UpgradeCardDef energyRegen;
extern const UpgradeCardDef fireBall;
// This and the other three count descriptions carry no shared level, so their cards stay at level
// 0 however often they are picked.
extern const UpgradeCardDef fireDamageCount;
extern const UpgradeCardDef itemLevelUp;
extern const UpgradeCardDef lighteningCount;
extern const UpgradeCardDef luck;
extern const UpgradeCardDef maxHealth;
extern const UpgradeCardDef moveCount;
extern const UpgradeCardDef poisenDamageCount;
extern const UpgradeCardDef wallRegen;
extern const UpgradeCardDef weaponMaxHealth;

/// Every description, in the order of the card list above.
const std::vector<const UpgradeCardDef*>& All();

}  // namespace upgradecards

// Adds no state or overrides, as do the classes after it; a change in how one card looks or leaves
// belongs in its description.
class AttackSpeedUpgradeButton final : public UpgradeCard {
public:
    AttackSpeedUpgradeButton() : UpgradeCard(upgradecards::attackSpeed) {}
};
class BallMoveSpeedUpgradeButton final : public UpgradeCard {
public:
    BallMoveSpeedUpgradeButton() : UpgradeCard(upgradecards::ballMoveSpeed) {}
};
class CannonBallUpgradeButton final : public UpgradeCard {
public:
    CannonBallUpgradeButton() : UpgradeCard(upgradecards::cannonBall) {}
};
// Two cards of this type would share one level, because it lives in Globals and not in the card.
class CoinDropUpgradeButton final : public UpgradeCard {
public:
    CoinDropUpgradeButton() : UpgradeCard(upgradecards::coinDrop) {}
};
class CriticalChanceUpgradeButton final : public UpgradeCard {
public:
    CriticalChanceUpgradeButton() : UpgradeCard(upgradecards::criticalChance) {}
};
class CriticalDamageUpgradeButton final : public UpgradeCard {
public:
    CriticalDamageUpgradeButton() : UpgradeCard(upgradecards::criticalDamage) {}
};
class DamageUpgradeButton final : public UpgradeCard {
public:
    DamageUpgradeButton() : UpgradeCard(upgradecards::damage) {}
};
class DefenseUpgradeButton final : public UpgradeCard {
public:
    DefenseUpgradeButton() : UpgradeCard(upgradecards::defense) {}
};
class DodgeUpgradeButton final : public UpgradeCard {
public:
    DodgeUpgradeButton() : UpgradeCard(upgradecards::dodge) {}
};
class EnergyEarnUpgradeButton final : public UpgradeCard {
public:
    EnergyEarnUpgradeButton() : UpgradeCard(upgradecards::energyEarn) {}
};
// Bound to energyRegen although the class name does not say so; energyEarn belongs to the class
// before the previous line's neighbour, EnergyEarnUpgradeButton.
class EnergyUpgradeButton final : public UpgradeCard {
public:
    EnergyUpgradeButton() : UpgradeCard(upgradecards::energyRegen) {}
};
class FireBallUpgradeButton final : public UpgradeCard {
public:
    FireBallUpgradeButton() : UpgradeCard(upgradecards::fireBall) {}
};
// A count card in spite of its name, which lacks the Count of its description fireDamageCount; its
// cost is set on the card itself.
class FireDamageUpgradeButton final : public UpgradeCard {
public:
    FireDamageUpgradeButton() : UpgradeCard(upgradecards::fireDamageCount) {}
};
// The one card whose button state IsEnoughMoney does not touch.
class ItemLevelUpUpgradeButton final : public UpgradeCard {
public:
    ItemLevelUpUpgradeButton() : UpgradeCard(upgradecards::itemLevelUp) {}
};
class LighteningCountUpgradeButton final : public UpgradeCard {
public:
    LighteningCountUpgradeButton() : UpgradeCard(upgradecards::lighteningCount) {}
};
class LuckUpgradeButton final : public UpgradeCard {
public:
    LuckUpgradeButton() : UpgradeCard(upgradecards::luck) {}
};
class MaxHealthUpgradeButton final : public UpgradeCard {
public:
    MaxHealthUpgradeButton() : UpgradeCard(upgradecards::maxHealth) {}
};
class MoveCountUpgradeButton final : public UpgradeCard {
public:
    MoveCountUpgradeButton() : UpgradeCard(upgradecards::moveCount) {}
};
// Also a count card whose class name drops the Count, here of poisenDamageCount.
class PoisenDamageUpgradeButton final : public UpgradeCard {
public:
    PoisenDamageUpgradeButton() : UpgradeCard(upgradecards::poisenDamageCount) {}
};
class WallRegenUpgradeButton final : public UpgradeCard {
public:
    WallRegenUpgradeButton() : UpgradeCard(upgradecards::wallRegen) {}
};
class WeaponMaxHealthUpgradeButton final : public UpgradeCard {
public:
    WeaponMaxHealthUpgradeButton() : UpgradeCard(upgradecards::weaponMaxHealth) {}
};
