#pragma once
// The upgrade card driven by its description: which table group it shows, which shared level
// and value it raises, how its gain reads, whether it has backdrops and bars, and when it leaves
// the card pool. The 21 cards of the game (UpgradeCards.h) differ only in their descriptions.

#include <string>
#include <vector>

#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeSettings.h"

class UpgradeManager;

/// One group of the upgrade tables, read without going past its arrays.
struct UpgradeGroup {
    UpgradeSettings::Floats UpgradeSettings::*values = nullptr;  ///< float groups
    UpgradeSettings::Ints UpgradeSettings::*counts = nullptr;    ///< whole-number groups
    UpgradeSettings::Ints UpgradeSettings::*cost = nullptr;
    UpgradeSettings::Texts UpgradeSettings::*names = nullptr;
    UpgradeSettings::Texts UpgradeSettings::*explains = nullptr;

    /// Number of levels (entries of the value array).
    int Size(const UpgradeSettings& settings) const;
    /// Value at `level`; 0 outside the table.
    float Value(const UpgradeSettings& settings, int level) const;
    /// Cost label of the step into `level`; 0 outside the table.
    int Cost(const UpgradeSettings& settings, int level) const;
    /// Name and explanation at `level`; empty outside the table.
    std::string Name(const UpgradeSettings& settings, int level) const;
    std::string Explain(const UpgradeSettings& settings, int level) const;
};

enum class UpgradeCardKind {
    Plain,     ///< table-driven, no backdrops
    Backdrop,  ///< table-driven, with level backdrops
    Count,     ///< whole-number table, level fixed at 0, own cost
};

enum class UpgradeValueText {
    Percent,             ///< "%" + gain
    Plus,                ///< "+" + gain
    PercentBlankAtZero,  ///< "" at level 0, else "%" + gain
    FixedPercentFive,    ///< always "+%5"
    FixedOneLevel,       ///< always "+1 Lv"
};

enum class UpgradeLeaveRule {
    Never,          ///< stays in the pool
    AboveLevelTwo,  ///< leaves once a pick takes it above level 2
    Always,         ///< leaves on its first pick
};

struct UpgradeCardDef {
    UpgradeGroup group;
    int* level = nullptr;                                    ///< shared level field (none for count cards)
    float* value = nullptr;                                  ///< shared value field (none for count cards)
    void (UpgradeManager::*pick)(UpgradeButton*) = nullptr;  ///< the manager's pick operation
    UpgradeCardKind kind = UpgradeCardKind::Plain;
    UpgradeValueText text = UpgradeValueText::Percent;
    bool bars = false;  ///< a pick shows the new level's bar at once
    UpgradeLeaveRule leave = UpgradeLeaveRule::Never;
    bool checksPickButton = true;  ///< IsEnoughMoney sets the pick button's state
};

class UpgradeCard : public UpgradeButton {
public:
    explicit UpgradeCard(const UpgradeCardDef& def) : def_(&def) {}

    engine::Handle<engine::Image> barFill;                    ///< not read
    std::vector<engine::Handle<engine::GameObject>> barList;  ///< bar i: level i + 1 reached
    int cost = 0;  ///< cost label's number (count cards: scene-set; others: from the table)

    const UpgradeCardDef& def() const { return *def_; }
    /// The card's level: its shared level field, 0 for count cards.
    int Level() const;
    /// The card's maximum level: its table's last index.
    int MaxLevel(const UpgradeSettings& settings) const;

    void ButtonTextInit(int currentLvl, int maxLevel, const std::string& upgradeName,
                        const std::string& upgradeExplain) override;
    void UpgradeValueTxtInit(float currentValue, float upValue, bool maxLevel, int currentLevel) override;
    void UpgradeValueInit(const UpgradeSettings& _upgradeSettings) override;
    void IsEnoughMoney(const UpgradeSettings& _upgradeSettings) override;
    void BuyUpgrade() override;
    void UpgradeBarInit() override;
    bool IsAtMaximum(const UpgradeSettings& _upgradeSettings) const override;

private:
    void ShowBars(int level);
    void ShowBackdrop(int index);
    void ShowMaximum();
    const UpgradeCardDef* def_;
};
